#pragma once

// The kinds of teacher support of a school base; a deleted one is first taken off its
// teachers. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_NatureSupport.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceNatureSupport : public TServiceMorvex, public virtual IServiceNatureSupport {
  CALVANE_CLASSE(TServiceNatureSupport, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceNatureSupport)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroNatureSupport, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroNatureSupport) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceNatureSupport();

}  // namespace calvane
