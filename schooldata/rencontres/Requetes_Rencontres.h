#pragma once

// Parent-teacher meetings: the weeks and classes of a session, the guardians
// who attend, and the teachers absent on its day.

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesAbsenceRessource;
class TRequetesEleve;
class TXiPeriodeCalendrier;
class TXiRelationClasseSessionRencontre;
class TXiRelationEleveResponsable;
class TXiRelationRencontreResponsable;
class TXiRencontre;
class TXiSessionRencontre;

class TRequetesRencontres : public TRequetesXi {
  CALVANE_CLASSE(TRequetesRencontres, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesRencontres(TXiRelationEleveResponsable& ARelationsResponsables,
                      TRequetesAbsenceRessource& AAbsencesRessources,
                      TRequetesEleve& ARequetesEleve, TXiRencontre& ARencontres,
                      TXiPeriodeCalendrier& APeriodes,
                      TXiRelationRencontreResponsable& ARencontresResponsables,
                      TXiSessionRencontre& ASessions,
                      TXiRelationClasseSessionRencontre& AClassesSessions)
      : FRelationsResponsables(ARelationsResponsables),
        FAbsencesRessources(AAbsencesRessources),
        FRequetesEleve(ARequetesEleve),
        FRencontres(ARencontres),
        FPeriodes(APeriodes),
        FRencontresResponsables(ARencontresResponsables),
        FSessions(ASessions),
        FClassesSessions(AClassesSessions) {}

 private:
  TXiRelationEleveResponsable& FRelationsResponsables;
  TRequetesAbsenceRessource& FAbsencesRessources;
  TRequetesEleve& FRequetesEleve;
  TXiRencontre& FRencontres;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationRencontreResponsable& FRencontresResponsables;
  TXiSessionRencontre& FSessions;
  TXiRelationClasseSessionRencontre& FClassesSessions;
};

}  // namespace calvane
