#pragma once

// The observations of pupils: at most one carnet defect a pupil a day, set at the day's first
// slot when given without a time; a teacher clears only the defects he entered himself; the
// purge of the year-old ones. Main thread only.

#include <functional>

#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceObservationIndividuEleve : public TServiceMorvex,
                                         public virtual IServiceObservationIndividuEleve {
  CALVANE_CLASSE(TServiceObservationIndividuEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceObservationIndividuEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

  // The clock that dates the purge; the system's local time when unset.
  void SetMaintenant(std::function<TDateTime()> AMaintenant) {
    FMaintenant = std::move(AMaintenant);
  }

 protected:
  void DeclarerProxies() override;

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_TSERVICEOBSERVATIONINDIVIDUELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceObservationIndividuEleve(
      CALVANE_PP_DECLARER_OPERATION_TSERVICEOBSERVATIONINDIVIDUELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_TSERVICEOBSERVATIONINDIVIDUELEVE

      private :
      // The row as the carnet rule takes it, or false when the rule refuses it.
      bool AppliquerRegleCarnet(TypeObservationIndividuEleve& AObservation, uint32_t AModifiee);

  std::function<TDateTime()> FMaintenant;
};

// Declares the texts of the carnet defects kept for another author; called at start-up.
void EnregistrerChainesObservationIndividuEleve();

}  // namespace calvane
