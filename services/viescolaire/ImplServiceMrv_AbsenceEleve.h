#pragma once

// The pupils' absences of a school base: creation, the grid entry that cuts, merges, replaces
// or removes what it meets, the setters, and the upkeep (open absences, merging of continuous
// ones, moving off closed days, report-card half-days, deletion with what hangs on it, purge).
// Now and today come from the base's absence queries' clock. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "services/cours/NumeroArticleParametre.h"
#include "storage/tables/absences/ServiceAbsenceEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TBaseXiMrv;
class TRequetesAbsenceEleve;
class TRequetesPlaces;
class TXiMotifAbsenceEleve;

class TServiceAbsenceEleve : public TServiceMorvex, public virtual IServiceAbsenceEleve {
  CALVANE_CLASSE(TServiceAbsenceEleve, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceAbsenceEleve)

 public:
  using TServiceMorvex::TServiceMorvex;

 protected:
  void DeclarerProxies() override;

 private:
  TXiAbsenceEleve& Absences() const;
  TXiMotifAbsenceEleve& Motifs() const;
  TRequetesAbsenceEleve& Requetes() const;
  TRequetesPlaces& Places() const;
  TBaseXiMrv& BaseMrv() const;
  // Free half-days may take absences.
  bool SaisieSurJoursLibres() const;
  // Tells the canteen that the pupil is absent (or no longer) over the absence's places.
  void NotifierAbsenceRepas(uint32_t AAbsence, bool ACreation);
  // The canteen over explicit places.
  void NotifierRepasEntrePlaces(uint32_t AEleve, uint32_t ADebut, uint32_t AFin, bool ACreation);
  // The report-card half-days and their mode as now computed, written.
  void RecalculerDJ(uint32_t AAbsence);
  // A day that takes no absence: not a working weekday, or a bank holiday.
  bool JourFerme(TDateTime ADate);
  // One absence moved off closed days, or deleted when nothing of it is left.
  void ConvertirUneAbsence(uint32_t AAbsence, bool AActualiserDJBulletin);

 public:
  // The operations of the interface, in its order.
#define CALVANE_PP_DECLARER_OPERATION_ABSENCE_ELEVE(Resultat, Nom, ...) \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override;
  CALVANE_METHODES_IServiceAbsenceEleve(CALVANE_PP_DECLARER_OPERATION_ABSENCE_ELEVE)
#undef CALVANE_PP_DECLARER_OPERATION_ABSENCE_ELEVE
};

// The parameters of the service that carry row numbers, in method order.
const std::vector<TNumeroArticleParametre>& NumerosArticlesServiceAbsenceEleve();

}  // namespace calvane
