/*
 * Answers questions about class councils by joining the council, session, course and
 * course-resource tables: when a council takes place, who is called to it and which ordinary
 * courses it disturbs. The time and the classes of a council are reached through its course, whose
 * Place counts session places. Ordinary placements count grid places instead, so the collision
 * queries first turn them into session occurrences through FRequetesSessions and only then compare
 * them in ChevaucheConseil. Results are computed from the tables at each call and nothing is
 * cached. A missing council gives 0, false or an empty result, except in EstConseilPasse, which
 * treats it as over.
 */
#include "schooldata/viescolaire/Requetes_Conseils.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/classes/TableMrv_RelationClassePP.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationClasse.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/Requetes_SessionsConseil.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"

namespace calvane {

// AConvocations is copied, but its members are references, so the struct itself may be a temporary
// while the tables behind it must outlive this object. FMaintenant starts empty, which makes
// EstConseilPasse read the machine's clock until SetMaintenant is called.
TRequetesConseils::TRequetesConseils(TXiConseilDeClasse& AConseils, TXiSessionConseil& ASessions,
                                     TXiCours& ACours, TXiRelationCoursRessource& ARelations,
                                     TXiHoraireSession& AHoraires, const TParametresGrille& AGrille,
                                     TRequetesSessionsConseil& ARequetesSessions,
                                     const TSourcesConvocationsConseils& AConvocations)
    : FConseils(AConseils),
      FSessions(ASessions),
      FCours(ACours),
      FRelations(ARelations),
      FHoraires(AHoraires),
      FGrille(AGrille),
      FRequetesSessions(ARequetesSessions),
      FConvocations(AConvocations) {}

// The common gate of the date and hour queries. The two output pointers mean something only when
// the result is true: an unknown council leaves them untouched, and a later failure can leave one
// set and the other null.
bool TRequetesConseils::LireConseilPlace(uint32_t AConseil, const TypeCours*& ACours,
                                         const TypeSessionConseil*& ASession) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  if (!conseil) return false;
  ACours = conseil->NumeroCours == 0 ? nullptr : FCours.Article(conseil->NumeroCours, 0);
  ASession = conseil->NumeroSession == 0 ? nullptr : FSessions.Article(conseil->NumeroSession, 0);
  // A session without day length places nothing: its places cannot be read as days.
  return ACours && ASession && (ACours->Etat == Impose || ACours->Etat == Pose) &&
         ASession->DureeParJour != 0;
}

// The quotient of the course's place by the session's DureeParJour is the session day. With 20
// places per day, place 47 gives 47 / 20 = 2, so the council falls two open days after day 0.
TDateTime TRequetesConseils::DateConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  // Day 0 is read as the occurrences of courses read it, also for a session starting on a
  // closed day.
  return FGrille.AjouterJoursOuvres(
      static_cast<int32_t>(cours->Place / session->DureeParJour),
      FRequetesSessions.JourZeroSession(FConseils.Donnees(AConseil).NumeroSession));
}

// Gives a date only when it is unambiguous: a period with no session or with several gives 0, and
// so does a class with two councils in the one session.
TDateTime TRequetesConseils::DateConseilDeClasseParSession(uint32_t APeriode, uint32_t AClasse) {
  const std::vector<uint32_t> sessions = FSessions.SessionsDePeriodeNotation(APeriode);
  if (sessions.size() != 1) return 0;
  uint32_t trouve = 0;
  for (uint32_t conseil : ConseilsDeClasse(AClasse).Items()) {
    if (FConseils.SessionDeConseil(conseil) != sessions.front()) continue;
    // A second match cancels the answer instead of picking one. ConseilsDeClasse returns a set, so
    // two links to the same council cannot trigger this.
    if (trouve != 0) return 0;
    trouve = conseil;
  }
  return trouve == 0 ? 0 : DateConseil(trouve);
}

// The date computed from the timetable wins over the one entered by hand, which is read only when
// the first is 0, for instance because the council is not placed yet.
TDateTime TRequetesConseils::DateConseilDeClasse(uint32_t APeriode, uint32_t AClasse) {
  const TDateTime date = DateConseilDeClasseParSession(APeriode, AClasse);
  if (date != 0) return date;
  if (APeriode == 0 || !FConvocations.Periodes.EstUnePeriodePredefinie(APeriode)) return 0;
  const uint32_t lien = FConvocations.PeriodesClasses.ChercherParClasseEtPeriode(AClasse, APeriode);
  if (lien == 0) return 0;
  const TDateTime saisie = FConvocations.PeriodesClasses.Donnees(lien).DateConseilSaisie;
  // A negative or zero entry counts as no date, so callers can test the result against 0 alone.
  return saisie > 0 ? saisie : 0;
}

// The remainder of the place by DureeParJour is the slot within the session day: with 20 places
// per day, place 47 gives slot 47 % 20 = 7, and the hour asked for is the start of that slot.
TDateTime TRequetesConseils::HeureDebutConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  return FHoraires.Horaire(FConseils.Donnees(AConseil).NumeroSession,
                           cours->Place % session->DureeParJour, TypePositionPlage::H_Debut);
}

TDateTime TRequetesConseils::HeureFinConseil(uint32_t AConseil) {
  const TypeCours* cours = nullptr;
  const TypeSessionConseil* session = nullptr;
  if (!LireConseilPlace(AConseil, cours, session)) return 0;
  // The last slot occupied is start + Duree - 1, and its end hour is the one asked for. From slot
  // 7 with a duration of 3, the council covers slots 7, 8 and 9 and ends when slot 9 ends.
  return FHoraires.Horaire(FConseils.Donnees(AConseil).NumeroSession,
                           cours->Place % session->DureeParJour + cours->Duree - 1,
                           TypePositionPlage::H_Fin);
}

// Checks the session first, then the council's own start. A council that is not placed has a start
// of 0 and therefore stays to come until its session is over.
bool TRequetesConseils::EstConseilPasse(uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  const TypeSessionConseil* session = !conseil || conseil->NumeroSession == 0
                                          ? nullptr
                                          : FSessions.Article(conseil->NumeroSession, 0);
  if (!session) return true;
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // Flooring drops the time of day, so the comparison is between days. With DateFin at 45000, a
  // clock at 44999.9 gives 44999 and the session still runs, while 45000.1 gives 45000 and it is
  // over.
  if (std::floor(maintenant) >= session->DateFin) return true;
  const TDateTime debut = DateHeureConseil(AConseil);
  // A start of 0 means no known date and must not be taken for a moment long past, hence the first
  // test.
  return debut > 0 && debut < maintenant;
}

// Goes from the class to its course links, then to the courses and back to the councils. Ordinary
// courses of the class are dropped by their status before the council is looked up.
TypeEnsembleCardinal TRequetesConseils::ConseilsDeClasse(uint32_t AClasse) {
  TypeEnsembleCardinal conseils;
  for (uint32_t lien : FRelations.NumerosDeRessource(TypeGenreRessource::Classe, AClasse)) {
    const uint32_t numeroCours = FRelations.Donnees(lien).NumeroCours;
    const TypeCours* cours = numeroCours == 0 ? nullptr : FCours.Article(numeroCours, 0);
    if (!cours || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils.ConseilDeCours(numeroCours);
    if (conseil != 0) conseils.Add(conseil);
  }
  return conseils;
}

std::vector<uint32_t> TRequetesConseils::ConseilsAVenirDeClasse(uint32_t AClasse) {
  std::vector<uint32_t> conseils;
  for (uint32_t conseil : ConseilsDeClasse(AClasse).Items())
    if (!EstConseilPasse(conseil)) conseils.push_back(conseil);
  return conseils;
}

// No week filter is passed, so a class linked to the council's course for part of the weeks is
// still returned.
TypeEnsembleCardinal TRequetesConseils::ClassesDeConseil(uint32_t AConseil) {
  const uint32_t cours = FConseils.CoursDeConseil(AConseil);
  if (cours == 0) return {};
  return FRelations.RessourcesDeGenre(cours, TypeGenreRessource::Classe);
}

TypeEnsembleCardinal TRequetesConseils::ClassesDeSession(uint32_t ASession) {
  TypeEnsembleCardinal classes;
  for (uint32_t conseil : FConseils.ConseilsDeSession(ASession))
    for (uint32_t classe : ClassesDeConseil(conseil).Items()) classes.Add(classe);
  return classes;
}

// The order of roles is that of the list below, not that of AGenres, and a role outside these four
// is ignored even if asked for. Someone convoked to one council in two requested roles gets it
// twice, so callers needing distinct councils must remove duplicates.
std::vector<uint32_t> TRequetesConseils::ConseilsDePersonne(uint32_t ASession,
                                                            TypeGenresConvocationConseil AGenres,
                                                            bool AObligatoiresSeuls,
                                                            uint32_t APersonne) {
  std::vector<uint32_t> conseils;
  TXiConvocationConseil& convocations = FConvocations.Convocations;
  for (TypeGenreConvocationConseil genre :
       {GCC_President, GCC_Eleve, GCC_Responsable, GCC_AutrePersonnel}) {
    if (!AGenres.Contient(genre)) continue;
    for (uint32_t convocation : convocations.ConvocationsDePersonne(APersonne, genre)) {
      const TypeConvocationConseil& ligne = convocations.Donnees(convocation);
      if (AObligatoiresSeuls && !ligne.EstObligatoire) continue;
      if (ligne.NumeroConseil != 0 && FConseils.SessionDeConseil(ligne.NumeroConseil) == ASession)
        conseils.push_back(ligne.NumeroConseil);
    }
  }
  return conseils;
}

TypeEnsembleCardinal TRequetesConseils::ConvocationsDePersonneDepuis(
    TypeGenreConvocationConseil AGenre, uint32_t APersonne, TDateTime ADate) {
  TypeEnsembleCardinal convocations;
  for (uint32_t session : FSessions) {
    // The bound is inclusive: a session whose DateFin equals ADate is kept.
    if (FSessions.Donnees(session).DateFin < ADate) continue;
    for (uint32_t convocation :
         FConvocations.Convocations.ConvocationsDePersonneDansSession(session, APersonne, AGenre))
      convocations.Add(convocation);
  }
  return convocations;
}

// One matching class is enough, so for a course shared by several classes the principal teacher of
// any of them qualifies.
bool TRequetesConseils::EstProfesseurPrincipalDeCours(uint32_t AProfesseur, uint32_t ACours) {
  if (AProfesseur == 0 || ACours == 0 || !FCours.ArticleExiste(ACours)) return false;
  for (uint32_t classe : FRelations.RessourcesDeGenre(ACours, TypeGenreRessource::Classe).Items())
    if (FConvocations.ProfesseursPrincipaux.EstProfesseurPrincipal(AProfesseur, classe))
      return true;
  return false;
}

bool TRequetesConseils::EstProfesseurPrincipalDeConseil(uint32_t AProfesseur, uint32_t AConseil) {
  const uint32_t cours = FConseils.CoursDeConseil(AConseil);
  return cours != 0 && EstProfesseurPrincipalDeCours(AProfesseur, cours);
}

// Three conditions must hold together: a president convocation exists, it is mandatory, and the
// staff member's own row has PresidentConseil set. AConvocation is filled before the last two are
// tested, so a nonzero value does not mean that the result is true.
bool TRequetesConseils::EstPresidentDeConseil(uint32_t APersonnel, uint32_t AConseil,
                                              uint32_t& AConvocation) {
  TXiConvocationConseil& convocations = FConvocations.Convocations;
  AConvocation = APersonnel == 0 || AConseil == 0
                     ? 0
                     : convocations.ChercherConvocation(GCC_President, APersonnel, AConseil);
  if (AConvocation == 0 || !convocations.Donnees(AConvocation).EstObligatoire) return false;
  const TypePersonnel* personnel = FConvocations.Personnels.Article(APersonnel, 0);
  return personnel && personnel->PresidentConseil;
}

// An optional president convocation is not enough by itself, whereas one as other staff counts
// whether mandatory or not.
bool TRequetesConseils::EstPersonnelConvoque(uint32_t APersonnel, uint32_t AConseil) {
  uint32_t convocation = 0;
  if (EstPresidentDeConseil(APersonnel, AConseil, convocation)) return true;
  return APersonnel != 0 && AConseil != 0 &&
         FConvocations.Convocations.ChercherConvocation(GCC_AutrePersonnel, APersonnel, AConseil) !=
             0;
}

uint32_t TRequetesConseils::PresidentDeConseil(uint32_t AConseil, uint32_t& AConvocation) {
  AConvocation = 0;
  TXiConvocationConseil& convocations = FConvocations.Convocations;
  for (uint32_t numero : convocations.ConvocationsDeConseilParGenre(AConseil, GCC_President)) {
    const uint32_t personnel = convocations.Donnees(numero).NumeroConvoque;
    // A local variable receives the number because EstPresidentDeConseil can fill it and still
    // return false. Passing AConvocation directly would leave a rejected convocation in it when no
    // president is found.
    uint32_t convocation = 0;
    if (EstPresidentDeConseil(personnel, AConseil, convocation)) {
      AConvocation = convocation;
      return personnel;
    }
  }
  return 0;
}

// Walks the resource's links and keeps those that lead to a council of the session. The result is
// a plain vector: two links of the resource to the same council course give that council twice,
// which is harmless to the overlap tests but matters to a caller that counts.
std::vector<uint32_t> TRequetesConseils::ConseilsDeRessource(uint32_t ASession,
                                                             TypeGenreRessource AGenre,
                                                             bool AObligatoiresSeuls,
                                                             uint32_t ARessource) {
  std::vector<uint32_t> conseils;
  for (uint32_t lien : FRelations.NumerosDeRessource(AGenre, ARessource)) {
    const TypeRelationCoursRessource& relation = FRelations.Donnees(lien);
    if (AObligatoiresSeuls && !relation.RessourceObligatoire) continue;
    const TypeCours* cours = FCours.Article(relation.NumeroCours, 0);
    if (!cours || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils.ConseilDeCours(relation.NumeroCours);
    if (conseil != 0 && FConseils.Donnees(conseil).NumeroSession == ASession)
      conseils.push_back(conseil);
  }
  return conseils;
}

// Applies the same course and session filter as ConseilsDeRessource but returns the links
// themselves, optional ones included.
std::vector<uint32_t> TRequetesConseils::RelationsDeRessourceAuxConseils(uint32_t ASession,
                                                                         TypeGenreRessource AGenre,
                                                                         uint32_t ARessource) {
  std::vector<uint32_t> liens;
  for (uint32_t lien : FRelations.NumerosDeRessource(AGenre, ARessource)) {
    const uint32_t numeroCours = FRelations.Donnees(lien).NumeroCours;
    const TypeCours* cours = numeroCours == 0 ? nullptr : FCours.Article(numeroCours, 0);
    if (!cours || cours->StatutCours != ConseilDeClasse) continue;
    const uint32_t conseil = FConseils.ConseilDeCours(numeroCours);
    if (conseil != 0 && FConseils.Donnees(conseil).NumeroSession == ASession) liens.push_back(lien);
  }
  return liens;
}

// APlace must already be a session place, because it is compared directly with the place of the
// council's course. Callers holding a grid placement go through OccurrencesDansSession first.
bool TRequetesConseils::ChevaucheConseil(int64_t APlace, int64_t ADuree, uint32_t AConseil) {
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  if (!conseil || !FCours.ArticleExiste(conseil->NumeroCours)) return false;
  const TypeEtatCours etat = FCours.EtatCours(conseil->NumeroCours);
  if (etat != Impose && etat != Pose) return false;
  const TypeCours& cours = FCours.Donnees(conseil->NumeroCours);
  const int64_t debut = cours.Place;
  // Both bounds are inclusive, and signed arithmetic keeps the - 1 from wrapping at place 0. A
  // council at place 47 lasting 3 covers 47 to 49: a course at 49 lasting 2 overlaps it, since 47
  // <= 50 and 49 <= 49, while one starting at 50 does not.
  const int64_t fin = debut + static_cast<int64_t>(cours.Duree) - 1;
  return debut <= APlace + ADuree - 1 && APlace <= fin;
}

// A cheap first filter on weeks and on the end of the course within the day. It does not look at
// where the session day ends, so a true result does not yet prove that any session place is
// shared.
bool TRequetesConseils::PlacementRencontreSession(const TypePlaceEtDuree& APlacement,
                                                  uint32_t ASession) {
  const TypeSessionConseil* session = ASession == 0 ? nullptr : FSessions.Article(ASession, 0);
  const uint32_t placesParJour = FGrille.GetPlacesParJour();
  if (!session || placesParJour == 0) return false;
  if ((APlacement.Domaine * FRequetesSessions.GetDomaineSession(ASession)).EstVide()) return false;
  // Here the place is a grid place, so it is reduced by the grid's places per day and not by the
  // session's DureeParJour. With 20 per day, place 47 lasting 3 ends before position 7 + 3 = 10: a
  // session starting at 9 is met, one starting at 10 is not.
  return session->PlaceRelativeAZav < APlacement.Place % placesParJour + APlacement.Duree;
}

std::vector<uint32_t> TRequetesConseils::SessionsDePlacement(const TypePlaceEtDuree& APlacement) {
  std::vector<uint32_t> sessions;
  for (uint32_t session : FSessions)
    if (PlacementRencontreSession(APlacement, session)) sessions.push_back(session);
  return sessions;
}

// The occurrences depend only on the session and the placement, so they are computed once and then
// compared with each council that holds the resource.
bool TRequetesConseils::PlacementChevaucheConseilDeRessource(uint32_t ASession,
                                                             TypeGenreRessource AGenre,
                                                             bool AObligatoiresSeuls,
                                                             const TypePlaceEtDuree& APlacement,
                                                             uint32_t ARessource) {
  const std::vector<TypePlaceEtDuree> occurrences =
      FRequetesSessions.OccurrencesDansSession(ASession, APlacement).Items();
  if (occurrences.empty()) return false;
  for (uint32_t conseil : ConseilsDeRessource(ASession, AGenre, AObligatoiresSeuls, ARessource))
    for (const TypePlaceEtDuree& occurrence : occurrences)
      if (ChevaucheConseil(occurrence.Place, occurrence.Duree, conseil)) return true;
  return false;
}

// Each session numbers its places in its own way, so the placement is converted again for each
// session it meets. The search stops at the first overlap.
bool TRequetesConseils::PlacementChevaucheConseils(TypeGenreRessource AGenre, uint32_t ARessource,
                                                   bool AObligatoiresSeuls,
                                                   const TypePlaceEtDuree& APlacement) {
  for (uint32_t session : SessionsDePlacement(APlacement))
    if (PlacementChevaucheConseilDeRessource(session, AGenre, AObligatoiresSeuls, APlacement,
                                             ARessource))
      return true;
  return false;
}

// A council's own course is never disturbing, which also keeps it from being found to overlap
// itself. The mandatory condition bears on the resource's link to the council; the link to the
// course tested here may be optional.
bool TRequetesConseils::EstCoursGenant(uint32_t ACours, uint32_t ASession) {
  const TypeCours* cours = ACours == 0 ? nullptr : FCours.Article(ACours, 0);
  if (!cours || cours->StatutCours == ConseilDeClasse) return false;
  const TypePlaceEtDuree placement = FCours.PlaceEtDuree(ACours);
  for (uint32_t lien : FRelations.NumerosDeCoursDansDomaine(
           ACours, FRequetesSessions.GetDomaineSession(ASession))) {
    const TypeRelationCoursRessource& relation = FRelations.Donnees(lien);
    // Classes, groups and parts are what a council is about, not what it takes away.
    if (relation.GenreRessource != Professeur && relation.GenreRessource != Salle) continue;
    TypePlaceEtDuree dansLaRelation = placement;
    // Narrows the weeks to those in which this resource is really on the course. Without it, a
    // teacher who takes the course in some weeks only would be tested in the others as well.
    dansLaRelation.Domaine = cours->DomaineCours * relation.DomaineRelation;
    if (PlacementChevaucheConseilDeRessource(ASession, relation.GenreRessource, true,
                                             dansLaRelation, relation.NumeroRessource))
      return true;
  }
  return false;
}

// Takes all sessions in table order and discards the detail per council.
TypeDomaine TRequetesConseils::CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW) {
  std::vector<uint32_t> sessions;
  for (uint32_t session : FSessions) sessions.push_back(session);
  MappingCardinalDomaine parConseil;
  return CollisionsAvecConseils(ACours, AW, sessions, parConseil);
}

TypeDomaine TRequetesConseils::CollisionsAvecConseils(uint32_t ACours, const TypeDomaine& AW,
                                                      const std::vector<uint32_t>& ASessions,
                                                      MappingCardinalDomaine& AParConseil) {
  TypeDomaine collisions;
  // Cleared before the first return, so a caller that reuses its mapping never reads the weeks of
  // an earlier course.
  AParConseil.Clear();
  const TypeCours* cours = ACours == 0 ? nullptr : FCours.Article(ACours, 0);
  if (!cours || cours->StatutCours == ConseilDeClasse) return collisions;
  for (uint32_t session : ASessions) {
    TypePlaceEtDuree placement = FCours.PlaceEtDuree(ACours);
    // Only weeks both held by the course and asked for in AW are examined. For a course in weeks 5
    // to 7, AW of 6 to 8 and a session in week 7, the placement keeps 6 and 7, and communes below
    // keeps 7.
    placement.Domaine = cours->DomaineCours * AW;
    if (!PlacementRencontreSession(placement, session)) continue;
    const TypeDomaine communes = FRequetesSessions.GetDomaineSession(session) * placement.Domaine;
    for (uint32_t lien : FRelations.NumerosDeCoursDansDomaine(ACours, communes)) {
      const TypeRelationCoursRessource& relation = FRelations.Donnees(lien);
      // A council takes the teachers and rooms it convokes; the classes are its subject.
      if (relation.GenreRessource != Professeur && relation.GenreRessource != Salle) continue;
      TypePlaceEtDuree dansLaRelation = placement;
      // The resource's own weeks narrow the placement once more, so a collision is charged only to
      // weeks when that teacher or room is on the course.
      dansLaRelation.Domaine = communes * relation.DomaineRelation;
      const std::vector<TypePlaceEtDuree> occurrences =
          FRequetesSessions.OccurrencesDansSession(session, dansLaRelation).Items();
      for (uint32_t conseil :
           ConseilsDeRessource(session, relation.GenreRessource, true, relation.NumeroRessource))
        for (const TypePlaceEtDuree& occurrence : occurrences)
          if (ChevaucheConseil(occurrence.Place, occurrence.Duree, conseil)) {
            // Weeks are gathered as a domain, so a week hit by two councils appears once in the
            // overall result but under each council in AParConseil.
            collisions.AjouterDomaine(occurrence.Domaine);
            TypeDomaine duConseil;
            // The weeks already stored for the council are read back before the new ones are
            // added, because another resource or occurrence may have put some there and SetValue
            // writes the whole domain.
            AParConseil.TryGetValue(conseil, duConseil);
            duConseil.AjouterDomaine(occurrence.Domaine);
            AParConseil.SetValue(conseil, duConseil);
          }
    }
  }
  return collisions;
}

// Starts from the courses recorded as disturbing for the session and keeps those sharing a teacher
// or a room with this council. The council's own time is not compared here: a course that meets
// the session at another hour is kept too.
std::vector<uint32_t> TRequetesConseils::CoursGenantsPartageantRessource(uint32_t AConseil) {
  std::vector<uint32_t> genants;
  const TypeConseilDeClasse* conseil = AConseil == 0 ? nullptr : FConseils.Article(AConseil, 0);
  if (!conseil || !FCours.ArticleExiste(conseil->NumeroCours)) return genants;
  const TypeDomaine semaines = FRequetesSessions.GetDomaineSession(conseil->NumeroSession);
  // The council's resources are read over the session's weeks, outside the loop since they are the
  // same for each course compared.
  const TypeEnsemblesRessources duConseil =
      FRelations.RessourcesDeCoursParGenre(conseil->NumeroCours, semaines);
  for (uint32_t numeroCours :
       FConvocations.CoursGenants.NumerosCoursGenants(conseil->NumeroSession)) {
    if (!FCours.ArticleExiste(numeroCours)) continue;
    // A recorded course that has no occurrence in the session with its current placement is
    // skipped, as is one whose row no longer exists.
    if (FRequetesSessions
            .OccurrencesDansSession(conseil->NumeroSession, FCours.PlaceEtDuree(numeroCours))
            .Nombre() == 0)
      continue;
    const TypeEnsemblesRessources duCours =
        FRelations.RessourcesDeCoursParGenre(numeroCours, semaines);
    // Teachers are compared with teachers and rooms with rooms, since numbers from different kinds
    // of resource must not be matched. A class in common does not count.
    if (duCours[Professeur].Intersects(duConseil[Professeur]) ||
        duCours[Salle].Intersects(duConseil[Salle]))
      genants.push_back(numeroCours);
  }
  return genants;
}

}  // namespace calvane
