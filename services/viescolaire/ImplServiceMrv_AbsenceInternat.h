#pragma once

// The boarders' absences from the boarding house, by whole days. The day entry merges, cuts and
// toggles the absences around the entered day. Main thread only.

#include "services/interfaces/absences/ServiceAbsenceInternat.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TRequetesPlaces;

class TServiceAbsenceInternat : public TServiceMorvex, public virtual IServiceAbsenceInternat {
  CALVANE_CLASSE(TServiceAbsenceInternat, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAbsenceInternat)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAbsenceInternat& Absences() const;
  TRequetesPlaces& Places() const;
  // Not a working weekday of the grid, or a bank holiday.
  bool JourFerme(TDateTime ADate) const;
  // Gives AVers the non-empty follow-ups of ADe.
  void DupliquerSuivis(uint32_t ADe, uint32_t AVers);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ABSENCE_INTERNAT(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceAbsenceInternat(CALVANE_PP_DECLARER_OPERATION_ABSENCE_INTERNAT)
#undef CALVANE_PP_DECLARER_OPERATION_ABSENCE_INTERNAT
};

}  // namespace calvane
