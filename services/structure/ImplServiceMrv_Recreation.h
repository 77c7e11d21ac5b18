#pragma once

// The breaks of the day; a predefined break asked at a taken place moves to the nearest free
// one towards the middle of the day, or takes the place of a break that may go. Main thread
// only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "services/structure/ServiceMrv_Recreation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRecreation : public TServiceMorvex, public virtual IServiceRecreation {
  CALVANE_CLASSE(TServiceRecreation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRecreation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(const std::string& ALibelle, uint32_t APlace, bool AActive,
             TypeOrigineCreationRecre AOrigineCreation, uint32_t& ANumeroCree) override;
  void ModifierLibelle(uint32_t ANumeroRecreation, const std::string& ALibelle) override;
  void ModifierPlace(uint32_t ANumeroRecreation, uint32_t APlace) override;
  void ModifierActive(uint32_t ANumeroRecreation, bool AActive) override;
  void ModifierPlaceDePreexistante(uint32_t ANumeroRecreation, uint32_t APlace) override;
  void Supprimer(uint32_t ANumeroRecreation) override;
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauRecreation,
                                   TypeOptionOperationTableau AOption) override;

 protected:
  void DeclarerProxies() override;
};

// Its parameters that carry row numbers, in the order of the method list.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceRecreation();

}  // namespace calvane
