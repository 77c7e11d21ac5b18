#pragma once

// The pupils' latenesses: the templates of their reason, their follow-up rows, the grid entry
// that toggles a lateness for several pupils at one place, the reason the parents give, the
// clean-ups. Main thread only.

#include <functional>

#include "storage/tables/absences/ServiceRetard.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRetard : public TServiceMorvex, public virtual IServiceRetard {
  CALVANE_CLASSE(TServiceRetard, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRetard)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock whose day the purge counts back from; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

#define CALVANE_PP_DECLARER_OPERATION_RETARD(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceRetard(CALVANE_PP_DECLARER_OPERATION_RETARD)
#undef CALVANE_PP_DECLARER_OPERATION_RETARD

      protected : void DeclarerProxies() override;

 private:
  TXiRetard& Retards() const;
  // At least one of the pupil's responsibles who get its news takes SMS on a usable mobile.
  bool JoignableParSMS(uint32_t AEleve) const;
  void CreerSuivi(uint32_t ARetard);
  // Sets the fields of one row, no transaction.
  void ModifierChamp(uint32_t ARetard, const std::function<void(TypeRetard&)>& AChangement,
                     bool AVerifierModifiable = false);

  std::function<TDateTime()> FMaintenant;
};

}  // namespace calvane
