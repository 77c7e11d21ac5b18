#pragma once

// What a school-life file element says through its event: the event's day,
// its author and, for a letter or call, its medium; and how many events of
// each kind a pupil has. Holds no state; main thread only.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/absences/Requetes_AbsenceEleve.h"
#include "schooldata/absences/Requetes_Retard.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/Requetes_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"

namespace calvane {

// The author of an event: a row of the table of its kind.
struct TypeAuteurElement {
  uint32_t Numero = 0;
  TypeGenreIndividuAuteur Genre = GIA_Personnel;
};

class TRequetesElementDossier : public TRequetesXi {
  CALVANE_CLASSE(TRequetesElementDossier, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesElementDossier(const TParametresAnnee& AAnnee, TRequetesPlaces& APlaces,
                          TXiSanction& ASanctions, TXiRetard& ARetards, TXiPunition& APunitions,
                          TXiDispense& ADispenses, TXiConvocationVieScolaire& AConvocations,
                          TXiCommunication& ACommunications, TXiAbsenceEleve& AAbsences,
                          TXiElementDossier& AElements, TRequetesDispense& ARequetesDispense,
                          TRequetesRetard& ARequetesRetard,
                          TRequetesAbsenceEleve& ARequetesAbsence);

  // The day (without time) of the element's event; 0 for a missing element.
  TDateTime DateElement(uint32_t AElement);
  // The day of the event of that kind; 0 for a missing event or a kind no
  // table answers.
  TDateTime DateEvenement(TypeGenreElementDossier AGenre, uint32_t AEvenement);
  // The medium of a communication element; 0 for any other.
  uint32_t MediaDElement(uint32_t AElement);
  // Staff member 0 for a missing element or event and for an exemption.
  TypeAuteurElement AuteurDElement(uint32_t AElement);
  // Absences, lateness (exemption reasons included) and exemptions within the
  // school year, an open absence up to now; punishments, sanctions,
  // communications and convocations ever; 0 for other kinds.
  int32_t NombreEvenementsDEleve(TypeGenreElementDossier AGenre, uint32_t AEleve);

 private:
  // The year places of the first place of the year's first day and of the
  // last place of its last day.
  void PlacesDeLAnnee(uint32_t& APremiere, uint32_t& ADerniere);

  const TParametresAnnee& FAnnee;
  TRequetesPlaces& FPlaces;
  TXiSanction& FSanctions;
  TXiRetard& FRetards;
  TXiPunition& FPunitions;
  TXiDispense& FDispenses;
  TXiConvocationVieScolaire& FConvocations;
  TXiCommunication& FCommunications;
  TXiAbsenceEleve& FAbsences;
  TXiElementDossier& FElements;
  TRequetesDispense& FRequetesDispense;
  TRequetesRetard& FRequetesRetard;
  TRequetesAbsenceEleve& FRequetesAbsence;
};

}  // namespace calvane
