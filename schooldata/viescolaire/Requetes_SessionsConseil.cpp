/*
 * Projects weekly timetable placements onto the day grid of a council session, then uses the
 * result to tell which weeks a course loses. PlaceDansJourSession clips one slot to the session
 * day, OccurrencesDansSession repeats it for the weeks between the session's dates, and
 * CoursPartageRessourceConseil looks in those weeks for a resource shared with a council.
 * DomaineAnnuleParSessions gathers the weeks over the sessions concerned. These last two and
 * ConseilsHorsDates read the optional sources, so AttacherSourcesAnnulation must run first; until
 * then they answer false or leave their results empty.
 */
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/cours/CoursUtiliseRessource.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

TRequetesSessionsConseil::TRequetesSessionsConseil(TXiSessionConseil& ASessions,
                                                   const TParametresAnnee& AAnnee,
                                                   const TParametresGrille& AGrille,
                                                   TRequetesPlaces& APlaces)
    : FSessions(ASessions), FAnnee(AAnnee), FGrille(AGrille), FPlaces(APlaces) {}

TypeDomaine TRequetesSessionsConseil::GetDomaineSession(uint32_t ASession) const {
  // Number 0 is set aside before the lookup. The second argument 0 makes a missing row come back
  // as null, whereas ConseilsHorsDates passes 1 to have it raise.
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  if (!session) return {};
  return FAnnee.DomaineEntreDates(session->DateDebut, session->DateFin);
}

TDateTime TRequetesSessionsConseil::JourZeroSession(uint32_t ASession) const {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  if (!session) return 0;
  const TDateTime debut = std::floor(session->DateDebut);
  // Seven tries meet each weekday once, so a further one could find nothing new. With a first date
  // on a closed Sunday and Monday open, the second try returns debut + 1.
  for (int32_t jour = 0; jour < 7; ++jour)
    if (FGrille.EstJourOuvreDeDate(debut + jour)) return debut + jour;
  // A grid without an open day: the first date stands.
  return debut;
}

bool TRequetesSessionsConseil::EstMultipleDeSequence(uint32_t APlacesParSequence) const {
  const uint32_t placesParSequence = FGrille.GetPlacesParSequence();
  // The test for zero comes first because it protects the modulo. With 4 places per sequence in
  // the grid, 4 and 8 pass while 2 and 6 fail.
  return placesParSequence != 0 && APlacesParSequence >= placesParSequence &&
         APlacesParSequence % placesParSequence == 0;
}

int32_t TRequetesSessionsConseil::PlaceGrilleEnPlaceSession(int32_t APlaces,
                                                            int32_t APlacesParSequence,
                                                            int32_t ADecalage) const {
  const int32_t placesParSequence = static_cast<int32_t>(FGrille.GetPlacesParSequence());
  if (placesParSequence == 0) return 0;
  // The ratio is exact here, so each place keeps its position inside the sequence: with 4 places
  // per sequence in the grid, 8 in the session and an offset of 2, place 10 gives 8 / 4 * (10 - 8)
  // = 4.
  if (APlacesParSequence > 0 && EstMultipleDeSequence(static_cast<uint32_t>(APlacesParSequence)))
    return APlacesParSequence / placesParSequence * (APlaces - placesParSequence * ADecalage);
  // Dividing first drops the position inside the sequence: with 4 in the grid, 2 in the session
  // and an offset of 2, places 12 to 15 all give (3 - 2) * 2 = 2.
  return (APlaces / placesParSequence - ADecalage) * APlacesParSequence;
}

bool TRequetesSessionsConseil::PlaceDansJourSession(uint32_t ASession, int32_t& ACreneau,
                                                    int32_t& ADuree) const {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const int32_t placesParSequence = static_cast<int32_t>(FGrille.GetPlacesParSequence());
  if (!session || placesParSequence == 0) return false;
  // This offset is in timetable places, unlike ADecalage of PlaceGrilleEnPlaceSession, which
  // counts sequences.
  const int32_t decalage = static_cast<int32_t>(session->PlaceRelativeAZav);
  const int32_t parSequence = static_cast<int32_t>(session->PlacesParSequence);
  const int32_t parJour = static_cast<int32_t>(session->DureeParJour);
  // Signed arithmetic, truncated toward zero as the session grid's conversions are.
  const int32_t debut = (ACreneau - decalage) * parSequence / placesParSequence;
  // Multiplying before dividing keeps fractions of a sequence. With 4 places per sequence in the
  // grid, 2 in the session and an offset of 8, a slot at 6 lasting 6 runs from -1 to 2, and is
  // clipped to start 0, length 2.
  const int32_t fin = (ACreneau + ADuree - decalage) * parSequence / placesParSequence;
  // The end is exclusive, so a slot that stops where the session day begins does not meet it. Both
  // parameters are written only after this test, which leaves them unchanged on false.
  if (debut >= parJour || fin <= 0) return false;
  ACreneau = std::max(debut, 0);
  ADuree = std::min(parJour, fin) - ACreneau;
  return true;
}

TypeListePlaceEtDuree TRequetesSessionsConseil::OccurrencesDansSession(
    uint32_t ASession, const TypePlaceEtDuree& APlacement) const {
  TypeListePlaceEtDuree occurrences;
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const uint32_t placesParJour = FPlaces.PlacesParJour();
  if (!session || placesParJour == 0) return occurrences;
  // The remainder drops the day and keeps the place within it; the day is worked out apart, from
  // the whole place.
  int32_t creneau = static_cast<int32_t>(APlacement.Place % placesParJour);
  int32_t duree = static_cast<int32_t>(APlacement.Duree);
  if (!PlaceDansJourSession(ASession, creneau, duree)) return occurrences;
  const int32_t jourDebut = FGrille.IndiceJourDeDate(session->DateDebut);
  const int32_t jourCours = FPlaces.JourDePlaceCompacte(APlacement.Place);
  // The gap between weekdays may be negative: for a session starting on day 3 and a course on day
  // 1, the date falls 2 days before the start, and adding 7 moves it to 5 days after.
  TDateTime date = std::floor(session->DateDebut) + (jourCours - jourDebut);
  if (date < std::floor(session->DateDebut)) date += 7;
  for (; date <= session->DateFin; date += 7) {
    const TypeDomaine semaine =
        TMethodesDomaine::CreerDepuisDate(date, FAnnee.GetDateDebutPremiereSemaine(), false, true);
    // A week in which the placement does not take place gives no occurrence, though its date lies
    // in the session.
    if ((APlacement.Domaine * semaine).EstVide()) continue;
    TypePlaceEtDuree occurrence;
    // The count of open days less one is the rank of the day in the session: a count of 3, with 12
    // places a day and a slot at 4, gives 2 * 12 + 4 = 28.
    occurrence.Place =
        static_cast<uint32_t>((FGrille.NombreJoursOuvresEntre(session->DateDebut, date) - 1) *
                                  static_cast<int32_t>(session->DureeParJour) +
                              creneau);
    occurrence.Duree = static_cast<uint32_t>(duree);
    occurrence.Periode = APlacement.Periode;
    occurrence.Domaine = semaine;
    occurrences.Append(occurrence);
  }
  return occurrences;
}

bool TRequetesSessionsConseil::PlaceEtDureeDansSession(uint32_t ASession, int32_t ASemaine,
                                                       uint32_t& APlace, uint32_t& ADuree) const {
  TypePlaceEtDuree placement;
  placement.Place = APlace;
  placement.Duree = ADuree;
  // A week of 0 or less adds nothing to the domain, so no week can match and the answer is false.
  if (ASemaine > 0) placement.Domaine.AjouterIntervalle(ASemaine, ASemaine);
  const std::vector<TypePlaceEtDuree> occurrences =
      OccurrencesDansSession(ASession, placement).Items();
  if (occurrences.size() != 1) return false;
  APlace = occurrences.front().Place;
  ADuree = occurrences.front().Duree;
  return true;
}

bool TRequetesSessionsConseil::CoursPartageRessourceConseil(uint32_t ACours, uint32_t ASession,
                                                            TypeListePlaceEtDuree& AOccurrences) {
  // Emptied before the checks, so an early false never leaves the caller with an older list. After
  // them the list is filled even when no resource turns out to be shared.
  AOccurrences = {};
  if (!FSourcesAnnulation || ASession == 0 || !FSessions.ArticleExiste(ASession)) return false;
  TSourcesAnnulationSessions& s = *FSourcesAnnulation;
  if (ACours == 0 || !s.Cours.ArticleExiste(ACours)) return false;
  AOccurrences = OccurrencesDansSession(ASession, s.Cours.PlaceEtDuree(ACours));
  // The session's councils, those extracted first.
  std::vector<uint32_t> conseils;
  // Two passes keep the table's order within each group. The order only affects how soon a match
  // is found, as the answer is a plain yes or no.
  for (bool extraits : {true, false})
    for (uint32_t conseil : s.Conseils) {
      const TypeConseilDeClasse& ligne = s.Conseils.Donnees(conseil);
      if (ligne.NumeroSession == ASession && ligne.EstExtrait == extraits)
        conseils.push_back(conseil);
    }
  const TypeDateEffet effet = FSessions.DateEffetSession(ASession);
  for (const TypePlaceEtDuree& occurrence : AOccurrences.Items())
    for (uint32_t conseil : conseils) {
      const uint32_t coursConseil = s.Conseils.Donnees(conseil).NumeroCours;
      // A council whose course is missing is passed over here, while ConseilsHorsDates raises for
      // it.
      if (!s.Cours.ArticleExiste(coursConseil)) continue;
      // The council's resources are asked for over the full domain; the restriction to one week
      // comes from the occurrence's domain given to CoursUtiliseRessource.
      for (const TypeGenreRessourceEtNumero& ressource :
           s.Relations.RessourcesDeCours(coursConseil, true, true, TypeDomaine::Plein()))
        if (CoursUtiliseRessource(s.CoursDeRessource, effet, ressource.Genre, ressource.Numero,
                                  occurrence.Domaine, ACours))
          return true;
    }
  return false;
}

TypeDomaine TRequetesSessionsConseil::DomaineAnnuleParSessions(uint32_t ACours) {
  TypeDomaine annulees;
  if (!FSourcesAnnulation) return annulees;
  TXiCoursGenantSession& genants = FSourcesAnnulation->CoursGenants;
  for (uint32_t numero : genants.CoursGenantsDeCours(ACours)) {
    const TypeCoursGenantSession& ligne = genants.Donnees(numero);
    // The priority belongs to the pair of course and session, so a course can lose weeks to one
    // session and keep those of another.
    if (genants.PrioriteDeCours(ACours, ligne.NumeroSession) != pcgAnnule) continue;
    TypeListePlaceEtDuree occurrences;
    if (CoursPartageRessourceConseil(ACours, ligne.NumeroSession, occurrences))
      for (const TypePlaceEtDuree& occurrence : occurrences.Items())
        annulees.AjouterDomaine(occurrence.Domaine);
  }
  return annulees;
}

void TRequetesSessionsConseil::ConseilsHorsDates(TypeRequeteConseilsHorsDates& ARequete,
                                                 uint32_t ASession, bool AToutesEnA) {
  ARequete.ListeA.clear();
  ARequete.ListeB.clear();
  if (!FSourcesAnnulation) return;
  TXiConseilDeClasse& conseils = FSourcesAnnulation->Conseils;
  TXiCours& tousCours = FSourcesAnnulation->Cours;
  for (uint32_t conseil : conseils.ConseilsDeSession(ASession)) {
    const TypeConseilDeClasse& ligne = *conseils.Article(conseil, 1);
    const TypeCours& cours = *tousCours.Article(ligne.NumeroCours, 1);
    const TypeSessionConseil& session = *FSessions.Article(ligne.NumeroSession, 1);
    // Only courses in these two states have a place to date. The zero test protects the division
    // below.
    if ((cours.Etat != Impose && cours.Etat != Pose) || session.DureeParJour == 0) continue;
    // A council's course is placed in session places, so the quotient is a rank in open days from
    // day 0: place 30 with 12 places a day is day 2.
    const TDateTime date =
        FGrille.AjouterJoursOuvres(static_cast<int32_t>(cours.Place / session.DureeParJour),
                                   JourZeroSession(ligne.NumeroSession));
    // Both bounds are inclusive and lose their time of day, so a council on the last date counts
    // as inside whatever the hour given.
    if (date >= std::floor(ARequete.PremiereDate) && date <= std::floor(ARequete.DerniereDate))
      continue;
    if (!AToutesEnA && cours.Etat == Impose)
      ARequete.ListeB.push_back(conseil);
    else
      ARequete.ListeA.push_back(conseil);
  }
}

}  // namespace calvane
