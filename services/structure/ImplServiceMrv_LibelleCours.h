#pragma once

// The course titles of a school base; a deleted one is first cleared from its courses on
// every week, and a refusal there keeps everything. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_LibelleCours.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceLibelleCours : public TServiceMorvex, public virtual IServiceLibelleCours {
  CALVANE_CLASSE(TServiceLibelleCours, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceLibelleCours)

 public:
  using TServiceMorvex::TServiceMorvex;

  void CreerSurModele(TypeLibelleCours& ALibelleCours, uint32_t& ANumeroCree) override;
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroLibelleCours, const std::string& ALibelle) override;
  void Supprimer(uint32_t ANumeroLibelleCours) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceLibelleCours();

}  // namespace calvane
