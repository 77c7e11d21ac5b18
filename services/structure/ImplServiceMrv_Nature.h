#pragma once

// The kinds of orientation decision of a school base; a deleted one leaves the
// orientations of the levels first. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_Nature.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNature : public TServiceMorvex, public virtual IServiceNature {
  CALVANE_CLASSE(TServiceNature, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNature)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeNature& ANature, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void Modifier(uint32_t ANumeroNature, TypeNature& ANature) override;
  void Supprimer(uint32_t ANumeroNature) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauNatures,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNature();

}  // namespace calvane
