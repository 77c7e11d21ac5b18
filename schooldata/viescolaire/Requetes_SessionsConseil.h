#pragma once

// The weekly timetable seen through the day grid of a council session: the weeks a session
// covers, and where each occurrence of a weekly course falls in session places. Reads the
// tables only; main thread only.

#include <cstdint>
#include <optional>
#include <vector>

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

// What ConseilsHorsDates is asked for and answers: the range of dates, and the two lists of
// placed councils dated outside it.
struct TypeRequeteConseilsHorsDates {
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
  std::vector<uint32_t> ListeA;
  std::vector<uint32_t> ListeB;
};

class TRequetesSessionsConseil : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSessionsConseil, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesSessionsConseil(TXiSessionConseil& ASessions, const TParametresAnnee& AAnnee,
                           const TParametresGrille& AGrille, TRequetesPlaces& APlaces);

  // The weeks between the session's first and last date; empty for a missing session.
  TypeDomaine GetDomaineSession(uint32_t ASession) const;
  // The session's day 0: the first open day on or after its first date, for the councils'
  // dates and the courses' occurrences alike (a session may start on a closed day). 0 for a
  // missing session.
  TDateTime JourZeroSession(uint32_t ASession) const;
  // A whole multiple of the grid's places per sequence, and at least one sequence.
  bool EstMultipleDeSequence(uint32_t APlacesParSequence) const;
  // APlaces timetable places, less ADecalage sequences, in session places of
  // APlacesParSequence per sequence: place by place when the session's granularity is a
  // multiple of the grid's, else whole sequence by whole sequence.
  int32_t PlaceGrilleEnPlaceSession(int32_t APlaces, int32_t APlacesParSequence,
                                    int32_t ADecalage) const;
  // Whether a slot of the timetable day (ACreneau, ADuree in timetable places) meets the
  // session day; then both are rewritten in session slots. False, unchanged, for a missing
  // session.
  bool PlaceDansJourSession(uint32_t ASession, int32_t& ACreneau, int32_t& ADuree) const;
  // The occurrences of a weekly placement inside the session, in session places, one per week
  // and in date order; each holds only its own week.
  TypeListePlaceEtDuree OccurrencesDansSession(uint32_t ASession,
                                               const TypePlaceEtDuree& APlacement) const;
  // When the placement (a week place and length of the timetable) has exactly one occurrence
  // in the session in that week, APlace and ADuree become that occurrence's.
  bool PlaceEtDureeDansSession(uint32_t ASession, int32_t ASemaine, uint32_t& APlace,
                               uint32_t& ADuree) const;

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
  // Clears both lists, then lists the session's placed councils (extracted first) dated
  // outside the request's range: in list A with AToutesEnA, else the imposed ones in list B
  // and the others in list A. Raises EExceptionArticleInexistant when a council's course or
  // the session is missing.
  void ConseilsHorsDates(TypeRequeteConseilsHorsDates& ARequete, uint32_t ASession,
                         bool AToutesEnA);

 private:
  TXiSessionConseil& FSessions;
  const TParametresAnnee& FAnnee;
  const TParametresGrille& FGrille;
  TRequetesPlaces& FPlaces;
  std::optional<TSourcesAnnulationSessions> FSourcesAnnulation;
};

}  // namespace calvane
