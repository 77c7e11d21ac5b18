// The record-level placement service over a base built in code: what a placement refuses
// before any change, the state, place and weeks it writes, the courses it moves out of the
// way, and the unplacing of a list course by course with its refusals.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/familles/TableMrv_Famille.h"
#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "schooldata/familles/TableMrv_SousFamille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/MrvCoursVolatils.h"
#include "services/cours/UtilitaireMrv_ChevauchementCours.h"
#include "services/familles/ImplServiceMrv_RelationFamille.h"
#include "services/rencontres/ImplServiceMrv_Disponibilite.h"
#include "services/structure/ImplServiceMrv_MemoCours.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"

namespace calvane {
namespace {

// Checks placing, moving and unplacing courses, then changing their weeks, splitting them, merging
// the pieces back and listing the arrangements of a father's children. The fixture makes the base,
// the services and a fixed clock; Simple and PereAvecFils write courses, Placer and Deposer call
// the service with defaults that cover the full year, and the tests read the rows back. Services
// find each other in FListe, so a test that needs history, memos or families adds those services
// before acting. The aliases lower down reuse this fixture under other suite names.
constexpr TDateTime kMaintenantPose = 46000.25;
// The effect date of a change that starts on no particular day: it bears on all the weeks asked,
// and no history course has to keep the earlier ones.
const TypeDateEffet kSansDatesPose{0, 0, false, false, true};
// Ten places a day, five days.
constexpr uint32_t kPlacesParSemaine = 50;

using essai::SemainesBaseXiMrv;

// Weeks 1, 3, 5 up to 51. The fixture gives them to the first fortnight, so they are the weeks of
// SemaineA, and the even ones are those of SemaineB.
TypeDomaine SemainesImpaires() {
  TypeDomaine impaires;
  for (int32_t semaine = 1; semaine <= 52; semaine += 2) impaires.AjouterSemaine(semaine);
  return impaires;
}

// Gathers what Placer returns and what it writes through its output arguments, so that one value
// describes a call. Cousins lists the courses found in the way, a child under its own number and
// not its father's.
struct TPlacement {
  TypeObstaclesSuperposition Obstacles;
  std::vector<uint32_t> Cousins;
  uint32_t Fractionne = 0;
  TypeRefus Refus;
};

// FProf is the teacher that Simple and PereAvecFils link to the courses they make. A test that
// loops over cases replaces it with a new teacher when the courses left by earlier cases must not
// get in the way.
class ServicePlacementCoursDirect : public testing::Test {
 protected:
  ServicePlacementCoursDirect() {
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    FCoursDirect =
        TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FImage, *FEssai.FBase);
    FService = TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FImage,
                                                                             *FEssai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceRessourceCoursDirect>(FListe, *FImage, *FEssai.FBase);
    // Both services get the same fixed time, so the modification date of a row can be compared
    // exactly. A row that no service has written since its creation still holds 0.
    FService->Horloge = [] { return kMaintenantPose; };
    FCoursDirect->Horloge = [] { return kMaintenantPose; };
    FProf = essai::NouveauProfesseurCours(FEssai);
    FSalle = FEssai.NouvelleSalle("S1");
    FMatiere = FEssai.NouvelleMatiere("Maths");
    auto& annee = ParametresDeBase<TParametresAnnee>(*FEssai.FBase);
    // The fortnights must be known before any placement in one week out of two, since the weeks of
    // the course are cut down to those of its fortnight.
    annee.SetDomaineFrequence(1, SemainesImpaires());
    annee.SetDomaineFrequence(2, SemainesBaseXiMrv(1, 52) - SemainesImpaires());
  }
  // Empties the list while the base and the image are still alive, since members are destroyed
  // only after this body has run.
  ~ServicePlacementCoursDirect() override { FListe.Vider(); }

  // The services that keep a course's past when it changes from a date.
  void AvecHistorique() {
    // Needed before a change that starts at a date in the year: the weeks before that date go to a
    // separate history course, linked to the original as its substitutes are.
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceSubstitutDirect>(FListe, *FImage, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(FListe, *FImage, *FEssai.FBase);
  }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  // Returns a reference to the row. A test that compares a course before and after a call first
  // copies the row into a variable of its own.
  const TypeCours& Article(uint32_t ANumero) { return Cours().Donnees(ANumero); }

  // A simple course of the teacher on weeks 1 to 40, placed at APlace in both weeks, or
  // unplaced past the grid.
  uint32_t Simple(uint32_t APlace, TypeEtatCours AEtat = Pose, uint32_t ADuree = 2) {
    TypeCours article = Cours().NouvelArticle();
    article.Duree = ADuree;
    article.DomainePotentiel = SemainesBaseXiMrv(1, 40);
    // The place alone decides: from 50 upwards the course is past the grid, AEtat is ignored, and
    // it gets neither fortnight nor weeks. Simple(4) holds places 4 and 5 on weeks 1 to 40, while
    // Simple(50) is unplaced with the same potential weeks.
    const bool place = APlace < kPlacesParSemaine;
    article.Etat = place ? AEtat : APoser;
    article.Place = APlace;
    article.Periode = place ? SemaineAB : SemaineQ;
    article.DomaineCours = place ? article.DomainePotentiel : TypeDomaine();
    if (place) article.ChoixSemaine = {S1, S2};
    // Pieces of one course share this identifier, and compaction goes by it, so each course made
    // here gets a new one and is not taken for a piece of another.
    article.IdentifiantCours = Cours().NouvelIdentifiantCours();
    const uint32_t numero = Cours().Creer(article);
    // A course that has no father names itself as its father. Its number exists only once the row
    // is created, hence the second write.
    article = Article(numero);
    article.NumeroCoursPere = numero;
    Cours().Modifier(numero, article);
    // The link comes last because it copies the potential weeks from the stored row.
    Lien(numero, FProf);
    return numero;
  }
  // An unplaced father of six places on weeks 1 to 40 with one child of three at 2.
  uint32_t PereAvecFils(uint32_t& AFils) {
    // The course is created as a simple one and becomes a father when its first child is made.
    // Only the room is linked to it here; the teacher goes to the child.
    const uint32_t pere = FCoursDirect
                              ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 6,
                                                  FMatiere, {FSalle}, Salle, 0, false, 0, {})
                              .front();
    // Relative place 2 for three places: the child holds 2, 3 and 4 of its father's 0 to 5. With
    // the father at 30 it is really at 32.
    AFils = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 2, 3, 0, 0, 0);
    Lien(AFils, FProf);
    return pere;
  }
  // The first course of that kin other than ACours; 0 for none.
  uint32_t AutreQue(uint32_t ACours, TypeParenteCours AParente) {
    // Follows the order of the table and stops at the first match, so it identifies the course
    // born of a split only while the base holds no other course of that kin.
    for (uint32_t numero : Cours())
      if (numero != ACours && Article(numero).Parente == AParente) return numero;
    return 0;
  }
  void Lien(uint32_t ACours, uint32_t AProfesseur, TypeGenreRessource AGenre = Professeur) {
    auto& liens = FEssai.Table<TXiRelationCoursRessource>();
    TypeRelationCoursRessource lien = liens.NouvelArticle();
    lien.NumeroCours = ACours;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = AProfesseur;
    // The weeks are copied once. A test that later widens the course has to widen this row as
    // well.
    lien.DomaineRelation = Article(ACours).DomainePotentiel;
    liens.Creer(lien);
  }
  // By default the call keeps the course's duration, for which 0 is passed, and offers every week
  // of the year; the service keeps only those among the course's potential weeks.
  TPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine = SemaineAB,
                    uint32_t ADuree = 0, const TypeDomaine& ADomaine = TypeDomaine::Plein(),
                    TypeOptionsPlacementCours AOptions = {},
                    const TypeDateEffet& ADateEffet = kSansDatesPose) {
    TPlacement resultat;
    resultat.Obstacles =
        FService->Placer(ADateEffet, ACours, APlace, AQuinzaine, ADuree, ADomaine, TypeDomaine(),
                         AOptions, resultat.Cousins, resultat.Fractionne, resultat.Refus);
    return resultat;
  }
  TypeRefusMultiple Deposer(const std::vector<uint32_t>& AListe, TypeOptionsDeposeCours AOptions,
                            const TypeDomaine& ADomaine = TypeDomaine::Plein()) {
    return FService->Deposer(kSansDatesPose, AListe, ADomaine, TypeDomaine(), AOptions);
  }
  // Two periods, weeks 1 to 26 and 27 to 52, in one calendar.
  void DeuxPeriodes() {
    auto& periodes = FEssai.Table<TXiPeriodeCalendrier>();
    // The two periods touch and do not overlap: week 26 ends the first and week 27 begins the
    // second. A split that cuts through one of them is rejected.
    for (const TypeDomaine& semaines : {SemainesBaseXiMrv(1, 26), SemainesBaseXiMrv(27, 52)}) {
      TypePeriodeCalendrier periode = periodes.NouvelArticle();
      periode.DomainePeriode = semaines;
      periodes.Creer(periode);
    }
    auto& calendriers = FEssai.Table<TXiCalendrier>();
    TypeCalendrier calendrier = calendriers.NouvelArticle();
    calendrier.Rang = 1;
    calendriers.Creer(calendrier);
  }
  // And weeks 1 to 20 closed.
  void CloturerSemaines1A20() {
    DeuxPeriodes();
    // The closed weeks stop inside the first period, so a course on weeks 15 to 30 is closed on 15
    // to 20 and open on 21 to 30.
    FEssai.Requetes<TRequetesDomaines>().SetSemainesPeriodesCloturees(1, SemainesBaseXiMrv(1, 20));
  }

  // The base is declared first since the image, the list and the services are used with it; the
  // references to the services are destroyed before it.
  essai::TBaseXiMrvEssai FEssai;
  TRef<TRuzBase> FImage = Creer<TRuzBase>(0, nullptr, TypeVersion{1, 0});
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursDirect> FCoursDirect;
  TRef<TServicePlacementCoursDirect> FService;
  uint32_t FProf = 0;
  uint32_t FSalle = 0;
  uint32_t FMatiere = 0;
};

TEST_F(ServicePlacementCoursDirect, WeeksOutsideThePotentialOnesChangeNothingEvenPastTheGrid) {
  const uint32_t cours = Simple(kPlacesParSemaine);
  const TypeCours avant = Article(cours);
  // Weeks 41 to 52 share nothing with the course's 1 to 40, so there is nothing to place. The
  // second place, 60, is off the grid and still raises nothing, which shows that the weeks are
  // looked at first.
  for (uint32_t place : {3u, kPlacesParSemaine + 10}) {
    const TPlacement resultat = Placer(cours, place, SemaineAB, 0, SemainesBaseXiMrv(41, 52));
    EXPECT_TRUE(resultat.Obstacles.Vide());
    EXPECT_TRUE(resultat.Refus.Vide());
    EXPECT_EQ(Article(cours).Place, avant.Place);
    EXPECT_EQ(Article(cours).Etat, APoser);
    EXPECT_EQ(Article(cours).DerniereModif, avant.DerniereModif);
  }
}

TEST_F(ServicePlacementCoursDirect, ACallThatCannotPlaceRaisesItsReason) {
  uint32_t fils = 0;
  PereAvecFils(fils);
  const uint32_t place = Simple(4);
  const uint32_t libre = Simple(kPlacesParSemaine);
  struct Cas {
    uint32_t Cours, Place;
    TypeGenrePeriode Quinzaine;
    std::string Message;
  };
  // Three misuses and their messages: a child has to go through PoserFils, a placed course sent to
  // place 50 has to go through Deposer, and an unplaced course cannot be put on the grid in
  // SemaineQ, which is no week at all.
  const Cas cas[] = {
      {fils, 3, SemaineAB, "Utilisation de .Placer au lieu de .PlacerFils pour un fils"},
      {place, kPlacesParSemaine, SemaineQ,
       "Utilisation de .Placer au lieu de .Deposer pour déposer un cours"},
      {libre, 3, SemaineQ, "Placement d'un cours en SemaineQ"},
  };
  for (const Cas& c : cas) {
    try {
      Placer(c.Cours, c.Place, c.Quinzaine);
      ADD_FAILURE() << c.Message;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // An unknown number raises another exception type than a wrong argument does.
  EXPECT_THROW(Placer(9999, 3), EReferenceInvalide);
}

TEST_F(ServicePlacementCoursDirect, AMoveToAnotherWeekdayFromMidWeekIsAmbiguousUnlessAdapted) {
  // From the Tuesday of week 5: a Monday course starts in week 6, a Wednesday one in week 5.
  const TDateTime mardi = essai::LundiBaseXiMrv(5) + 1;
  struct Cas {
    uint32_t Place;
    bool Adapter;
    TypeRefus Refus;
    uint32_t PlaceFinale;
    // The weeks before the change, kept at the old place by a history course.
    TypeDomaine Passe;
  };
  // With ten places a day, 2 and 5 fall on the Monday and 22 on the Wednesday. From a Tuesday, the
  // old Monday lesson of week 5 has already taken place while the new Wednesday one has not, so
  // week 5 would have both; the first case is refused for that reason.
  const Cas cas[] = {
      {22, false, TypeRefus{CODE_REFUS_DATE_EFFET_AMBIGUE}, 2, TypeDomaine()},
      // Adapted, the change starts with week 6.
      {22, true, TypeRefus(), 22, SemainesBaseXiMrv(1, 5)},
      // Another Monday place: the same weeks; the Monday of week 5 is past.
      {5, false, TypeRefus(), 5, SemainesBaseXiMrv(1, 5)},
  };
  AvecHistorique();
  // History courses stay in the table from one case to the next. Their numbers are remembered here
  // so that each case adds up only those it has created.
  std::set<uint32_t> historiques;
  for (const Cas& c : cas) {
    const uint32_t cours = Simple(2);
    TypeDateEffet dateEffet = TypeDateEffet::MakeEntre(mardi, 0);
    dateEffet.AdapterAmbiguites = c.Adapter;
    dateEffet.PermetAction = true;
    // The full year is offered each time; the effect date, not the weeks passed, decides where the
    // change begins.
    const TPlacement resultat =
        Placer(cours, c.Place, SemaineAB, 0, TypeDomaine::Plein(), {}, dateEffet);
    EXPECT_EQ(resultat.Refus, c.Refus) << c.Place << " " << c.Adapter;
    EXPECT_EQ(Article(cours).Place, c.PlaceFinale) << c.Place << " " << c.Adapter;
    TypeDomaine passe;
    for (uint32_t numero : Cours())
      if (Article(numero).StatutCours == EnseignementHistorique &&
          historiques.insert(numero).second) {
        EXPECT_EQ(Article(numero).Place, 2u) << c.Place << " " << c.Adapter;
        // The past weeks are added together, so the check holds whether the service keeps them in
        // one history course or in several.
        passe.AjouterDomaine(Article(numero).DomaineCours);
      }
    EXPECT_EQ(passe, c.Passe) << c.Place << " " << c.Adapter;
  }
}

TEST_F(ServicePlacementCoursDirect, AChangeForDisplayOnlyIsRefusedBeforeAnyWrite) {
  const uint32_t cours = Simple(2);
  TypeDateEffet affichage = TypeDateEffet::MakeEntre(essai::LundiBaseXiMrv(5), 0);
  // PermetAction is what makes the date fit for display only. The call throws instead of returning
  // a refusal, and the course is still at its old place.
  affichage.PermetAction = false;
  EXPECT_THROW(Placer(cours, 5, SemaineAB, 0, TypeDomaine::Plein(), {}, affichage),
               EOperationNonApplicable);
  EXPECT_EQ(Article(cours).Place, 2u);
}

TEST_F(ServicePlacementCoursDirect, ObstaclesFoundBeforeAnyChangeRefuseThePlacement) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  const uint32_t simple = Simple(kPlacesParSemaine);
  struct Cas {
    uint32_t Cours;
    uint32_t Duree;
    TypeGenrePeriode Quinzaine;
    TypeDomaine Domaine;
    TypeObstaclesSuperposition Obstacles;
  };
  // An even week, hence outside SemaineA. Crossing the two leaves the course with no week, which
  // is the second obstacle tested.
  TypeDomaine semaine2;
  semaine2.AjouterSemaine(2);
  // The two cases give different obstacles but the same refusal code, so a caller that wants the
  // cause must read the obstacles.
  const Cas cas[] = {
      // The child ends at 5: four places would cut it.
      {pere, 4, SemaineAB, TypeDomaine::Plein(), {rasGenantsFreres}},
      // No week A among the weeks.
      {simple, 0, SemaineA, semaine2, {rasDomaineCoursVide}},
  };
  for (const Cas& c : cas) {
    // A copy taken before the call, since the row itself is what the refused placement might have
    // changed.
    const TypeCours avant = Article(c.Cours);
    const TPlacement resultat = Placer(c.Cours, 10, c.Quinzaine, c.Duree, c.Domaine);
    EXPECT_EQ(resultat.Obstacles, c.Obstacles);
    EXPECT_EQ(resultat.Refus, TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE});
    EXPECT_EQ(Article(c.Cours).Etat, avant.Etat);
    EXPECT_EQ(Article(c.Cours).Duree, avant.Duree);
  }
  // Five places still hold the child.
  EXPECT_TRUE(Placer(pere, 10, SemaineAB, 5).Refus.Vide());
  // The child starts at 2 and lasts 3, so it ends exactly at 5: five is the shortest duration its
  // father can take.
  EXPECT_EQ(Article(pere).Duree, 5u);
}

TEST_F(ServicePlacementCoursDirect, AMovedLockedCourseStaysLockedOnlyWhenAsked) {
  struct Cas {
    TypeEtatCours Etat;
    TypeOptionsPlacementCours Options;
    TypeEtatCours Attendu;
  };
  // The lock survives only when the course was locked and the option is given. The option alone
  // does not lock a course that was merely placed.
  const Cas cas[] = {
      {Impose, {cConserverVerrou}, Impose},
      {Impose, {}, Pose},
      {Pose, {cConserverVerrou}, Pose},
  };
  for (const Cas& c : cas) {
    // A teacher of its own: the courses of the earlier cases stay where they went.
    FProf = essai::NouveauProfesseurCours(FEssai, "Prof " + std::to_string(FProf));
    const uint32_t cours = Simple(2, c.Etat);
    const TPlacement resultat = Placer(cours, 3, SemaineAB, 0, TypeDomaine::Plein(), c.Options);
    // Moving from 2 to 3 with two places, the course overlaps its own former position at 3. It is
    // not counted as an obstacle to itself.
    EXPECT_FALSE(resultat.Obstacles.Contient(rasGenantsSimples));
    EXPECT_EQ(Article(cours).Etat, c.Attendu);
    EXPECT_EQ(Article(cours).Place, 3u);
    EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(1, 40));
    EXPECT_EQ(Article(cours).DerniereModif, kMaintenantPose);
  }
}

TEST_F(ServicePlacementCoursDirect, AFortnightPlacementKeepsTheWeeksOfItsFortnight) {
  const uint32_t cours = Simple(kPlacesParSemaine);
  EXPECT_TRUE(Placer(cours, 12, SemaineB).Refus.Vide());
  EXPECT_EQ(Article(cours).Etat, Pose);
  EXPECT_EQ(Article(cours).Periode, SemaineB);
  // Weeks 1 to 40 without the odd ones leaves 2, 4 up to 40. The potential weeks are not checked
  // here, only the weeks on which the course is placed.
  EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(1, 40) - SemainesImpaires());
  EXPECT_TRUE(Article(cours).ChoixSemaine.Contient(S2));
}

TEST_F(ServicePlacementCoursDirect, AFatherMovesWithItsChildrenWhichKeepTheirRelativePlace) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 10).Refus.Vide());
  EXPECT_EQ(Article(pere).Etat, Pose);
  EXPECT_EQ(Article(fils).Etat, Pose);
  EXPECT_EQ(Article(fils).Place, 2u);
  EXPECT_EQ(Article(fils).DomaineCours, SemainesBaseXiMrv(1, 40));
  ASSERT_TRUE(Placer(pere, 21).Refus.Vide());
  EXPECT_EQ(Article(pere).Place, 21u);
  // A child's place is counted from its father's start, so its row stays at 2 when the father goes
  // from 10 to 21. The real place follows by addition: 21 + 2 = 23.
  EXPECT_EQ(Article(fils).Place, 2u);
  EXPECT_EQ(Cours().PlaceReelleDeCours(fils), 23u);
}

TEST_F(ServicePlacementCoursDirect, ABlockingChildUnplacesItsFatherNotItself) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 10).Refus.Vide());
  // The child holds the teacher at 12 and 13.
  const uint32_t cours = Simple(kPlacesParSemaine);
  const TPlacement resultat = Placer(cours, 13);
  EXPECT_TRUE(resultat.Refus.Vide());
  // The list names the child, since it is the child's teacher that is in the way, but the course
  // taken off the grid is the father, and its child is unplaced with it.
  EXPECT_EQ(resultat.Cousins, std::vector<uint32_t>{fils});
  EXPECT_TRUE(resultat.Obstacles.Contient(rasGenantsSimples));
  EXPECT_EQ(Article(cours).Etat, Pose);
  EXPECT_EQ(Article(cours).Place, 13u);
  EXPECT_EQ(Article(pere).Etat, APoser);
  EXPECT_TRUE(Article(pere).DomaineCours.EstVide());
  EXPECT_EQ(Article(fils).Etat, APoser);
  EXPECT_TRUE(Article(fils).DomaineCours.EstVide());
  // The father moved out of the way is marked with this family, which leaves a trace of a change
  // that nobody asked for on that course.
  EXPECT_TRUE(Article(pere).Familles.Contient(TServiceAccesCoursDirect::kFamillePlaceModifiee));
}

TEST_F(ServicePlacementCoursDirect, ALockedCourseInTheWayRefusesUnlessRoomMayBeMadeOfIt) {
  const uint32_t verrouille = Simple(20, Impose);
  const uint32_t cours = Simple(kPlacesParSemaine);
  // Without the option nothing is written: the locked course is reported among the obstacles, no
  // course is listed as moved, and both rows keep their state.
  const TPlacement refuse = Placer(cours, 20);
  EXPECT_TRUE(refuse.Obstacles.Contient(rasGenantsVerrouillesRouges));
  EXPECT_TRUE(refuse.Cousins.empty());
  EXPECT_EQ(Article(cours).Etat, APoser);
  EXPECT_EQ(Article(verrouille).Etat, Impose);
  Placer(cours, 20, SemaineAB, 0, TypeDomaine::Plein(), {cAutoriserFairePlaceVerrouilles});
  EXPECT_EQ(Article(cours).Etat, Pose);
  // Making room costs the course its lock as well, since its state becomes APoser instead of
  // Impose.
  EXPECT_EQ(Article(verrouille).Etat, APoser);
}

TEST_F(ServicePlacementCoursDirect, AnUnplacedCourseAskedToStayUnplacedIsLeftUntouched) {
  const uint32_t cours = Simple(kPlacesParSemaine);
  // Place 50 with SemaineQ describes the state the course is already in, and 2 is already its
  // duration. The call returns before writing, so the modification date keeps its initial 0.
  const TPlacement resultat = Placer(cours, kPlacesParSemaine, SemaineQ, 2);
  EXPECT_TRUE(resultat.Obstacles.Vide());
  EXPECT_EQ(Article(cours).DerniereModif, 0.0);
}

TEST_F(ServicePlacementCoursDirect, AnUnplacedFortnightCourseIsStoredInNeitherWeekWithNoWeek) {
  const uint32_t cours = Simple(kPlacesParSemaine);
  ASSERT_TRUE(Placer(cours, 12, SemaineA).Refus.Vide());
  // The asterisk gives the weeks common to both sets: 1, 3 up to 39.
  ASSERT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(1, 40) * SemainesImpaires());
  EXPECT_TRUE(Deposer({cours}, {}).empty());
  EXPECT_EQ(Article(cours).Etat, APoser);
  // The fortnight is not remembered: the course goes from SemaineA to SemaineQ, its place becomes
  // 50 and its weeks are emptied. Only its potential weeks tell when it may be placed again.
  EXPECT_EQ(Article(cours).Periode, SemaineQ);
  EXPECT_EQ(Article(cours).Place, kPlacesParSemaine);
  EXPECT_TRUE(Article(cours).DomaineCours.EstVide());
}

TEST_F(ServicePlacementCoursDirect, AnUnplacingRefusesCourseByCourseAndGoesOn) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  const uint32_t verrouille = Simple(2, Impose);
  const uint32_t simple = Simple(5);
  struct Cas {
    TypeOptionsDeposeCours Options;
    TypeRefusMultiple Refus;
    TypeEtatCours EtatFils, EtatVerrouille;
  };
  // The cases run on the same courses, so their order counts. The first leaves the child and the
  // locked course placed, and the second then unplaces them. By that time the simple course is
  // already unplaced, and asking again brings no refusal.
  const Cas cas[] = {
      {{},
       {{CODE_REFUS_COURS_INEXISTANT, {0}},
        {CODE_REFUS_COURS_FILS, {1}},
        {CODE_REFUS_COURS_VERROUILLE, {2}}},
       Pose,
       Impose},
      {{cAutoriserDeposeFils, cAutoriserDeposeVerrouilles},
       {{CODE_REFUS_COURS_INEXISTANT, {0}}},
       APoser,
       APoser},
  };
  for (const Cas& c : cas) {
    // Positions in the list: 0 is unknown, 1 the child, 2 the locked course, 3 the simple one. The
    // last is unplaced although the three before it are refused.
    const TypeRefusMultiple refus = Deposer({9999, fils, verrouille, simple}, c.Options);
    // Fatal, because the loop below reads both lists with the same index.
    ASSERT_EQ(refus.size(), c.Refus.size());
    for (size_t i = 0; i < refus.size(); ++i) {
      EXPECT_EQ(refus[i].CodeRefus, c.Refus[i].CodeRefus);
      EXPECT_EQ(refus[i].IndicesRefuses, c.Refus[i].IndicesRefuses);
    }
    EXPECT_EQ(Article(fils).Etat, c.EtatFils);
    EXPECT_EQ(Article(verrouille).Etat, c.EtatVerrouille);
    EXPECT_EQ(Article(simple).Etat, APoser);
  }
  // The unplaced child keeps its place in its father.
  EXPECT_EQ(Article(fils).Place, 2u);
  // Unplacing a child on request leaves its father on the grid, unlike the case where a child
  // stands in the way of another course.
  EXPECT_EQ(Article(pere).Etat, Pose);
}

TEST_F(ServicePlacementCoursDirect, ClosedWeeksRefuseTheUnplacingOfTheCoursesOnThem) {
  CloturerSemaines1A20();
  struct Cas {
    TypeDomaine Semaines;
    bool Fractionnable;
    TypeOptionsDeposeCours Options;
    TypeCodeRefus Code;
  };
  // Closed weeks are 1 to 20. A course on 1 to 10 is closed throughout; one on 15 to 30 is closed
  // in part, which is accepted only if it can be split. The option in the last case lifts the
  // refusal.
  const Cas cas[] = {
      {SemainesBaseXiMrv(1, 10), true, {}, CODE_REFUS_COURS_CLOTURE},
      {SemainesBaseXiMrv(15, 30), false, {}, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE},
      {SemainesBaseXiMrv(15, 30), true, {}, CODE_REFUS_OK},
      {SemainesBaseXiMrv(1, 10), true, {cAutoriserDeposeCloture}, CODE_REFUS_OK},
  };
  for (const Cas& c : cas) {
    const uint32_t cours = Simple(4);
    TypeCours article = Article(cours);
    // Potential and placed weeks are both narrowed, so that the course has no week outside those
    // of the case.
    article.DomainePotentiel = c.Semaines;
    article.DomaineCours = c.Semaines;
    article.Fractionnable = c.Fractionnable;
    Cours().Modifier(cours, article);
    const TypeRefusMultiple refus = Deposer({cours}, c.Options);
    if (c.Code == CODE_REFUS_OK) {
      EXPECT_TRUE(refus.empty()) << c.Semaines.ToString();
      EXPECT_EQ(Article(cours).Etat, APoser);
    } else {
      ASSERT_EQ(refus.size(), 1u) << c.Semaines.ToString();
      EXPECT_EQ(refus[0].CodeRefus, c.Code);
      EXPECT_EQ(Article(cours).Etat, Pose);
    }
  }
}

TEST_F(ServicePlacementCoursDirect, AnUnplacingOfSomeWeeksSplitsThemOffTheCourse) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  const TypeDomaine semainesA = SemainesBaseXiMrv(1, 40) * SemainesImpaires();
  const TypeDomaine semainesB = SemainesBaseXiMrv(1, 40) - SemainesImpaires();
  // Only the odd weeks are unplaced, so the course has to be split first. The number that was
  // asked for keeps the weeks acted on, here unplaced, and the new father takes the even ones.
  EXPECT_TRUE(Deposer({pere}, {}, semainesA).empty());
  EXPECT_EQ(Article(pere).DomainePotentiel, semainesA);
  EXPECT_EQ(Article(pere).Etat, APoser);
  EXPECT_EQ(Article(fils).DomainePotentiel, semainesA);
  EXPECT_TRUE(Article(fils).DomaineCours.EstVide());
  // The call does not return the number of the new father, so it is looked up as the other course
  // of that kin.
  const uint32_t autre = AutreQue(pere, CoursPere);
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(Article(autre).DomainePotentiel, semainesB);
  EXPECT_EQ(Article(autre).DomaineCours, semainesB);
  EXPECT_EQ(Article(autre).Place, 30u);
  const std::vector<uint32_t> autresFils = Cours().NumerosCoursFils(autre);
  ASSERT_EQ(autresFils.size(), 1u);
  // The new father gets a child of its own, cut down to the same weeks and at the same relative
  // place, so the even weeks look as they did before.
  EXPECT_EQ(Article(autresFils[0]).DomaineCours, semainesB);
  EXPECT_EQ(Article(autresFils[0]).Place, 2u);
}

TEST_F(ServicePlacementCoursDirect, AChildIsPlacedInsideItsFatherOnly) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  std::vector<uint32_t> cousins;
  // The three ways to be refused: a course that is not a child, a child of three places put at 4
  // and so ending at 7 in a father of 6, and weeks 41 to 45, which the father does not have.
  const struct {
    uint32_t Cours, Place, Duree;
    TypeDomaine Domaine;
    std::string Message;
  } cas[] = {
      {pere, 0, 2, SemainesBaseXiMrv(1, 40), "PoserFils appelé sur cours non fils"},
      {fils, 4, 3, SemainesBaseXiMrv(1, 40), "Pose d'un fils dépassant de son père"},
      {fils, 0, 3, SemainesBaseXiMrv(1, 45),
       "Pose d'un fils sur domaine hors de celui de son père"},
  };
  for (const auto& c : cas) {
    try {
      FService->PoserFils(kSansDatesPose, c.Cours, c.Place, SemaineAB, c.Duree, c.Domaine, {},
                          cousins);
      ADD_FAILURE() << c.Message;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // Place 3 is the last one possible, since 3 + 3 = 6 is exactly the father's duration.
  FService->PoserFils(kSansDatesPose, fils, 3, SemaineAB, 3, SemainesBaseXiMrv(1, 40), {}, cousins);
  EXPECT_EQ(Article(fils).Place, 3u);
  EXPECT_EQ(Article(fils).Etat, Pose);
  EXPECT_EQ(Cours().PlaceReelleDeCours(fils), 33u);
  // Fewer weeks than the father's split it first: the other weeks keep the child where it was.
  FService->PoserFils(kSansDatesPose, fils, 0, SemaineAB, 3, SemainesBaseXiMrv(1, 20), {}, cousins);
  EXPECT_EQ(Article(fils).Place, 0u);
  // The father asked about keeps the weeks of the placement, 1 to 20. The other father takes 21 to
  // 40, with its child still at 3.
  EXPECT_EQ(Article(pere).DomainePotentiel, SemainesBaseXiMrv(1, 20));
  const uint32_t autre = AutreQue(pere, CoursPere);
  ASSERT_NE(autre, 0u);
  EXPECT_EQ(Article(autre).DomaineCours, SemainesBaseXiMrv(21, 40));
  const std::vector<uint32_t> autresFils = Cours().NumerosCoursFils(autre);
  ASSERT_EQ(autresFils.size(), 1u);
  EXPECT_EQ(Article(autresFils[0]).Place, 3u);
}

TEST_F(ServicePlacementCoursDirect, AChildMovedFromADateKeepsTheWeeksBeforeItWhereItWas) {
  AvecHistorique();
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  ASSERT_EQ(Cours().PlaceReelleDeCours(fils), 32u);
  TypeDateEffet depuis;
  // The change takes effect at the start of week 20, so weeks 1 to 19 are the ones to be kept as
  // they were.
  depuis.InitApres(ParametresDeBase<TParametresAnnee>(*FEssai.FBase).DateDebutSemaine(20), false);
  std::vector<uint32_t> cousins;
  FService->PoserFils(depuis, fils, 0, SemaineAB, 3, SemainesBaseXiMrv(1, 40), {}, cousins);
  EXPECT_EQ(Cours().PlaceReelleDeCours(fils), 30u);
  // The past is found from the child's own number: the history course is linked to the child it
  // copies and not to the father.
  const std::vector<uint32_t> historiques =
      FEssai.Table<TXiRelationCoursSubstitut>().SubstitutsDeCours(fils);
  ASSERT_EQ(historiques.size(), 1u);
  EXPECT_EQ(Article(historiques[0]).StatutCours, EnseignementHistorique);
  EXPECT_EQ(Article(historiques[0]).DomaineCours, SemainesBaseXiMrv(1, 19));
  // The history course remains at the former real place, 30 + 2 = 32, while the child itself is
  // now at 30.
  EXPECT_EQ(Cours().PlaceReelleDeCours(historiques[0]), 32u);
}

TEST_F(ServicePlacementCoursDirect, TheWeeksAndViolationsChangesCheckTheirArgumentsFirst) {
  const uint32_t cours = Simple(4);
  try {
    // The weeks to add are given before those to remove. Here they are 1 to 10 and 10 to 20, and
    // week 10 is in both, so the call throws before it writes anything.
    FService->ModifierDomaine(kSansDatesPose, {cours}, SemainesBaseXiMrv(1, 10),
                              SemainesBaseXiMrv(10, 20), 0, cModifDomaineToutesContraintes);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Modification domaine cours: domaines enlevé et ajouté non disjoints");
  }
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(1, 40));
  ParametresDeBase<TParametresCalculateur>(*FEssai.FBase).SetViolationsActives(false);
  try {
    FService->MettreAJourViolations({}, TypeDomaine(), 0xFFFFFFFF, cModeManuel);
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), "Tentative de mettre à jour violations non activées");
  }
  // Switched on again so that the next call gets past the previous check and reaches the one on
  // the list of courses.
  ParametresDeBase<TParametresCalculateur>(*FEssai.FBase).SetViolationsActives(true);
  try {
    // Two entries for one and the same course count as more than one course.
    FService->MettreAJourViolations({cours, cours}, SemainesBaseXiMrv(1, 2), 4, cModeManuel);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(),
              "Màj violations pour plus d'un cours impose chacun mis à jour à sa place");
  }
}

TEST_F(ServicePlacementCoursDirect, CoursesOverlapByTheirPlacesWeeksAndFortnights) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  const uint32_t frere = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 3, 2, 0, 0, 0);
  // Gives a changed copy of a row without storing it. The comparison works on the articles it is
  // handed, so one pair of children can be tested in several fortnights.
  auto avec = [&](uint32_t ACours, TypeGenrePeriode APeriode) {
    TypeCours article = Article(ACours);
    article.Periode = APeriode;
    return article;
  };
  const uint32_t place = Simple(4);
  TypeCours ailleurs = Article(Simple(5));
  TypeCours disjoint = ailleurs;
  // Same place as before but on weeks that the other course does not have, so that the weeks alone
  // make the difference.
  disjoint.DomaineCours = SemainesBaseXiMrv(41, 52);
  struct Cas {
    std::string Nom;
    TypeCours A, B;
    bool Chevauchent;
  };
  // The children hold places 2 to 4 and 3 to 4, so only the fortnight can keep them apart. The
  // simple courses hold 4 to 5 and 5 to 6 and meet at 5. In the last case the child is not placed,
  // and a course that is not placed overlaps nothing.
  const Cas cas[] = {
      {"fils A et B", avec(fils, SemaineA), avec(frere, SemaineB), false},
      {"fils A et AB", avec(fils, SemaineA), avec(frere, SemaineAB), true},
      {"places communes", Article(place), ailleurs, true},
      {"semaines disjointes", Article(place), disjoint, false},
      {"un seul place", Article(place), avec(fils, SemaineAB), false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TChevauchementCours::Existe(*FEssai.FBase, c.A, c.B), c.Chevauchent) << c.Nom;
  // By number, an unknown course gives false and no exception.
  EXPECT_FALSE(TChevauchementCours::Existe(*FEssai.FBase, place, 9999));
}

TEST_F(ServicePlacementCoursDirect, RemovingEveryWeekOfACourseDeletesIt) {
  const uint32_t garde = Simple(4);
  const uint32_t retire = Simple(8);
  TypeCours article = Article(retire);
  // This course has only the ten weeks that are about to be removed, so it ends up with none and
  // is deleted, whereas the other still has 11 to 40.
  article.DomainePotentiel = article.DomaineCours = SemainesBaseXiMrv(1, 10);
  Cours().Modifier(retire, article);
  // The unknown number at the head of the list is passed over: it brings no refusal and the
  // courses after it are still handled.
  EXPECT_TRUE(FService
                  ->ModifierDomaine(kSansDatesPose, {9999, garde, retire}, TypeDomaine(),
                                    SemainesBaseXiMrv(1, 10), 0,
                                    cModifDomaineAutoriserReductionVerrouilles)
                  .empty());
  EXPECT_FALSE(Cours().ArticleExiste(retire));
  // The other loses the weeks and stays where it was on the others.
  EXPECT_EQ(Article(garde).DomainePotentiel, SemainesBaseXiMrv(11, 40));
  EXPECT_EQ(Article(garde).DomaineCours, SemainesBaseXiMrv(11, 40));
  EXPECT_EQ(Article(garde).Place, 4u);
  EXPECT_EQ(Article(garde).Etat, Pose);
}

// Random placements, moves, unplacings of some weeks (which split), and compactions keep the
// weeks of every course and never leave two courses of one teacher at once.
TEST_F(ServicePlacementCoursDirect, RandomChangesKeepTheWeeksAndLeaveNoTeacherTwiceAtOnce) {
  for (const uint32_t graine : {1u, 7u, 42u, 2027u}) {
    SCOPED_TRACE("graine " + std::to_string(graine));
    // The seeds are fixed, so each run draws the same series of numbers, and the trace above names
    // the seed in a failure.
    std::mt19937 aleas(graine);
    FProf = essai::NouveauProfesseurCours(FEssai, "Prof " + std::to_string(graine));
    // Identifiers are kept and not numbers: a split adds numbers and a merge deletes some, but the
    // pieces of a course go on sharing its identifier.
    std::vector<uint32_t> identifiants;
    for (int32_t rang = 0; rang < 6; ++rang)
      identifiants.push_back(Article(Simple(kPlacesParSemaine)).IdentifiantCours);
    auto coursDe = [&](uint32_t AIdentifiant) {
      return Cours().NumerosCoursDIdentifiant(AIdentifiant, 0);
    };
    for (int32_t pas = 0; pas < 40; ++pas) {
      const std::vector<uint32_t> pieces = coursDe(identifiants[aleas() % identifiants.size()]);
      // Splitting and merging must leave at least one piece per identifier. The next line also
      // divides by this size.
      ASSERT_FALSE(pieces.empty());
      const uint32_t cours = pieces[aleas() % pieces.size()];
      const int32_t debut = 1 + static_cast<int32_t>(aleas() % 40);
      // Up to ten weeks, cut at 40: a start of 35 gives 35 to 40. The weeks stay within the
      // potential ones of the courses.
      const TypeDomaine semaines = SemainesBaseXiMrv(debut, std::min(40, debut + 9));
      // Half of the steps place, a quarter unplace and a quarter compact. A placement draws a day
      // from 0 to 4 and a place from 0 to 8 in it, so a course of two places ends at the day's
      // last place at the latest.
      switch (aleas() % 4) {
        case 0:
        case 1:
          // A place within a day.
          Placer(cours, (aleas() % 5) * 10 + aleas() % 9, SemaineAB, 0,
                 aleas() % 2 ? TypeDomaine::Plein() : semaines);
          break;
        case 2:
          Deposer({cours}, {}, aleas() % 2 ? TypeDomaine::Plein() : semaines);
          break;
        default:
          // The first argument leaves the compaction lock where it is, at nothing, so the call
          // only asks for pieces to be merged.
          FCoursDirect->VerrouillerCompactage(0, {0}, 0);
          break;
      }
    }
    std::vector<uint32_t> tous;
    for (uint32_t identifiant : identifiants) {
      TypeDomaine potentiel;
      for (uint32_t piece : coursDe(identifiant)) {
        const TypeCours& article = Article(piece);
        // Checked before the weeks of the piece are added. With the final comparison to weeks 1 to
        // 40, it shows that each week belongs to exactly one piece, none lost and none doubled.
        EXPECT_TRUE(potentiel.EstDisjoint(article.DomainePotentiel)) << piece;
        potentiel.AjouterDomaine(article.DomainePotentiel);
        // A course is placed only on weeks it may have; an unplaced piece, checked next, has none.
        EXPECT_TRUE(article.DomaineCours <= article.DomainePotentiel) << piece;
        if (!article.EstPlace()) EXPECT_TRUE(article.DomaineCours.EstVide()) << piece;
        tous.push_back(piece);
      }
      EXPECT_EQ(potentiel, SemainesBaseXiMrv(1, 40));
    }
    // The changes did place and split courses.
    EXPECT_GT(tous.size(), identifiants.size());
    // Together with the count above, this guards against a run in which every change was refused
    // and the other checks passed for lack of anything to check.
    EXPECT_TRUE(std::any_of(tous.begin(), tous.end(),
                            [&](uint32_t ACours) { return Article(ACours).EstPlace(); }));
    // Each pair is compared once. All the pieces of this seed have the same teacher, so any
    // overlap would put that teacher in two courses at once.
    for (size_t i = 0; i < tous.size(); ++i)
      for (size_t j = i + 1; j < tous.size(); ++j)
        EXPECT_FALSE(TChevauchementCours::Existe(*FEssai.FBase, tous[i], tous[j]))
            << tous[i] << " " << tous[j];
  }
}

TEST_F(ServicePlacementCoursDirect, AChildsFreePlaceEndsAtTheFirstCourseInTheWay) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  TypePlaceLibreFils libre;
  // The child is of three places; the teacher is taken at the father's third place.
  Simple(32, Pose, 1);
  // The teacher is free at 30 and 31 and taken at 32. The stretch therefore begins at relative
  // place 0 and lasts 2, shorter than the child's own three places.
  ChercherPlaceLibreFils(*FEssai.FBase, kSansDatesPose, fils, libre);
  EXPECT_EQ(libre.PlaceRelative, 0u);
  EXPECT_EQ(libre.Duree, 2u);
  EXPECT_EQ(libre.Etat, Pose);
  EXPECT_FALSE(libre.FreresMemeProfesseur);
  // A child without a teacher gets nothing.
  const uint32_t sansProfesseur =
      FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 2, 0, 0, 0);
  // The variable still holds the duration of 2 from the previous search, so reading 0 shows that
  // the result is reset and not just left alone.
  ChercherPlaceLibreFils(*FEssai.FBase, kSansDatesPose, sansProfesseur, libre);
  EXPECT_EQ(libre.Duree, 0u);
  EXPECT_EQ(libre.PlaceRelative, 0u);
}

// A teacher taken in weeks B at the father's first place leaves the child that place in
// weeks A, and the stretch goes on in weeks A up to the child itself, at the father's third
// place.
TEST_F(ServicePlacementCoursDirect, AChildTakesTheFortnightLeftFreeAtItsFathersPlace) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  const uint32_t semainesB = Simple(kPlacesParSemaine);
  // This course holds places 30 and 31 in the even weeks only. The child begins at 32, so neither
  // is in the other's way and the placement succeeds.
  ASSERT_TRUE(Placer(semainesB, 30, SemaineB).Refus.Vide());
  TypePlaceLibreFils libre;
  ChercherPlaceLibreFils(*FEssai.FBase, kSansDatesPose, fils, libre);
  EXPECT_EQ(libre.PlaceRelative, 0u);
  EXPECT_EQ(libre.Periode, SemaineA);
  // Relative places 0 and 1. The search could have skipped to a place free in both weeks, but it
  // keeps the first place that is free in one of them.
  EXPECT_EQ(libre.Duree, 2u);
}

// A child differs from its father by a subject of its own or by pupils of its own.
TEST_F(ServicePlacementCoursDirect, AChildDiffersFromItsFatherByItsSubjectOrItsPupils) {
  const uint32_t classe = FEssai.NouvelleClasse("3A");
  const uint32_t autreMatiere = FEssai.NouvelleMatiere("Physique");
  struct Cas {
    std::string Nom;
    bool ClassePropre;
    bool MatierePropre;
    bool DiffereDuPere;
  };
  // The first case has nothing of its own and serves as the reference; each of the others changes
  // a single thing. The teacher that PereAvecFils links to the child is present in all three and
  // does not count as a difference.
  const Cas cas[] = {
      {"comme le pere", false, false, false},
      {"classe propre", true, false, true},
      {"autre matiere", false, true, true},
  };
  for (const Cas& c : cas) {
    uint32_t fils = 0;
    PereAvecFils(fils);
    // Linked to the child alone, by a row written directly, so the father does not receive the
    // class.
    if (c.ClassePropre) Lien(fils, classe, TypeGenreRessource::Classe);
    if (c.MatierePropre) {
      TypeCours article = Article(fils);
      article.NumeroMatiere = autreMatiere;
      Cours().Modifier(fils, article);
    }
    TypePlaceLibreFils libre;
    ChercherPlaceLibreFils(*FEssai.FBase, kSansDatesPose, fils, libre);
    EXPECT_EQ(libre.DiffereDuPere, c.DiffereDuPere) << c.Nom;
  }
}

// Siblings share a child's teacher only through its first teacher: one that shares only its
// co-teacher does not count.
TEST_F(ServicePlacementCoursDirect, AChildsSiblingsShareItsTeacherThroughItsFirstTeacher) {
  const uint32_t coEnseignant = essai::NouveauProfesseurCours(FEssai, "Co-enseignant");
  // Fixes which teacher comes first: FProf has the smaller number and is also linked to the child
  // before the other one.
  ASSERT_LT(FProf, coEnseignant);
  struct Cas {
    std::string Nom;
    uint32_t ProfesseurDuFrere;
    bool FreresMemeProfesseur;
  };
  const Cas cas[] = {
      {"frere du premier professeur", FProf, true},
      {"frere du seul co-enseignant", coEnseignant, false},
  };
  for (const Cas& c : cas) {
    uint32_t fils = 0;
    const uint32_t pere = PereAvecFils(fils);
    Lien(fils, coEnseignant);
    const uint32_t frere = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 2, 0, 0, 0);
    // The sibling has one teacher only, so the answer depends on which of the child's two teachers
    // that is.
    Lien(frere, c.ProfesseurDuFrere);
    TypePlaceLibreFils libre;
    ChercherPlaceLibreFils(*FEssai.FBase, kSansDatesPose, fils, libre);
    EXPECT_EQ(libre.FreresMemeProfesseur, c.FreresMemeProfesseur) << c.Nom;
  }
}

using FractionnementCours = ServicePlacementCoursDirect;

TEST_F(FractionnementCours, ASplitKeepsWholePeriodsOnlyAndGivesTheOtherWeeksToANewCourse) {
  DeuxPeriodes();
  // On whole periods, the year round.
  const uint32_t cours = Simple(4);
  TypeCours article = Article(cours);
  // Simple gives weeks 1 to 40, which would stop in the middle of the second period. With the full
  // year, the course covers both periods exactly.
  article.DomainePotentiel = article.DomaineCours = SemainesBaseXiMrv(1, 52);
  Cours().Modifier(cours, article);
  auto& liens = FEssai.Table<TXiRelationCoursRessource>();
  TypeRelationCoursRessource lien = liens.Donnees(liens.NumerosDeCours(cours).front());
  // The link was made while the course had weeks 1 to 40, so it has to be widened separately.
  lien.DomaineRelation = SemainesBaseXiMrv(1, 52);
  liens.Modifier(liens.NumerosDeCours(cours).front(), lien);
  uint32_t cree = 0;
  try {
    // Weeks 1 to 13 are half of the period 1 to 26. A split must not cut a period, so the call
    // throws and, as checked next, no course has been created.
    FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 13), cModeManuel, cree);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Le domaine de fractionnement est incomplet.");
  }
  EXPECT_EQ(Cours().NombreArticles(), 1);
  EXPECT_TRUE(
      FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(27, 52), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  // The course keeps the weeks passed to the split, and the new one, returned in the last
  // argument, takes the rest: 27 to 52 against 1 to 26. The new one stays placed at 4 because the
  // old course was placed on those weeks.
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(27, 52));
  EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(27, 52));
  EXPECT_EQ(Article(cree).DomainePotentiel, SemainesBaseXiMrv(1, 26));
  EXPECT_EQ(Article(cree).DomaineCours, SemainesBaseXiMrv(1, 26));
  EXPECT_EQ(Article(cree).Place, 4u);
  EXPECT_EQ(Article(cree).Etat, Pose);
  // The links are divided as well: each course has one, limited to its own weeks.
  for (const auto& [numero, semaines] :
       {std::pair{cours, SemainesBaseXiMrv(27, 52)}, std::pair{cree, SemainesBaseXiMrv(1, 26)}}) {
    const std::vector<uint32_t> relations = liens.NumerosDeCours(numero);
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(liens.Donnees(relations[0]).DomaineRelation, semaines);
  }
}

// A memo on weeks on both sides of a split: the new course takes it on its own weeks.
TEST_F(FractionnementCours, ASplitGivesTheNewCourseTheMemosOfItsWeeks) {
  // The memos are handled by a service of their own, which the split finds in the list; the
  // fixture does not create it.
  TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FImage, *FEssai.FBase);
  const uint32_t cours = Simple(4);
  auto& memos = FEssai.Table<TXiMemoCours>();
  // Weeks 10 to 30 lie across the cut after week 20. No period is defined in this test, so the
  // split is free to fall there.
  memos.Creer(TypeMemoCours{0, "Apporter le compas", cours, SemainesBaseXiMrv(10, 30)});
  uint32_t cree = 0;
  ASSERT_TRUE(FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  const auto memoDe = [&](uint32_t ACours) {
    const std::vector<uint32_t> siens = memos.MemosDeCours(ACours);
    EXPECT_EQ(siens.size(), 1u) << ACours;
    // A lambda that returns a value cannot hold a fatal assertion. An empty memo is returned
    // instead, and the comparisons that follow then fail without reading past the list.
    return siens.empty() ? TypeMemoCours{} : memos.Donnees(siens.front());
  };
  EXPECT_EQ(memoDe(cree).Libelle, "Apporter le compas");
  // The memo's weeks 10 to 30 crossed with the new course's 21 to 40.
  EXPECT_EQ(memoDe(cree).Domaine, SemainesBaseXiMrv(21, 30));
  EXPECT_TRUE(SemainesBaseXiMrv(10, 20) <= memoDe(cours).Domaine) << "the course keeps its own";
}

// The new course of a split has the course's availability and families as well.
TEST_F(FractionnementCours, ASplitGivesTheNewCourseTheAvailabilityAndFamiliesOfTheCourse) {
  TServiceInvocable::CreerService<TServiceDisponibilite>(FListe, *FImage, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceRelationFamille>(FListe, *FImage, *FEssai.FBase);
  const uint32_t cours = Simple(4);
  TypeDisponibilite disponibilite = FEssai.Table<TXiDisponibilite>().NouvelArticle();
  disponibilite.GenreArticle = GA_Cours;
  disponibilite.NumeroArticle = cours;
  disponibilite.PlaceFin = 3;
  disponibilite.GenreDisponibilite = GD_IndisponibiliteDure;
  disponibilite.DomaineDisponibilite = TypeDomaine::Plein();
  FEssai.Table<TXiDisponibilite>().Creer(disponibilite);
  TypeFamille famille = FEssai.Table<TXiFamille>().NouvelArticle();
  famille.Nom = "Options";
  famille.GenresFamille = {FAM_Cours};
  TypeSousFamille sousFamille = FEssai.Table<TXiSousFamille>().NouvelArticle();
  sousFamille.Nom = "Latin";
  // The family is created before the subfamily and the subfamily before the link, since each row
  // needs the number of the one before it.
  sousFamille.NumeroFamille = FEssai.Table<TXiFamille>().Creer(famille);
  TypeRelationFamille lien = FEssai.Table<TXiRelationFamille>().NouvelArticle();
  lien.NumeroElement = cours;
  lien.NumeroFamille = sousFamille.NumeroFamille;
  lien.NumeroSousFamille = FEssai.Table<TXiSousFamille>().Creer(sousFamille);
  lien.GenreFamilleElement = FAM_Cours;
  FEssai.Table<TXiRelationFamille>().Creer(lien);
  uint32_t cree = 0;
  ASSERT_TRUE(FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  for (const uint32_t numero : {cours, cree}) {
    SCOPED_TRACE(numero);
    const std::vector<uint32_t> siennes =
        FEssai.Table<TXiDisponibilite>().DisponibilitesDArticle(GA_Cours, numero);
    // One row each: the original must not lose its availability to the new course, and must not
    // get a second copy either.
    ASSERT_EQ(siennes.size(), 1u);
    EXPECT_EQ(FEssai.Table<TXiDisponibilite>().Donnees(siennes[0]).PlaceFin, 3u);
    EXPECT_EQ(FEssai.Table<TXiRelationFamille>().NumerosDElement(numero, FAM_Cours).size(), 1u);
  }
}

TEST_F(FractionnementCours, ASplitOnEveryPotentialWeekChangesNothing) {
  const uint32_t cours = Simple(4);
  // Starts at 7 so that the 0 read afterwards can only have been written by the call.
  uint32_t cree = 7;
  // Keeping the full year leaves no week for a new course. The call succeeds, creates nothing and
  // says so with 0.
  EXPECT_TRUE(FCoursDirect->Fractionner(cours, TypeDomaine::Plein(), cModeManuel, cree).Vide());
  EXPECT_EQ(cree, 0u);
  EXPECT_EQ(Cours().NombreArticles(), 1);
  // Here an unknown course is a refusal that is returned, whereas placing one throws.
  EXPECT_EQ(FCoursDirect->Fractionner(9999, SemainesBaseXiMrv(1, 4), cModeManuel, cree),
            TypeRefus{CODE_REFUS_COURS_INEXISTANT});
}

TEST_F(FractionnementCours, WhenEveryPlacedWeekStaysTheNewCourseIsUnplaced) {
  const uint32_t cours = Simple(4);
  TypeCours article = Article(cours);
  // The course may have weeks 1 to 40 but is placed on 1 to 20 only. Splitting at the same point
  // leaves the new course without a single placed week, so it goes to place 50 as APoser.
  article.DomaineCours = SemainesBaseXiMrv(1, 20);
  Cours().Modifier(cours, article);
  uint32_t cree = 0;
  EXPECT_TRUE(FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Article(cree).Etat, APoser);
  EXPECT_EQ(Article(cree).Place, kPlacesParSemaine);
  EXPECT_TRUE(Article(cree).DomaineCours.EstVide());
  EXPECT_EQ(Article(cree).DomainePotentiel, SemainesBaseXiMrv(21, 40));
  EXPECT_EQ(Article(cours).Etat, Pose);
  EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(1, 20));
}

TEST_F(FractionnementCours, AChildSplitsItsFatherWithAllItsChildren) {
  uint32_t fils = 0;
  const uint32_t pere = PereAvecFils(fils);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  uint32_t cree = 0;
  // The split is asked of the child but applies to its father. The number returned is that of the
  // new father, and its child has to be looked up.
  EXPECT_TRUE(FCoursDirect->Fractionner(fils, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(Article(cree).Parente, CoursPere);
  EXPECT_EQ(Article(pere).DomainePotentiel, SemainesBaseXiMrv(1, 20));
  EXPECT_EQ(Article(fils).DomainePotentiel, SemainesBaseXiMrv(1, 20));
  EXPECT_EQ(Article(fils).DomaineCours, SemainesBaseXiMrv(1, 20));
  const std::vector<uint32_t> autresFils = Cours().NumerosCoursFils(cree);
  ASSERT_EQ(autresFils.size(), 1u);
  EXPECT_EQ(Article(autresFils[0]).DomainePotentiel, SemainesBaseXiMrv(21, 40));
  EXPECT_EQ(Article(autresFils[0]).DomaineCours, SemainesBaseXiMrv(21, 40));
  // The new child is at the same real place as the original: 30 for the father plus 2.
  EXPECT_EQ(Cours().PlaceReelleDeCours(autresFils[0]), 32u);
}

TEST_F(FractionnementCours, EachPermutedCopyMovesThePupilsOneTeacherFurther) {
  // Numbered 2 < 5 < 9 as they are made.
  const uint32_t prof2 = essai::NouveauProfesseurCours(FEssai, "P2");
  const uint32_t prof5 = essai::NouveauProfesseurCours(FEssai, "P5");
  const uint32_t prof9 = essai::NouveauProfesseurCours(FEssai, "P9");
  const uint32_t pere = FCoursDirect
                            ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 6, FMatiere,
                                                {FSalle}, Salle, 0, false, 0, {})
                            .front();
  std::map<uint32_t, uint32_t> classeDuProfesseur;
  // The children are made for teachers 5, 2 and 9 in that order, so the result tells whether the
  // permutation follows the numbers of the teachers or the order of the children.
  for (uint32_t professeur : {prof5, prof2, prof9}) {
    const uint32_t fils = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 2, 0, 0, 0);
    Lien(fils, professeur);
    const uint32_t classe = FEssai.NouvelleClasse("C" + std::to_string(professeur));
    Lien(fils, classe, TypeGenreRessource::Classe);
    classeDuProfesseur[professeur] = classe;
  }
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  const std::vector<uint32_t> cours =
      FCoursDirect->DupliquerPermuter(pere, SemainesBaseXiMrv(1, 40));
  // Three teachers give three courses: the original first, then one copy for each shift that does
  // not bring the pupils back to their own teacher.
  ASSERT_EQ(cours.size(), 3u);
  EXPECT_EQ(cours[0], pere);
  auto& liens = FEssai.Table<TXiRelationCoursRessource>();
  // Teacher → class of the child, in a course.
  auto classes = [&](uint32_t ACours) {
    std::map<uint32_t, uint32_t> parProfesseur;
    for (uint32_t fils : Cours().NumerosCoursFils(ACours)) {
      // Reset for each child. A child without a teacher or a class would show up as 0 in the
      // result instead of taking the value of the previous one.
      uint32_t professeur = 0, classe = 0;
      for (uint32_t lien : liens.NumerosDeCours(fils)) {
        const TypeRelationCoursRessource& relation = liens.Donnees(lien);
        if (relation.GenreRessource == Professeur) professeur = relation.NumeroRessource;
        if (relation.GenreRessource == TypeGenreRessource::Classe)
          classe = relation.NumeroRessource;
      }
      parProfesseur[professeur] = classe;
    }
    return parProfesseur;
  };
  const std::map<uint32_t, uint32_t> premiere = classes(cours[1]);
  // One step along 2, 5, 9 and back to 2: the class of 2 goes to 5, that of 5 to 9 and that of 9
  // to 2.
  EXPECT_EQ(premiere.at(prof5), classeDuProfesseur[prof2]);
  EXPECT_EQ(premiere.at(prof9), classeDuProfesseur[prof5]);
  EXPECT_EQ(premiere.at(prof2), classeDuProfesseur[prof9]);
  const std::map<uint32_t, uint32_t> seconde = classes(cours[2]);
  // Two steps along the same circle: the class of 2 is now with 9, that of 5 with 2 and that of 9
  // with 5.
  EXPECT_EQ(seconde.at(prof9), classeDuProfesseur[prof2]);
  EXPECT_EQ(seconde.at(prof2), classeDuProfesseur[prof5]);
  EXPECT_EQ(seconde.at(prof5), classeDuProfesseur[prof9]);
  // The course itself keeps its pupils.
  EXPECT_EQ(classes(pere), classeDuProfesseur);
  // A simple course has no children whose pupils could be exchanged, so the call throws instead of
  // returning the course alone.
  EXPECT_THROW(FCoursDirect->DupliquerPermuter(Simple(4), SemainesBaseXiMrv(1, 40)),
               EOperationNonApplicable);
}

using CompactageCours = ServicePlacementCoursDirect;

TEST_F(CompactageCours, SplitPiecesMergeBackWhenTheLockReturnsToNothing) {
  const uint32_t cours = Simple(4);
  // The first argument is added to a lock count: 1 takes the lock, -1 gives it back, and 0 asks
  // for the compaction without touching the count. The lock is taken before the split so that the
  // pieces are not merged at once.
  FCoursDirect->VerrouillerCompactage(1, {}, 0);
  uint32_t cree = 0;
  ASSERT_TRUE(FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
  ASSERT_NE(cree, 0u);
  // Still locked: the pieces stay apart.
  FCoursDirect->VerrouillerCompactage(0, {cours}, 0);
  EXPECT_TRUE(Cours().ArticleExiste(cree));
  // The count returns to 0, and the pieces of the course in the list are merged. The course named
  // there is the one that survives.
  FCoursDirect->VerrouillerCompactage(-1, {cours}, 0);
  EXPECT_FALSE(Cours().ArticleExiste(cree));
  EXPECT_EQ(Article(cours).DomainePotentiel, SemainesBaseXiMrv(1, 40));
  EXPECT_EQ(Article(cours).DomaineCours, SemainesBaseXiMrv(1, 40));
  auto& liens = FEssai.Table<TXiRelationCoursRessource>();
  const std::vector<uint32_t> relations = liens.NumerosDeCours(cours);
  // One link on weeks 1 to 40 again, and not the two halves side by side.
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_EQ(liens.Donnees(relations[0]).DomaineRelation, SemainesBaseXiMrv(1, 40));
  // The merged piece takes its relations with it.
  EXPECT_TRUE(liens.NumerosDeCours(cree).empty());
}

TEST_F(CompactageCours, PiecesThatDifferStayApart) {
  const uint32_t autreSite =
      FEssai.Table<TXiSite>().Creer(TypeSite{0, OCS_Utilisateur, "Autre", 0});
  struct Cas {
    std::string Nom;
    std::function<void(TypeCours&)> Changement;
  };
  // The last case changes nothing and must merge, which proves that in the other two it is the
  // site or the place that keeps the pieces apart.
  const Cas cas[] = {
      {"site", [&](TypeCours& ACours) { ACours.NumeroSite = autreSite; }},
      {"place", [](TypeCours& ACours) { ACours.Place = 5; }},
      {"rien", [](TypeCours&) {}},
  };
  for (const Cas& c : cas) {
    // A teacher per case, since courses left unmerged by the earlier cases stay at places 4 and 5.
    FProf = essai::NouveauProfesseurCours(FEssai, "Prof " + c.Nom);
    const uint32_t cours = Simple(4);
    uint32_t cree = 0;
    FCoursDirect->VerrouillerCompactage(1, {}, 0);
    ASSERT_TRUE(
        FCoursDirect->Fractionner(cours, SemainesBaseXiMrv(1, 20), cModeManuel, cree).Vide());
    TypeCours piece = Article(cree);
    c.Changement(piece);
    // Written while the lock is held, so no merge can happen before the two pieces differ.
    Cours().Modifier(cree, piece);
    FCoursDirect->VerrouillerCompactage(-1, {cree}, 0);
    // Merged, the piece asked for absorbs the other.
    EXPECT_EQ(Cours().ArticleExiste(cours), c.Nom != "rien") << c.Nom;
    EXPECT_TRUE(Cours().ArticleExiste(cree)) << c.Nom;
  }
}

TEST_F(CompactageCours, FathersOfDifferentFamiliesAreNotForcedTogether) {
  uint32_t fils = 0;
  const uint32_t pere2 = PereAvecFils(fils);
  FCoursDirect->CreerFils(kSansDatesPose, pere2, SemaineAB, 0, 2, 0, 0, 0);
  const uint32_t pere3 = PereAvecFils(fils);
  FCoursDirect->CreerFils(kSansDatesPose, pere3, SemaineAB, 0, 2, 0, 0, 0);
  FCoursDirect->CreerFils(kSansDatesPose, pere3, SemaineAB, 0, 1, 0, 0, 0);
  // The first father has two children and this one three. Its weeks are moved to 41 to 52, clear
  // of the other's 1 to 40, so that the refusal does not come from common weeks.
  TypeCours article = Article(pere3);
  article.DomainePotentiel = SemainesBaseXiMrv(41, 52);
  Cours().Modifier(pere3, article);
  const int32_t nombre = Cours().NombreArticles();
  // Even the forced merge gives up on them: it answers false, and the count of rows shows that no
  // father or child was deleted.
  EXPECT_FALSE(FCoursDirect->ForcerCompactageCours(pere2, pere3));
  EXPECT_EQ(Cours().NombreArticles(), nombre);
  // A course with no twin keeps its identifier.
  const uint32_t identifiant = Article(pere2).IdentifiantCours;
  FCoursDirect->DesactiverRecompactageCoursNumero(pere2);
  EXPECT_EQ(Article(pere2).IdentifiantCours, identifiant);
}

using CoursVolatils = ServicePlacementCoursDirect;

TEST_F(CoursVolatils, ChildrenAreCousinsOnlyThroughAResourceThatCannotBeInTwoCourses) {
  auto& professeurs = FEssai.Table<TXiProfesseur>();
  const uint32_t professeurDouble = essai::NouveauProfesseurCours(FEssai, "Double");
  TypeProfesseur professeur = professeurs.Donnees(professeurDouble);
  // With two occurrences this teacher can be in two courses at the same time, so sharing it does
  // not tie two children together.
  professeur.NombreDOccurences = 2;
  professeurs.Modifier(professeurDouble, professeur);
  auto& groupes = FEssai.Table<TXiGroupe>();
  const uint32_t groupe = groupes.Creer(groupes.NouvelArticle());
  const uint32_t classe = FEssai.NouvelleClasse("6A");
  struct Cas {
    std::string Nom;
    TypeGenreRessource Genre;
    uint32_t Ressource;
    bool Cousins;
  };
  // Each case shares one resource between two children: a group and a teacher who exists twice
  // leave them independent, while a class and an ordinary teacher make them cousins.
  const Cas cas[] = {
      {"groupe", Groupe, groupe, false},
      {"professeur de deux", Professeur, professeurDouble, false},
      {"classe", TypeGenreRessource::Classe, classe, true},
      {"professeur", Professeur, essai::NouveauProfesseurCours(FEssai, "Seul"), true},
  };
  for (const Cas& c : cas) {
    const uint32_t pere = FCoursDirect
                              ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 4,
                                                  FMatiere, {FSalle}, Salle, 0, false, 0, {})
                              .front();
    const uint32_t a = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 2, 0, 0, 0);
    const uint32_t b = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 2, 2, 0, 0, 0);
    Lien(a, c.Ressource, c.Genre);
    Lien(b, c.Ressource, c.Genre);
    TCousinage cousinage(*FEssai.FBase);
    // The ties are worked out here for the children of one father, after the links have been made;
    // the questions below rest on this call.
    cousinage.InitialiserCousinageFilsDuPereNumero(kSansDatesPose, pere);
    EXPECT_EQ(cousinage.CousinageEntreFils(a, b), c.Cousins) << c.Nom;
    EXPECT_EQ(cousinage.CousinageEntreFils(b, a), c.Cousins) << c.Nom;
    EXPECT_EQ(cousinage.ListeCousinsDuFils(a, false).size(), c.Cousins ? 1u : 0u) << c.Nom;
    // The child asked about is left out, with false, so both answers speak of the other one: one
    // cousin, lasting 2 places.
    EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(a, false), c.Cousins ? 2u : 0u) << c.Nom;
  }
}

TEST_F(CoursVolatils, TwoCousinsOfHalfTheirFatherTakeItInTurns) {
  const uint32_t pere = FCoursDirect
                            ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 4, FMatiere,
                                                {FSalle}, Salle, 0, false, 0, {})
                            .front();
  const uint32_t a = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 2, 0, 0, 0);
  const uint32_t b = FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 2, 2, 0, 0, 0);
  Lien(a, FProf);
  Lien(b, FProf);
  const std::vector<TypeAgencementPere> agencements =
      AgencementsValidesDuPere(*FEssai.FBase, kSansDatesPose, pere, 240);
  // The father has four places and each child takes two. They cannot overlap, and a child at place
  // 1 would leave no two places together for the other, so only two arrangements remain.
  ASSERT_EQ(agencements.size(), 2u);
  EXPECT_EQ(agencements[0], (TypeAgencementPere{{a, 0, SemaineAB}, {b, 2, SemaineAB}}));
  EXPECT_EQ(agencements[1], (TypeAgencementPere{{a, 2, SemaineAB}, {b, 0, SemaineAB}}));
  // The rows are as they were.
  EXPECT_EQ(Article(a).Place, 0u);
  EXPECT_EQ(Article(b).Place, 2u);
  // The count is 1 where the list above has 2, and asking with the number of a child gives the
  // same answer as asking with its father's.
  EXPECT_EQ(NombreAgencementsFilsVolatils(*FEssai.FBase, kSansDatesPose, pere, 240), 1u);
  EXPECT_EQ(NombreAgencementsFilsVolatils(*FEssai.FBase, kSansDatesPose, a, 240), 1u);
}

TEST_F(CoursVolatils, TheEnumerationStopsOneArrangementPastTheLimit) {
  // Five independent children of one place in a father of four: 4^5 arrangements.
  const uint32_t pere = FCoursDirect
                            ->CreerCoursSimples(1, SemaineAB, SemainesBaseXiMrv(1, 40), 4, FMatiere,
                                                {FSalle}, Salle, 0, false, 0, {})
                            .front();
  // No teacher or class is linked to them, so they may overlap freely, and each has four possible
  // places whatever the others do.
  for (int32_t rang = 0; rang < 5; ++rang)
    FCoursDirect->CreerFils(kSansDatesPose, pere, SemaineAB, 0, 1, 0, 0, 0);
  // One more than the limit is enough to know that it is exceeded, so the search stops at 241 and
  // does not go through all 1024. With a limit of 2000 it runs to its end.
  EXPECT_EQ(AgencementsValidesDuPere(*FEssai.FBase, kSansDatesPose, pere, 240).size(), 241u);
  EXPECT_EQ(AgencementsValidesDuPere(*FEssai.FBase, kSansDatesPose, pere, 2000).size(), 1024u);
  EXPECT_TRUE(TropDAgencementsFilsVolatils(*FEssai.FBase, kSansDatesPose, pere, 240));
  // Exactly as many arrangements as the limit is still accepted; it takes one more to be too many.
  EXPECT_FALSE(TropDAgencementsFilsVolatils(*FEssai.FBase, kSansDatesPose, pere, 1024));
  // Placed, a father of too many arrangements loses its volatile children.
  TypeCours article = Article(pere);
  article.CoursFilsVolatiles = true;
  Cours().Modifier(pere, article);
  ASSERT_TRUE(Placer(pere, 30).Refus.Vide());
  EXPECT_FALSE(Article(pere).CoursFilsVolatiles);
}

}  // namespace
}  // namespace calvane
