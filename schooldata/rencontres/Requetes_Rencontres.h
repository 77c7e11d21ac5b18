#pragma once

// Parent-teacher meetings: the weeks and classes of a session, the guardians
// who attend, and the teachers absent on its day.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"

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

  // The weeks of the session's calendar period; none when the session or
  // the period is missing.
  TypeDomaine DomaineDeSession(uint32_t ASession) const;
  // The session's class choice; with AResoudre, a choice left to the context
  // becomes all the pupil's classes over a term period, those on the day of
  // the session otherwise. 0 for a missing session.
  TypeGenreChoixClasseRencontre ChoixClasseDeSession(uint32_t ASession, bool AResoudre) const;
  // The pupil's classes for the session by its resolved choice, within its weeks, sorted.
  std::vector<uint32_t> ClassesDEleveDansSession(uint32_t AEleve, uint32_t ASession) const;
  // The guardian's meetings of the session, sorted.
  std::vector<uint32_t> RencontresDeResponsableEnSession(uint32_t AResponsable,
                                                         uint32_t ASession) const;
  // For a pupil with exactly two legal guardians: one of his meetings of the
  // session has more than one guardian, or exactly one.
  bool UneRencontreAvecPlusieursResponsables(uint32_t AEleve, uint32_t ASession) const;
  bool UneRencontreAvecUnSeulResponsable(uint32_t AEleve, uint32_t ASession) const;
  // A meeting of the session concerns another child of whom the guardian is
  // legal guardian of rank 1 or 2.
  bool AUnAutreEnfantEnRencontre(uint32_t AResponsable, uint32_t AEleve, uint32_t ASession) const;
  // The session spares absent teachers and the teacher is absent on its day.
  bool ProfesseurAbsentLeJourDeSession(uint32_t AProfesseur, uint32_t ASession) const;

 private:
  // One of the pupil's meetings of the session has a guardian count the test keeps.
  template <class F>
  bool UneRencontreDontLesResponsables(uint32_t AEleve, uint32_t ASession, F AGarder) const;

  TXiRelationEleveResponsable& FRelationsResponsables;
  TRequetesAbsenceRessource& FAbsencesRessources;
  TRequetesEleve& FRequetesEleve;
  TXiRencontre& FRencontres;
  TXiPeriodeCalendrier& FPeriodes;
  TXiRelationRencontreResponsable& FRencontresResponsables;
  TXiSessionRencontre& FSessions;
  // Kept with the meeting tables the object is made with; no query of its own reads it yet.
  [[maybe_unused]] TXiRelationClasseSessionRencontre& FClassesSessions;
};

}  // namespace calvane
