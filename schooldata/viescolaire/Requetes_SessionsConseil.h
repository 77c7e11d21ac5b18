#pragma once

// The weekly timetable seen through the day grid of a council session: the weeks a session
// covers, and where each occurrence of a weekly course falls in session places. Reads the
// tables only; main thread only.

#include <cstdint>
#include <optional>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/groupes/ListePlaceEtDuree.h"

namespace calvane {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesPlaces;
class TXiConseilDeClasse;
class TXiCoursGenantSession;
class TXiRelationCoursRessource;
class TXiSessionConseil;

// What the weeks lost to sessions read besides the sessions, given once the base has made them.
struct TSourcesAnnulationSessions {
  TXiConseilDeClasse& Conseils;
  TXiCours& Cours;
  TXiRelationCoursRessource& Relations;
  TXiCoursGenantSession& CoursGenants;
  TRequetesCoursDeRessource& CoursDeRessource;
};

class TRequetesSessionsConseil : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSessionsConseil, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSessionsConseil(TXiSessionConseil& ASessions, const TParametresAnnee& AAnnee,
                           const TParametresGrille& AGrille, TRequetesPlaces& APlaces);

  // The weeks between the session's first and last date; empty for a missing session.
  TypeDomaine GetDomaineSession(uint32_t ASession) const;
  // Whether a slot of the timetable day (ACreneau, ADuree in timetable places) meets the
  // session day; then both are rewritten in session slots. False, unchanged, for a missing
  // session.
  bool PlaceDansJourSession(uint32_t ASession, int32_t& ACreneau, int32_t& ADuree) const;
  // The occurrences of a weekly placement inside the session, in session places, one per week
  // and in date order; each holds only its own week.
  TypeListePlaceEtDuree OccurrencesDansSession(uint32_t ASession,
                                               const TypePlaceEtDuree& APlacement) const;

  // The sources of the two questions below, kept for the object's life; until they are given
  // no course loses a week to a session.
  void AttacherSourcesAnnulation(const TSourcesAnnulationSessions& ASources) {
    FSourcesAnnulation.emplace(ASources);
  }
  // Whether, in one of its occurrences in the session, the course uses a resource of a council
  // of the session (councils extracted first) in that occurrence's week; AOccurrences receives
  // the occurrences. False for a missing course or session.
  bool CoursPartageRessourceConseil(uint32_t ACours, uint32_t ASession,
                                    TypeListePlaceEtDuree& AOccurrences);
  // The weeks of the occurrences that share a resource with a council, over the sessions
  // where the course is listed as disturbing with the priority "cancelled".
  TypeDomaine DomaineAnnuleParSessions(uint32_t ACours);

 private:
  TXiSessionConseil& FSessions;
  const TParametresAnnee& FAnnee;
  const TParametresGrille& FGrille;
  TRequetesPlaces& FPlaces;
  std::optional<TSourcesAnnulationSessions> FSourcesAnnulation;
};

}  // namespace calvane
