// The substitute facade and its record-level service over a base built in code: a teacher's
// courses at places 2-3 and 4, temporary substitutes, making room (forced or not, accepted
// courses hidden and restored), substitutes created and deleted, the lock on the updates
// of the cancellations made to make room, and cancellations.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/serialisation/Flux.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/collections/AssociationCardinalCardinal.h"
#include "schooldata/collections/TableauIndices.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cours/ImplServiceMrv_AnnulationCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_Cours.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ImplServiceMrv_Cours_Direct.h"
#include "services/cours/ImplServiceMrv_PlacementCours_Direct.h"
#include "services/cours/InfosTransfertCours.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "services/internet/ServicesInternet.h"
#include "services/structure/ImplServiceMrv_MemoCours.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "services/structure/ImplServiceMrv_RelationCoursSubstitut.h"
#include "services/substituts/ImplServiceMrv_CoursHistorique_Direct.h"
#include "services/substituts/ImplServiceMrv_Substitut.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "storage/verrouillage/UtilitaireMrv_CompteurVerrouillage.h"
#include "timetable/candidats/MrvDiagnosticRessourcesDeCours.h"
#include "timetable/contraintes/Type_ModeEvaluationCours.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

// The common ground of nearly all the tests below: one base, its stored image, a list of services
// and two handles on the code under test, FFacade and FDirect. Both work on the same tables, so a
// row made through one is seen through the other and through the table accessors. Derived fixtures
// add further services to FListe and further rows, and rely on the teachers, class and courses
// built here.
class ServiceSubstitutDirect : public testing::Test {
 protected:
  ServiceSubstitutDirect() {
    // The make-room update and the compaction are held back by counters kept with the base. They
    // are created first so that they exist before any service runs and before a test looks them
    // up.
    CreerCompteursVerrouillagesMorvex(*FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursDirect>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServicePlacementCoursDirect>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FStock.Ruz,
                                                                   *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceAnnulationCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FStock.Ruz, *FEssai.FBase);
    TServiceInvocable::CreerService<TAPICoursNormal>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    FFacade =
        TServiceInvocable::CreerService<TAPISubstitut>(FListe, 0u, *FStock.Ruz, *FEssai.FBase);
    FDirect = TServiceInvocable::CreerService<TServiceSubstitutDirect>(FListe, *FStock.Ruz,
                                                                       *FEssai.FBase);
    // Two teachers, so that one can stand in for the other; FProf is the one AbsenceProfesseur
    // sends away, FAutreProf is free at places 2-3 and 4.
    FProf = essai::NouveauProfesseurCours(FEssai, "Absent");
    FAutreProf = essai::NouveauProfesseurCours(FEssai, "Remplaçant");
    FClasse = FEssai.NouvelleClasse("4A");
    // The class's courses: places 2-3 with the teacher, 4 alone.
    FCours23 = Normal(2, 2, {{Professeur, FProf}, {Classe, FClasse}});
    FCours4 = Normal(4, 1, {{Classe, FClasse}});
  }
  // The services hold references to the base and the stored image, so the list is emptied while
  // both still exist. Destructors of derived fixtures run before this one and still find the
  // services listed.
  ~ServiceSubstitutDirect() override { FListe.Vider(); }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiAnnulationCours& Annulations() { return FEssai.Table<TXiAnnulationCours>(); }
  TXiRelationCoursSubstitut& Liens() { return FEssai.Table<TXiRelationCoursSubstitut>(); }

  using TRessource = essai::TRessourceCours;
  // Writes a placed course and its resource rows without asking the service under test. Nothing
  // refuses an overlap, which lets a test put several courses of one class at the same place, as
  // the forced-room test does at place 4.
  uint32_t Ligne(TypeStatutCours AStatut, uint32_t APlace, uint32_t ADuree,
                 const TypeDomaine& ASemaines, std::initializer_list<TRessource> ARessources) {
    return essai::NouveauCoursPlace(FEssai, AStatut, APlace, ADuree, ASemaines, ARessources);
  }
  // A normal course on weeks 1 to 30. Several tests lean on that upper bound: week 31 is a week
  // outside the course, and weeks 40-45 share nothing with it.
  uint32_t Normal(uint32_t APlace, uint32_t ADuree, std::initializer_list<TRessource> ARessources) {
    return Ligne(EnseignementNormal, APlace, ADuree, SemainesBaseXiMrv(1, 30), ARessources);
  }
  // Records that on these weeks the substitute stands for the course. The weeks are those of the
  // replaced course and can differ from the substitute's own: a course of week 5 postponed to week
  // 6 has a link on week 5.
  void Lier(uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ASemaines) {
    TypeRelationCoursSubstitut lien = Liens().NouvelArticle();
    lien.NumeroCoursNormal = ANormal;
    lien.NumeroCoursSubstitut = ASubstitut;
    lien.Domaine = ASemaines;
    Liens().Creer(lien);
  }
  // The weeks on which the course is cancelled to make room, and for no other cause; a manual
  // cancellation of the same weeks does not show here. Empty when there is no such cancellation.
  TypeDomaine AnnuleePourFairePlace(uint32_t ACours) {
    return Annulations().DomaineAnnulationDeCoursEtCause(ACours, cacPourFairePlace, 0);
  }
  // A memo of the course on the weeks, with the memo service that moves memos with weeks.
  void MemoDeCours(uint32_t ACours, const std::string& ALibelle, const TypeDomaine& ASemaines) {
    // The service is created here rather than in the fixture, so that a test without memos runs
    // without it. Each call creates it again, and the tests that use this helper call it once.
    TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    TypeMemoCours memo = FEssai.Table<TXiMemoCours>().NouvelArticle();
    memo.NumeroCours = ACours;
    memo.Libelle = ALibelle;
    memo.Domaine = ASemaines;
    FEssai.Table<TXiMemoCours>().Creer(memo);
  }
  // The teacher's absence from place ADebut to AFin of week ASemaine.
  uint32_t AbsenceProfesseur(uint32_t ADebut, uint32_t AFin, int32_t ASemaine) {
    // Places are given within a week and turned into places of the year with the week number. The
    // end place is included: (3, 3, 5) is the single place 3 of week 5. The answer is the
    // absence's number, which the tests pass on as the cause number when they cancel or restore a
    // course for that absence.
    auto& places = FEssai.Requetes<TRequetesPlaces>();
    // One reason row serves all the absences of a test; 0 means it has not been made yet.
    if (FMotif == 0) {
      TypeMotifAbsenceRessource motif;
      motif.Libelle = "Stage";
      FMotif = FEssai.Table<TXiMotifAbsenceRessource>().Creer(motif);
    }
    TypeAbsenceRessource absence = FEssai.Table<TXiAbsenceRessource>().NouvelArticle();
    absence.NumeroMotif = FMotif;
    absence.GenreRessource = Professeur;
    absence.NumeroRessource = FProf;
    absence.PlaceDebut = places.PlaceAnnee(ADebut, ASemaine);
    absence.PlaceFin = places.PlaceAnnee(AFin, ASemaine);
    return FEssai.Table<TXiAbsenceRessource>().Creer(absence);
  }
  // Sets the whole set of locked weeks; weeks locked by an earlier call are replaced, not added
  // to.
  void VerrouillerSemaines(const TypeDomaine& ASemaines) {
    ParametresDeBase<TParametresConfiguration>(*FEssai.FBase).SetDomaineVerrouSemaines(ASemaines);
  }

  // Declared in order of dependence: FStock is built on FEssai's base, and the list and the two
  // services after it use both. Members are destroyed in reverse order, so the base goes last.
  essai::TBaseXiMrvEssai FEssai;
  // The stored tables give the base its transactions.
  essai::TBaseEtImageDemo FStock{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TAPISubstitut> FFacade;
  TRef<TServiceSubstitutDirect> FDirect;
  uint32_t FProf = 0, FAutreProf = 0, FClasse = 0, FCours23 = 0, FCours4 = 0;
  uint32_t FMotif = 0;
};

// Shows that the Ident is the highest free one and not a running counter. The first course gets
// 4294967295, the largest uint32_t, and the second 4294967294. Once the first is released, the
// third takes 4294967295 again although the second still holds its own.
TEST_F(ServiceSubstitutDirect, TemporaryCoursesTakeTheHighestFreeIdents) {
  // Model 0 with no model weeks makes a bare course: there is nothing to copy status or resources
  // from. The third argument is the weeks of the new course and the last its duration.
  const uint32_t premier = FFacade->CreerSubstitutTmp(0, TypeDomaine(), SemainesBaseXiMrv(5, 5), 1);
  const uint32_t second = FFacade->CreerSubstitutTmp(0, TypeDomaine(), SemainesBaseXiMrv(5, 5), 1);
  EXPECT_EQ(Cours().Donnees(premier).Ident, 4294967295u);
  EXPECT_EQ(Cours().Donnees(second).Ident, 4294967294u);
  EXPECT_EQ(Cours().Donnees(premier).StatutCours, EnseignementRemplacement);
  // Not placed yet: 50 is also the place given to an unplaced course further down, and a creation
  // at place 50 is refused.
  EXPECT_EQ(Cours().Donnees(premier).Place, 50u);
  FFacade->LibererSubstitutTmp(premier);
  EXPECT_FALSE(Cours().ArticleExiste(premier));
  const uint32_t troisieme =
      FFacade->CreerSubstitutTmp(0, TypeDomaine(), SemainesBaseXiMrv(5, 5), 1);
  EXPECT_EQ(Cours().Donnees(troisieme).Ident, 4294967295u);
  try {
    FFacade->CreerSubstitutTmp(0, TypeDomaine(), TypeDomaine(), 1);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    // The space at the end belongs to the message, and the comparison is exact.
    EXPECT_EQ(e.Message(), "Création cours sans domaine ");
  }
}

// A normal or a historic model gives a replacement, while a supervised study stays one. Each case
// makes two courses from the same model, one with model weeks and one without, so the copied
// resource row can be told from mere creation.
TEST_F(ServiceSubstitutDirect, ATemporaryCourseTakesItsModelsStatusAndResourcesOnTheWeeks) {
  const struct {
    TypeStatutCours Modele;
    TypeStatutCours Attendu;
  } cas[] = {{EnseignementNormal, EnseignementRemplacement},
             {EnseignementHistorique, EnseignementRemplacement},
             {EnseignementPermanence, EnseignementPermanence}};
  for (const auto& c : cas) {
    const uint32_t modele = Ligne(c.Modele, 20, 1, SemainesBaseXiMrv(1, 30), {{Professeur, FProf}});
    const uint32_t tmp =
        FFacade->CreerSubstitutTmp(modele, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 1);
    EXPECT_EQ(Cours().Donnees(tmp).StatutCours, c.Attendu);
    const auto relations = FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(tmp);
    // Checked fatally because the next line reads the first element.
    ASSERT_EQ(relations.size(), 1u);
    EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().Donnees(relations[0]).DomaineRelation,
              SemainesBaseXiMrv(5, 5));
    // Without model weeks no resource is copied.
    const uint32_t nu =
        FFacade->CreerSubstitutTmp(modele, TypeDomaine(), SemainesBaseXiMrv(5, 5), 1);
    EXPECT_TRUE(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(nu).empty());
    FFacade->LibererSubstitutTmp(tmp);
    FFacade->LibererSubstitutTmp(nu);
  }
}

// Place 9 is the last of its day. Duration 1 ends on it and duration 2 runs on to place 10, one
// past the day, and both pass; duration 3 would reach place 11 and is refused before any question
// of courses in the way.
TEST_F(ServiceSubstitutDirect, ACourseMayEndOnePlacePastTheDayButNoMore) {
  const uint32_t substitut = Ligne(EnseignementRemplacement, 9, 1, SemainesBaseXiMrv(5, 5), {});
  // The substitute's own row stays at duration 1: FairePlace takes place and duration as
  // arguments, so room can be tried for a length the course does not have.
  for (uint32_t duree : {1u, 2u})
    FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 9, duree, cForcerNon, {}, false, false);
  try {
    FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 9, 3, cForcerNon, {}, false, false);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Le cours dépasse de la grille");
  }
}

// Course and substitute share the class at place 4 in week 5. Without forcing, the call answers by
// an exception that carries everything a caller needs to ask the user: the courses in the way, the
// place and weeks wanted, and the kind of obstacle.
TEST_F(ServiceSubstitutDirect, UnforcedRoomIsRefusedWithTheCoursesInTheWay) {
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 4, 1, SemainesBaseXiMrv(5, 5), {{Classe, FClasse}});
  try {
    FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 4, 1, cForcerNon, {}, false, false);
    ADD_FAILURE();
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    EXPECT_EQ(e.CoursGenants, std::vector<uint32_t>{FCours4});
    EXPECT_EQ(e.Emplacement, CreerPlaceEtDuree(4, 1, SemaineAB, SemainesBaseXiMrv(5, 5)));
    EXPECT_TRUE(e.ConditionsBloquantes.Contient(rasGenantsSimples));
  }
  // The refusal comes before any cancellation is written.
  EXPECT_TRUE(AnnuleePourFairePlace(FCours4).EstVide());
}

// Three kinds of course stand in the way at place 4 in week 5 and each gives way differently. The
// normal course stays and is cancelled on week 5. The substitute on weeks 5-6 loses week 5 and
// keeps week 6. The substitute on week 5 alone is left with nothing and is deleted. The course
// room is made for shares the same class and place and is not touched.
TEST_F(ServiceSubstitutDirect, ForcedRoomCancelsNormalCoursesAndTakesWeeksFromSubstitutes) {
  const uint32_t gene =
      Ligne(EnseignementRemplacement, 4, 1, SemainesBaseXiMrv(5, 6), {{Classe, FClasse}});
  const uint32_t partant =
      Ligne(EnseignementRemplacement, 4, 1, SemainesBaseXiMrv(5, 5), {{Classe, FClasse}});
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 4, 1, SemainesBaseXiMrv(5, 5), {{Classe, FClasse}});
  FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 4, 1, cForcerSemainesSaufVerrouillees, {},
                      false, false);
  EXPECT_EQ(AnnuleePourFairePlace(FCours4), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Cours().Donnees(gene).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_FALSE(Cours().ArticleExiste(partant));
  // Once what made the room goes, the update gives the week back.
  FDirect->MettreAJourAnnulationsPourFairePlace(SemainesBaseXiMrv(1, 52));
  // Updating over the whole year changes nothing while the substitute is still at the place: the
  // cancellation is justified by what stands there, not by the call that made it.
  EXPECT_EQ(AnnuleePourFairePlace(FCours4), SemainesBaseXiMrv(5, 5));
  // Week 5 is the substitute's last, so the course goes. No update is asked for here, yet the
  // cancellation disappears: taking weeks off a substitute brings the make-room cancellations up
  // to date by itself.
  FDirect->EnleverDomaineSubstitut(substitut, SemainesBaseXiMrv(5, 5), 0, cForcerNon);
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  EXPECT_TRUE(AnnuleePourFairePlace(FCours4).EstVide());
}

// Two causes overlap on the same weeks. The course is cancelled by hand on weeks 5-6 and the
// substitute takes weeks 5-7. Room is still recorded for 5-6, so that each cause can be withdrawn
// without freeing the place for the other.
TEST_F(ServiceSubstitutDirect, ACourseAlreadyCancelledAtThePlaceStaysCancelledForTheRoomMade) {
  FFacade->AnnulerCours(FCours4, SemainesBaseXiMrv(5, 6), cacManuelle, 0, {});
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 4, 1, SemainesBaseXiMrv(5, 7), {{Classe, FClasse}});
  // Weeks 5-6 are free at the place; week 7 is accepted as the replaced course's.
  FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 7), 4, 1, cForcerNon,
                      {{FCours4, SemainesBaseXiMrv(7, 7)}}, false, false);
  // Week 7 gets no make-room cancellation: it was passed as accepted, so the course was not
  // counted as being in the way there.
  EXPECT_EQ(AnnuleePourFairePlace(FCours4), SemainesBaseXiMrv(5, 6));
  // The manual cancellation taken back, the course still does not come over the substitute.
  EXPECT_TRUE(FFacade->DesannulerCours(FCours4, SemainesBaseXiMrv(5, 6), cacManuelle, 0, false));
  // With the manual cause gone, the make-room cause alone keeps weeks 5-6 cancelled, since the
  // substitute is still there.
  FDirect->MettreAJourAnnulationsPourFairePlace(SemainesBaseXiMrv(1, 52));
  EXPECT_EQ(AnnuleePourFairePlace(FCours4), SemainesBaseXiMrv(5, 6));
  // The substitute gone, the weeks are given back.
  FDirect->EnleverDomaineSubstitut(substitut, SemainesBaseXiMrv(5, 7), 0, cForcerNon);
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  EXPECT_TRUE(AnnuleePourFairePlace(FCours4).EstVide());
}

// An accepted course is set aside during the check and has to come back with all its weeks, both
// when the call succeeds and when it throws. The second call wants places 3-4: the course at 2-3
// is accepted, the one at 4 is not, so the exception leaves while a course is set aside.
TEST_F(ServiceSubstitutDirect, AcceptedCoursesComeBackWholeAlsoWhenRoomIsRefused) {
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 2, 2, SemainesBaseXiMrv(5, 5), {{Classe, FClasse}});
  // The row numbers are taken before the calls, so the check at the end is that these same rows
  // have their weeks back, not that equal rows were made anew.
  const auto relations = FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(FCours23);
  // The replaced course is accepted: nothing else is in the way.
  FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 2, 2, cForcerNon,
                      {{FCours23, SemainesBaseXiMrv(5, 5)}}, false, false);
  EXPECT_EQ(Cours().Donnees(FCours23).DomaineCours, SemainesBaseXiMrv(1, 30));
  // Places 3-4 meet the course at 4, not accepted: refused, the accepted one restored.
  EXPECT_THROW(FDirect->FairePlace(substitut, SemainesBaseXiMrv(5, 5), 3, 2, cForcerNon,
                                   {{FCours23, SemainesBaseXiMrv(5, 5)}}, false, false),
               EErreurPoseSubstitutFairePlace);
  EXPECT_EQ(Cours().Donnees(FCours23).DomaineCours, SemainesBaseXiMrv(1, 30));
  for (uint32_t relation : relations)
    EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().Donnees(relation).DomaineRelation,
              SemainesBaseXiMrv(1, 30));
}

// Two locks are taken, so the counter stands at 2. The two updates asked meanwhile, for weeks 3
// and 5, are only noted. The first release brings it to 1 and nothing runs; the second brings it
// to 0 and the noted weeks are handled.
TEST_F(ServiceSubstitutDirect, TheMakeRoomUpdateWaitsForTheLastReleaseAndRunsOnce) {
  // A make-room cancellation whose course is gone disappears at the next update.
  TypeAnnulationCours orpheline = Annulations().NouvelArticle();
  // A course with no resources at place 30, out of the way of the fixture's courses: the
  // cancellation below has no reason to exist but the course it names.
  orpheline.NumeroCours = Ligne(EnseignementNormal, 30, 1, SemainesBaseXiMrv(3, 5), {});
  orpheline.GenreCauseAnnulation = cacPourFairePlace;
  orpheline.DomaineAnnulation = SemainesBaseXiMrv(3, 5);
  const uint32_t annulation = Annulations().Creer(orpheline);
  // Deleted through TCustomXi's own operation, past the one TXiCours offers, so that the
  // cancellation stays behind and names a course that is gone.
  Cours().TCustomXi::Supprimer(orpheline.NumeroCours);
  auto& compteurs = *CompteursVerrouillagesMorvex(*FEssai.FBase);
  FFacade->VerrouillerMajAnnulationsPourFairePlace();
  FFacade->VerrouillerMajAnnulationsPourFairePlace();
  FDirect->MettreAJourAnnulationsPourFairePlace(SemainesBaseXiMrv(3, 3));
  FDirect->MettreAJourAnnulationsPourFairePlace(SemainesBaseXiMrv(5, 5));
  FFacade->DeverrouillerMajAnnulationsPourFairePlace();
  // Still there after one release: this is what shows that the update waits for the last one.
  EXPECT_TRUE(Annulations().ArticleExiste(annulation));
  FFacade->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_FALSE(Annulations().ArticleExiste(annulation));
  EXPECT_FALSE(compteurs.PourMajAnnulations().EstVerrouille());
  // The noted weeks are emptied once handled, otherwise the next release would run the same update
  // again.
  EXPECT_TRUE(compteurs.GetDomaineMajAnnulations().EstVide());
  // A release too many leaves the counter at 0.
  FFacade->DeverrouillerMajAnnulationsPourFairePlace();
  EXPECT_EQ(compteurs.PourMajAnnulations().Compteur(), 0);
}

// A substitute in the course's own place needs no forcing, because the course it replaces is
// accepted as giving way. Moved to place 4 it meets the class's other course, which is not the
// replaced one, and is refused until forced.
TEST_F(ServiceSubstitutDirect, ASubstituteStandsForTheCourseWithItsResourcesAndLink) {
  const uint32_t substitut =
      FFacade->CreerSubstitutPlace(FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 2, 2,
                                   cForcerNon, cRolePourSubstitut, false);
  // A reference into the table, read before the calls below add or change rows.
  const TypeCours& ligne = Cours().Donnees(substitut);
  EXPECT_EQ(ligne.StatutCours, EnseignementRemplacement);
  EXPECT_EQ(ligne.Etat, Pose);
  EXPECT_EQ(ligne.DomaineCours, SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, substitut), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(substitut).size(), 2u);
  // No temporary course stays.
  for (uint32_t numero : Cours()) EXPECT_LT(Cours().Donnees(numero).Ident, 4294967000u);
  // Moved onto the class's other course: refused unforced, which then is cancelled.
  EXPECT_THROW(
      FFacade->CreerSubstitutPlace(FCours23, SemainesBaseXiMrv(6, 6), SemainesBaseXiMrv(6, 6), 4, 1,
                                   cForcerNon, cRolePourSubstitut, false),
      EErreurPoseSubstitutFairePlace);
  const uint32_t deplace =
      FFacade->CreerSubstitutPlace(FCours23, SemainesBaseXiMrv(6, 6), SemainesBaseXiMrv(6, 6), 4, 1,
                                   cForcerSemainesSaufVerrouillees, cRolePourSubstitut, false);
  EXPECT_NE(deplace, 0u);
  // Forcing cancels the course that refused the first try, on week 6 alone.
  EXPECT_EQ(AnnuleePourFairePlace(FCours4), SemainesBaseXiMrv(6, 6));
}

// The memo covers weeks 4-6 of the replaced course. A substitute made as a supervised study
// receives a copy cut to its single week, while an ordinary substitute receives none. Nothing but
// the role differs between the two cases, apart from the week.
TEST_F(ServiceSubstitutDirect, ASupervisedStudyKeepsTheMemosOfItsCourseOnItsWeeks) {
  MemoDeCours(FCours23, "Rendre le devoir", SemainesBaseXiMrv(4, 6));
  auto& memos = FEssai.Table<TXiMemoCours>();
  const struct {
    TypeRoleSubstitut Role;
    size_t Memos;
  } cas[] = {{cRolePourPermanence, 1}, {cRolePourSubstitut, 0}};
  // Each case has its own week, 5 then 6, both under the memo, so the second substitute does not
  // meet the first at the same place.
  int32_t semaine = 5;
  for (const auto& c : cas) {
    const TypeDomaine semaines = SemainesBaseXiMrv(semaine, semaine);
    ++semaine;
    const uint32_t substitut =
        FFacade->CreerSubstitutPlace(FCours23, semaines, semaines, 2, 2, cForcerNon, c.Role, false);
    const std::vector<uint32_t> siens = memos.MemosDeCours(substitut);
    ASSERT_EQ(siens.size(), c.Memos) << "role " << c.Role;
    // With no memo expected and none found there is nothing to read, and siens[0] would be out of
    // range.
    if (siens.empty()) continue;
    EXPECT_EQ(memos.Donnees(siens[0]).Libelle, "Rendre le devoir");
    EXPECT_EQ(memos.Donnees(siens[0]).Domaine, semaines);
  }
}

// Four ways to ask for an impossible substitute of a course on weeks 1-30: no duration, a place
// outside the grid, no weeks to hold it on, and weeks 29-31, of which 31 is not a week of the
// course. The first three share a message; the last has its own.
TEST_F(ServiceSubstitutDirect, ACreationRefusesWhatNoSubstituteMayBe) {
  const struct {
    uint32_t Place, Duree;
    TypeDomaine Annule, Substitue;
    TypeRoleSubstitut Role;
    std::string Message;
  } cas[] = {
      {2, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), cRolePourSubstitut,
       "Erreur Substituts : Création de substitut impossible"},
      {50, 1, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), cRolePourSubstitut,
       "Erreur Substituts : Création de substitut impossible"},
      {2, 1, SemainesBaseXiMrv(5, 5), TypeDomaine(), cRolePourSubstitut,
       "Erreur Substituts : Création de substitut impossible"},
      {2, 1, SemainesBaseXiMrv(29, 31), SemainesBaseXiMrv(29, 31), cRolePourSubstitut,
       "Erreur Substituts : substitué sur domaine dépassant le domaine normal"},
  };
  for (const auto& c : cas) {
    try {
      FFacade->CreerSubstitutPlace(FCours23, c.Annule, c.Substitue, c.Place, c.Duree, cForcerNon,
                                   c.Role, false);
      ADD_FAILURE() << c.Message;
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

// Taking week 5 from a substitute on 5-6 answers week 5 and leaves week 6. Asking then for weeks
// 1-52 takes the remaining week: the answer is empty and the row is gone, so its number must not
// be used after such a call.
TEST_F(ServiceSubstitutDirect, ASubstituteLeftWithoutWeeksIsDeleted) {
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 30, 1, SemainesBaseXiMrv(5, 6), {{Professeur, FAutreProf}});
  EXPECT_EQ(FDirect->EnleverDomaineSubstitut(substitut, SemainesBaseXiMrv(5, 5), 0, cForcerNon),
            SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_TRUE(FDirect->EnleverDomaineSubstitut(substitut, SemainesBaseXiMrv(1, 52), 0, cForcerNon)
                  .EstVide());
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  try {
    // A normal course is turned away: its weeks are given up by cancelling, not by shortening the
    // row.
    FDirect->EnleverDomaineSubstitut(FCours4, SemainesBaseXiMrv(5, 5), 0, cForcerNon);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Seulement accepté sur substitut");
  }
}

// Weeks 1-4 are locked. The output weeks are those a call newly cancelled, so they shrink for two
// reasons, the lock and what was cancelled before. Asked for 3-5, the unforced call gives 5; the
// forced one then gives 3-4, since 5 is already done; a repeat gives none.
TEST_F(ServiceSubstitutDirect, LockedWeeksAreLeftAloneUnlessForced) {
  VerrouillerSemaines(SemainesBaseXiMrv(1, 4));
  TypeDomaine annule;
  std::vector<uint32_t> crees;
  FDirect->AnnulerCours(FCours4, SemainesBaseXiMrv(3, 4), cacAbsence, 0, {}, annule, crees);
  EXPECT_TRUE(annule.EstVide());
  // Not even an empty cancellation row is written when all the weeks asked for are locked.
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FCours4).empty());
  FDirect->AnnulerCours(FCours4, SemainesBaseXiMrv(3, 5), cacManuelle, 0, {}, annule, crees);
  EXPECT_EQ(annule, SemainesBaseXiMrv(5, 5));
  FDirect->AnnulerCours(FCours4, SemainesBaseXiMrv(3, 5), cacManuelle, 0,
                        {cForcerSemainesVerrouillees}, annule, crees);
  EXPECT_EQ(annule, SemainesBaseXiMrv(3, 4));
  // Cancelled twice: no week added the second time.
  FDirect->AnnulerCours(FCours4, SemainesBaseXiMrv(3, 5), cacManuelle, 0,
                        {cForcerSemainesVerrouillees}, annule, crees);
  EXPECT_TRUE(annule.EstVide());
  // Neither week 6 nor week 7 is locked, so the substitute can lose them all, and the answer is
  // empty as it is for a substitute left without weeks.
  EXPECT_TRUE(FFacade->EnleverDomaineSubstitutSaufVerrouille(
      Ligne(EnseignementRemplacement, 30, 1, SemainesBaseXiMrv(6, 7), {}), SemainesBaseXiMrv(6, 7),
      0));
}

// A make-room cancellation follows from what stands at the place, so asking to restore it is
// refused by its cause, even though this course has no such cancellation. A manual one is cut week
// by week: 5 taken back from 5-6 leaves 6.
TEST_F(ServiceSubstitutDirect, MakeRoomCancellationsAreNotRestoredByHand) {
  try {
    FFacade->DesannulerCours(FCours4, SemainesBaseXiMrv(5, 5), cacPourFairePlace, 0, false);
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Annulations pour faire place non forçables à désannuler");
  }
  FFacade->AnnulerCours(FCours4, SemainesBaseXiMrv(5, 6), cacManuelle, 0, {});
  EXPECT_TRUE(FFacade->DesannulerCours(FCours4, SemainesBaseXiMrv(5, 5), cacManuelle, 0, false));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours4, cacManuelle, 0),
            SemainesBaseXiMrv(6, 6));
  try {
    // No course has this number; the refusal is checked by its message because both failures here
    // have the same exception type.
    FFacade->AnnulerCours(987, SemainesBaseXiMrv(5, 5), cacManuelle, 0, {});
    ADD_FAILURE();
  } catch (const EArgumentInvalide& e) {
    EXPECT_EQ(e.Message(), "Le cours est invalide");
  }
}

// The course holds places 20-23 and in week 5 a substitute covers 21-22. That leaves two free
// runs, place 20 and place 23, each one place long. On equal lengths the first wins, so the
// complement is at 20 with duration 1.
TEST_F(ServiceSubstitutDirect, AComplementarySubstituteCoversTheFirstLongestFreeRun) {
  const uint32_t long4 =
      Ligne(EnseignementNormal, 20, 4, SemainesBaseXiMrv(1, 30), {{Professeur, FProf}});
  const uint32_t couvrant =
      Ligne(EnseignementRemplacement, 21, 2, SemainesBaseXiMrv(5, 5), {{Professeur, FAutreProf}});
  TypeRelationCoursSubstitut lien = Liens().NouvelArticle();
  lien.NumeroCoursNormal = long4;
  lien.NumeroCoursSubstitut = couvrant;
  lien.Domaine = SemainesBaseXiMrv(5, 5);
  // The link is what makes the row at 21-22 count as covering this course. In week 8 there is no
  // link, so the complement takes all four places.
  Liens().Creer(lien);
  const uint32_t complement = FFacade->CreerSubstitutComplementaire(long4, 5, cForcerNon);
  EXPECT_EQ(Cours().Donnees(complement).Place, 20u);
  EXPECT_EQ(Cours().Donnees(complement).Duree, 1u);
  // Another week: nothing covered, the whole course.
  const uint32_t entier = FFacade->CreerSubstitutComplementaire(long4, 8, cForcerNon);
  EXPECT_EQ(Cours().Donnees(entier).Place, 20u);
  EXPECT_EQ(Cours().Donnees(entier).Duree, 4u);
}

// Place 4 is held by the class's course. With no course named as replaced, the trial finds it in
// the way; naming it with week 5 sets it aside and the place becomes possible. Both trials leave
// no cancellation behind.
TEST_F(ServiceSubstitutDirect, APlaceabilityTrialKeepsNothing) {
  const uint32_t tmp =
      FFacade->CreerSubstitutTmp(FCours4, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 1);
  EXPECT_FALSE(FFacade->SubstitutTmpEstPlacable(tmp, 4, 0, TypeDomaine()));
  EXPECT_TRUE(FFacade->SubstitutTmpEstPlacable(tmp, 4, FCours4, SemainesBaseXiMrv(5, 5)));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FCours4).empty());
  // A trial takes a temporary course as its first argument: an existing ordinary course and an
  // unknown number are refused alike.
  EXPECT_THROW(FFacade->SubstitutTmpEstPlacable(FCours4, 4, 0, TypeDomaine()), EArgumentInvalide);
  EXPECT_THROW(FFacade->SubstitutTmpEstPlacable(9999, 4, 0, TypeDomaine()), EArgumentInvalide);
  FFacade->LibererSubstitutTmp(tmp);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Refuses the creation of courses as a peer's server would; the rest goes to the table's own
// stored form.
class TRefusCreationCours : public TObjetInterfacable, public virtual IPersistanceXi {
  CALVANE_CLASSE(TRefusCreationCours, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersistanceXi)

 public:
  // Shares ownership of the table's own stored form, so it lives as long as this object does,
  // whatever the table is given in the meantime.
  explicit TRefusCreationCours(TRef<IPersistanceXi> AStockee) : FStockee(std::move(AStockee)) {}
  // Throws before anything is stored, so a refused creation leaves no row for the caller to clean
  // up.
  uint32_t Creer(const void*) override { throw EArgumentInvalide("Création refusée"); }
  // Changes and deletions are passed on unaltered: with the creation refused, the service still
  // has to be able to undo the room it had made.
  bool Modifier(uint32_t ANumero, const void* AArticle) override {
    return FStockee->Modifier(ANumero, AArticle);
  }
  bool Supprimer(uint32_t ANumero) override { return FStockee->Supprimer(ANumero); }
  void GetNom(std::string& ANom) override { FStockee->GetNom(ANom); }

 private:
  TRef<IPersistanceXi> FStockee;
};

// The temporary course is a draft: placing it makes a new course with the draft's duration, fields
// and resources, linked to the course it stands for.
TEST_F(ServiceSubstitutDirect, ATemporarySubstituteIsPlacedAsANewCourseStandingForItsReference) {
  const uint32_t tmp =
      FFacade->CreerSubstitutTmp(FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 2);
  TypeCours article = Cours().Donnees(tmp);
  // Set on the draft and not on the reference course, so finding it on the placed course shows
  // that the fields come from the draft.
  article.CoEnseignement = true;
  article.NumeroModalite = Cours().Donnees(FCours23).NumeroModalite;
  // Written with TCustomXi's own operation directly on the temporary row.
  Cours().TCustomXi::Modifier(tmp, &article);
  // Passed by reference, so the service may change it; here it must come back naming the same
  // course.
  uint32_t reference = FCours23;
  const uint32_t place =
      FFacade->PoserSubstitutTmp(tmp, reference, SemainesBaseXiMrv(5, 5), 2, false, cForcerNon, {});
  ASSERT_NE(place, 0u);
  EXPECT_EQ(reference, FCours23);
  const TypeCours& pose = Cours().Donnees(place);
  EXPECT_EQ(pose.Etat, Pose);
  EXPECT_EQ(pose.Place, 2u);
  EXPECT_EQ(pose.DomaineCours, SemainesBaseXiMrv(5, 5));
  EXPECT_TRUE(pose.CoEnseignement);
  EXPECT_EQ(pose.NumeroModalite, article.NumeroModalite);
  EXPECT_LT(pose.Ident, 4294967000u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, place), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(place).size(), 2u);
  // The caller's temporary course stays; the one built from the records is gone.
  EXPECT_TRUE(Cours().ArticleExiste(tmp));
  // Counts the rows whose Ident lies in the temporary range. One is expected, the draft above; a
  // second would be a working copy the service forgot.
  int32_t temporaires = 0;
  for (uint32_t numero : Cours()) temporaires += Cours().Donnees(numero).Ident > 4294967000u;
  EXPECT_EQ(temporaires, 1);
  FFacade->LibererSubstitutTmp(tmp);
}

// The failure comes late: room is made first, by cancelling the class's course at place 4 for week
// 5, and the creation is refused afterwards. The whole step has to be undone, and the answer is 0
// rather than an exception.
TEST_F(ServiceSubstitutDirect, ARefusedCreationUndoesTheRoomMadeAndAnswersZero) {
  const uint32_t tmp =
      FFacade->CreerSubstitutTmp(FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 1);
  // The table's own delegate is kept to be wrapped by the refusing one and to be put back
  // afterwards.
  const TRef<IPersistanceXi> stockee = Cours().GetDelegueModifications();
  Cours().SetDelegueModifications(Creer<TRefusCreationCours>(stockee));
  uint32_t reference = FCours23;
  const uint32_t place = FFacade->PoserSubstitutTmp(tmp, reference, SemainesBaseXiMrv(5, 5), 4,
                                                    false, cForcerSemainesSaufVerrouillees, {});
  // Put back before the checks, so that the release of the temporary course at the end runs on the
  // table's normal path.
  Cours().SetDelegueModifications(stockee);
  EXPECT_EQ(place, 0u);
  // The class's course at place 4 is not left cancelled for a course that does not exist.
  EXPECT_TRUE(AnnuleePourFairePlace(FCours4).EstVide());
  // The update of the make-room cancellations is locked during a placement; the failure must not
  // leave that lock on, or later updates would be noted and not run.
  EXPECT_FALSE(CompteursVerrouillagesMorvex(*FEssai.FBase)->PourMajAnnulations().EstVerrouille());
  FFacade->LibererSubstitutTmp(tmp);
}

// Weeks 1-4 are locked and forcing is off. The three drafts differ in one respect each: no
// resources, a locked week, and nothing wrong. The last one is then refused for its arguments
// alone: no replaced weeks, locked replaced weeks, place 50, week 31 outside the course's 1-30,
// and an unknown reference.
TEST_F(ServiceSubstitutDirect, ATemporarySubstituteIsRefusedWhatItMayNotBePlacedWith) {
  VerrouillerSemaines(SemainesBaseXiMrv(1, 4));
  const uint32_t sansRessource =
      FFacade->CreerSubstitutTmp(0, TypeDomaine(), SemainesBaseXiMrv(6, 6), 1);
  const uint32_t verrouille =
      FFacade->CreerSubstitutTmp(FCours4, SemainesBaseXiMrv(4, 4), SemainesBaseXiMrv(4, 4), 1);
  const uint32_t normal =
      FFacade->CreerSubstitutTmp(FCours4, SemainesBaseXiMrv(6, 6), SemainesBaseXiMrv(6, 6), 1);
  const struct {
    uint32_t Tmp, Reference, Place;
    TypeDomaine Remplace;
    std::string Message;
  } cas[] = {
      {normal, FCours4, 4, TypeDomaine(),
       "Un substitut non exceptionnel doit avoir un domaine de remplacement non vide"},
      {normal, FCours4, 4, SemainesBaseXiMrv(2, 3),
       "Le domaine de remplacement est verrouillé, il faut forcer"},
      {verrouille, FCours4, 4, SemainesBaseXiMrv(4, 4),
       "Le domaine de remplacement est verrouillé, il faut forcer"},
      {verrouille, 0, 4, TypeDomaine(),
       "Un substitut ne peut être placé sur une semaine verrouillée"},
      {normal, FCours4, 50, SemainesBaseXiMrv(6, 6), "Placement substitut sur place invalide"},
      {sansRessource, 0, 4, TypeDomaine(), "Le cours a des semaines sans ressource"},
      {normal, FCours4, 4, SemainesBaseXiMrv(31, 31),
       "On ne peut substituer un cours normal en dehors de son domaine cours"},
      {normal, 9999, 4, SemainesBaseXiMrv(6, 6), "Cours réf inexistant: 9999"},
  };
  for (const auto& c : cas) {
    // A fresh variable for each case, since the argument is taken by reference and the table of
    // cases is constant.
    uint32_t reference = c.Reference;
    try {
      FFacade->PoserSubstitutTmp(c.Tmp, reference, c.Remplace, c.Place, false, cForcerNon, {});
      ADD_FAILURE() << c.Message;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  for (uint32_t tmp : {sansRessource, verrouille, normal}) FFacade->LibererSubstitutTmp(tmp);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Adds a way to make substitutes that are alike in place, length and teacher, and differ by their
// weeks and the course they stand for. Such rows are what the compaction may merge, so these tests
// control merging by changing a single thing at a time.
class CompactageSubstituts : public ServiceSubstitutDirect {
 protected:
  // A substitute of the normal course (0: exceptional) on the weeks, at place 30 with the
  // replacing teacher.
  uint32_t Substitut(uint32_t ANormal, const TypeDomaine& ASemaines,
                     TypeStatutCours AStatut = EnseignementRemplacement) {
    const uint32_t numero = Ligne(AStatut, 30, 1, ASemaines, {{Professeur, FAutreProf}});
    // Without a link the substitute stands for no course, which is what makes it exceptional.
    if (ANormal != 0) Lier(ANormal, numero, ASemaines);
    return numero;
  }
};

// The substitute holds weeks 5-6 and becomes a supervised study on week 5. A row has one status
// for all its weeks, so it has to split: the number asked for takes week 5 with the new status,
// and a new replacement keeps week 6. Once the status is set back, the two are alike again and
// merge.
TEST_F(CompactageSubstituts, APermanenceOnPartOfTheWeeksSplitsAndSettingItBackMerges) {
  const uint32_t substitut = Substitut(0, SemainesBaseXiMrv(5, 6));
  FFacade->MettreSubstitutEnPermanence(substitut, SemainesBaseXiMrv(5, 5));
  ASSERT_TRUE(Cours().ArticleExiste(substitut));
  EXPECT_EQ(Cours().Donnees(substitut).StatutCours, EnseignementPermanence);
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(5, 5));
  const std::vector<uint32_t> remplacements =
      Cours().NumerosCoursDeStatut(EnseignementRemplacement);
  ASSERT_EQ(remplacements.size(), 1u);
  EXPECT_EQ(Cours().Donnees(remplacements[0]).DomaineCours, SemainesBaseXiMrv(6, 6));
  // The part split off has its own copy of the teacher's row.
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(remplacements[0]).size(), 1u);
  FFacade->EnleverPermanence(substitut, SemainesBaseXiMrv(5, 5));
  EXPECT_TRUE(Cours().NumerosCoursDeStatut(EnseignementPermanence).empty());
  // Looked up again by status, because the test does not fix which of the two numbers survives the
  // merge.
  const std::vector<uint32_t> fusionnes = Cours().NumerosCoursDeStatut(EnseignementRemplacement);
  ASSERT_EQ(fusionnes.size(), 1u);
  EXPECT_EQ(Cours().Donnees(fusionnes[0]).DomaineCours, SemainesBaseXiMrv(5, 6));
}

// A memo on both weeks is divided with the substitute: each part ends up with the text on its own
// week and none on the other's.
TEST_F(CompactageSubstituts, ASplitPartTakesTheMemosOfItsWeeks) {
  const uint32_t substitut = Substitut(FCours23, SemainesBaseXiMrv(5, 6));
  MemoDeCours(substitut, "Apporter le compas", SemainesBaseXiMrv(5, 6));
  auto& memos = FEssai.Table<TXiMemoCours>();
  const uint32_t partie =
      FDirect->FractionnerSubstitutNumero(substitut, SemainesBaseXiMrv(6, 6), 0);
  for (const auto& [cours, semaines] :
       {std::pair{substitut, SemainesBaseXiMrv(5, 5)}, std::pair{partie, SemainesBaseXiMrv(6, 6)}}) {
    // The weeks are gathered over all the memos of the course, so the check holds whether a part
    // has one memo row or several.
    TypeDomaine couvertes;
    for (uint32_t numero : memos.MemosDeCours(cours)) {
      EXPECT_EQ(memos.Donnees(numero).Libelle, "Apporter le compas");
      couvertes = couvertes + memos.Donnees(numero).Domaine;
    }
    EXPECT_EQ(couvertes, semaines) << "course " << cours;
  }
}

// From a substitute on weeks 5-6, taking 5-6 would leave the original empty, and taking 6-7 asks
// for a week it does not hold. Both are refused. Taking 6 leaves 5 on the original and 6 on the
// new part, and the link to the normal course is divided the same way.
TEST_F(CompactageSubstituts, ASplitMustLeaveWeeksOnBothSides) {
  const uint32_t substitut = Substitut(FCours23, SemainesBaseXiMrv(5, 6));
  for (const TypeDomaine& semaines : {SemainesBaseXiMrv(5, 6), SemainesBaseXiMrv(6, 7)}) {
    try {
      FDirect->FractionnerSubstitutNumero(substitut, semaines, 0);
      ADD_FAILURE();
    } catch (const EArgumentInvalide& e) {
      EXPECT_EQ(e.Message(), "Fractionnement substitut: mauvais domaine");
    }
  }
  const uint32_t partie =
      FDirect->FractionnerSubstitutNumero(substitut, SemainesBaseXiMrv(6, 6), 0);
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Cours().Donnees(partie).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, substitut), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, partie), SemainesBaseXiMrv(6, 6));
}

// The weeks a substitute gives up take with them its homework entries (detached, they keep the
// lesson they were written for), its memos and its tag links; the other weeks keep theirs.
TEST_F(CompactageSubstituts, NarrowingASubstituteLeavesTheDroppedWeeksEntriesMemosAndTags) {
  // The homework and tag services are created for this test because the weeks given up are passed
  // on to them; the memo service comes with MemoDeCours below.
  TServiceInvocable::CreerService<TServiceCahierDeTexte>(FListe, *FStock.Ruz, *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
  const uint32_t substitut = Substitut(FCours23, SemainesBaseXiMrv(5, 7));
  MemoDeCours(substitut, "Rendre le devoir", SemainesBaseXiMrv(5, 7));
  auto& cahiers = FEssai.Table<TXiCahierDeTexte>();
  // A homework entry of the substitute on a single week.
  const auto cahier = [&](int32_t ASemaine) {
    TypeCahierDeTexte ligne = cahiers.NouvelArticle();
    ligne.NumeroCours = substitut;
    ligne.Domaine = SemainesBaseXiMrv(ASemaine, ASemaine);
    return cahiers.Creer(ligne);
  };
  // One entry on a week that stays and one on the week about to be dropped, so the same call shows
  // both outcomes.
  const uint32_t garde = cahier(5), quitte = cahier(7);
  TypeEtiquetteCours etiquette = FEssai.Table<TXiEtiquetteCours>().NouvelArticle();
  etiquette.Raison = "Sortie";
  const uint32_t raison = FEssai.Table<TXiEtiquetteCours>().Creer(etiquette);
  auto& etiquettes = FEssai.Table<TXiRelationCoursEtiquette>();
  // Tags carry a week number, not a set of weeks, hence one row for week 5 and another for week 7.
  for (uint32_t semaine : {5u, 7u}) {
    TypeRelationCoursEtiquette tag = etiquettes.NouvelArticle();
    tag.NumeroCours = substitut;
    tag.NumeroEtiquetteCours = raison;
    tag.Semaine = semaine;
    etiquettes.Creer(tag);
  }

  // The substitute goes from weeks 5-7 to 5-6, so week 7 is the dropped one in all the checks that
  // follow.
  FDirect->ModifierDomaineSubstitut(substitut, SemainesBaseXiMrv(5, 6));

  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(5, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, substitut), SemainesBaseXiMrv(5, 6));
  auto& memos = FEssai.Table<TXiMemoCours>();
  TypeDomaine couvertes;
  for (uint32_t memo : memos.MemosDeCours(substitut))
    couvertes = couvertes + memos.Donnees(memo).Domaine;
  EXPECT_EQ(couvertes, SemainesBaseXiMrv(5, 6)) << couvertes.ToString();
  EXPECT_EQ(cahiers.Donnees(garde).NumeroCours, substitut);
  // The entry is not deleted: its course number becomes 0, and it is given a detachment number,
  // checked next, which takes over as its attachment.
  EXPECT_EQ(cahiers.Donnees(quitte).NumeroCours, 0u);
  EXPECT_NE(cahiers.Donnees(quitte).NumeroDetachementCDT, 0u);
  EXPECT_EQ(etiquettes.EtiquetteDeCoursEtSemaine(substitut, 5), raison);
  // 0 means that there is no tag link on that week.
  EXPECT_EQ(etiquettes.RelationDeCoursEtSemaine(substitut, 7), 0u);
}

// A history course stands for its normal course: on the weeks it gives up, its own substitutes
// and cancellations go too, and keep the weeks it still holds.
TEST_F(CompactageSubstituts, NarrowingAHistoryCourseTakesItsSubstitutesAndCancellationsOff) {
  TServiceInvocable::CreerService<TServiceRelationCoursSubstitut>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
  TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(FListe, *FStock.Ruz,
                                                                  *FEssai.FBase);
  // The link service reaches the tag service through the base, as the server's does.
  TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
  // Takes the services off the base again when the test ends, including when a fatal check returns
  // early, so the base does not go on pointing at the list while the fixture is taken down.
  struct TSansServices {
    TBaseXi& Base;
    ~TSansServices() { TSetupBaseXi::SetServices(Base, nullptr); }
  } sansServices{*FEssai.FBase};
  const uint32_t historique =
      Ligne(EnseignementHistorique, 2, 2, SemainesBaseXiMrv(5, 7), {{Professeur, FProf}});
  Lier(FCours23, historique, SemainesBaseXiMrv(5, 7));
  // Builds a chain of two links: the normal course is replaced by the history course on 5-7, and
  // the history course by this substitute on 6-7.
  const uint32_t remplacant = Substitut(historique, SemainesBaseXiMrv(6, 7));
  TypeAnnulationCours annulation = Annulations().NouvelArticle();
  annulation.NumeroCours = historique;
  annulation.GenreCauseAnnulation = cacManuelle;
  annulation.DomaineAnnulation = SemainesBaseXiMrv(6, 7);
  Annulations().Creer(annulation);

  // Narrowing to 5-6 drops week 7. The substitute and the cancellation, both on 6-7, are each cut
  // to week 6, which is where they overlap the weeks still held.
  FDirect->ModifierDomaineSubstitut(historique, SemainesBaseXiMrv(5, 6));

  EXPECT_EQ(Cours().Donnees(historique).DomaineCours, SemainesBaseXiMrv(5, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, historique), SemainesBaseXiMrv(5, 6));
  ASSERT_TRUE(Cours().ArticleExiste(remplacant));
  EXPECT_EQ(Cours().Donnees(remplacant).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(historique, remplacant), SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(historique, cacManuelle, 0),
            SemainesBaseXiMrv(6, 6));
}

// Two substitutes of one course on weeks 3 and 4, alike in all else, become one on 3-4. The number
// handed to the compaction is the one that survives; the other row is deleted and its weeks go
// into the course, the link and the resource row.
TEST_F(CompactageSubstituts, IdenticalSubstitutesOfOneCourseMergeAndOthersStayApart) {
  const uint32_t semaine3 = Substitut(FCours23, SemainesBaseXiMrv(3, 3));
  const uint32_t semaine4 = Substitut(FCours23, SemainesBaseXiMrv(4, 4));
  // Another subject, or linked to two normal courses: left alone.
  const uint32_t autreMatiere = Substitut(FCours23, SemainesBaseXiMrv(7, 7));
  // A different subject is enough to keep this row out of the merge.
  TypeCours ligne = Cours().Donnees(autreMatiere);
  ligne.NumeroMatiere = FEssai.NouvelleMatiere("Histoire");
  Cours().Modifier(autreMatiere, ligne);
  const uint32_t deuxNormaux = Substitut(FCours23, SemainesBaseXiMrv(8, 8));
  Lier(FCours4, deuxNormaux, SemainesBaseXiMrv(8, 8));
  FDirect->CompacterSubstitut(semaine3);
  EXPECT_FALSE(Cours().ArticleExiste(semaine4));
  EXPECT_EQ(Cours().Donnees(semaine3).DomaineCours, SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, semaine3), SemainesBaseXiMrv(3, 4));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>()
                .Donnees(FEssai.Table<TXiRelationCoursRessource>().NumerosDeCours(semaine3)[0])
                .DomaineRelation,
            SemainesBaseXiMrv(3, 4));
  EXPECT_TRUE(Cours().ArticleExiste(autreMatiere));
  // Started from the row linked to two normal courses, the compaction leaves it as it is: merging
  // could not say which course the added weeks stand for.
  FDirect->CompacterSubstitut(deuxNormaux);
  EXPECT_EQ(Cours().Donnees(deuxNormaux).DomaineCours, SemainesBaseXiMrv(8, 8));
}

// The compaction is asked for through the course service, with a list that says what to compact.
// Each case makes a fresh pair of mergeable substitutes and looks whether exactly one is left. A
// list of normal courses reaches the substitutes only when some normal courses were merged.
TEST_F(CompactageSubstituts, TheCourseCompactionAlsoCompactsTheSubstitutesItIsAskedFor) {
  const TRef<IServiceCoursDirect> cours = FListe.GetProxyParInterface<IServiceCoursDirect>();
  // Two pieces of one normal course on weeks 10-14 and 15-19, alike but for their weeks.
  const auto jumeaux = [&] {
    uint32_t pieces[2] = {};
    for (int32_t i = 0; i < 2; ++i) {
      // For i = 0 the weeks are 10-14 and for i = 1 they are 15-19, so once merged the course
      // covers 10-19, the value checked at the end of the loop.
      pieces[i] = Ligne(EnseignementNormal, 40, 1, SemainesBaseXiMrv(10 + 5 * i, 14 + 5 * i),
                        {{Classe, FClasse}});
      TypeCours ligne = Cours().Donnees(pieces[i]);
      // The same course identifier and automatic alternation on both rows mark them as two pieces
      // of one course, which the normal compaction may join.
      ligne.IdentifiantCours = 777;
      ligne.AlternanceAutomatique = true;
      Cours().Modifier(pieces[i], ligne);
    }
    // The first piece's number is the one looked up after the merge.
    return pieces[0];
  };
  const struct {
    const char* Cas;
    bool AvecJumeaux;
    // 0 stands for the first substitute.
    std::vector<uint32_t> Liste;
    bool Fusionnes;
  } cas[] = {
      {"the substitute itself", false, {0}, true},
      {"everything", false, {0, 0}, true},
      {"every normal course, none merged", false, {}, false},
      {"every normal course, twins merged", true, {}, true},
  };
  int32_t semaine = 1;
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    // A subject of their own: the pairs of the other cases never merge with them.
    const uint32_t matiere = FEssai.NouvelleMatiere(c.Cas);
    uint32_t paire[2] = {};
    for (uint32_t& substitut : paire) {
      // Weeks run on from case to case: 1-2, 3-4, 5-6, then 7-8.
      substitut = Substitut(FCours23, SemainesBaseXiMrv(semaine, semaine));
      ++semaine;
      TypeCours ligne = Cours().Donnees(substitut);
      ligne.NumeroMatiere = matiere;
      Cours().Modifier(substitut, ligne);
    }
    const uint32_t piece = c.AvecJumeaux ? jumeaux() : 0;
    std::vector<uint32_t> liste = c.Liste;
    // A list of one element is filled in with the real number, unknown when the table of cases was
    // written. The two-element list {0, 0} is passed as it stands, and the empty one becomes {0}:
    // the two forms ask for different things.
    if (liste.size() == 1) liste[0] = paire[0];
    if (liste.empty()) liste = {0};
    cours->VerrouillerCompactage(0, liste, 0);
    // The two answers differ when exactly one row of the pair is left, that is, when they merged.
    // Which one survives is not fixed.
    EXPECT_EQ(Cours().ArticleExiste(paire[0]) != Cours().ArticleExiste(paire[1]), c.Fusionnes);
    if (c.AvecJumeaux) EXPECT_EQ(Cours().Donnees(piece).DomaineCours, SemainesBaseXiMrv(10, 19));
  }
}

// The counter is raised by hand, as a longer operation would do, and the compaction of one
// substitute then does nothing. Lowered again, the general compaction merges the pair. The
// increments must balance, or compaction would stay off.
TEST_F(CompactageSubstituts, NothingMergesWhileTheCompactionIsLocked) {
  const uint32_t semaine3 = Substitut(FCours23, SemainesBaseXiMrv(3, 3));
  const uint32_t semaine4 = Substitut(FCours23, SemainesBaseXiMrv(4, 4));
  CompteursVerrouillagesMorvex(*FEssai.FBase)->PourCompactageCours().IncCompteur(1, 0);
  FDirect->CompacterSubstitut(semaine3);
  EXPECT_TRUE(Cours().ArticleExiste(semaine4));
  CompteursVerrouillagesMorvex(*FEssai.FBase)->PourCompactageCours().IncCompteur(-1, 0);
  FDirect->CompacterTousSubstituts(true);
  // Unequal means that one of the two rows is left, whichever it is.
  EXPECT_NE(Cours().ArticleExiste(semaine3), Cours().ArticleExiste(semaine4));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Changing the teacher of a normal course for week 5 leaves the course alone and makes a
// substitute with the new teacher, the same class and a link. The duration passed is 0, and the
// substitute gets the course's own, 2.
TEST_F(ServiceSubstitutDirect, AReplacedTeacherGivesASubstituteWithTheOtherTeacher) {
  const uint32_t substitut = FFacade->ModifierRessourceSubstitut(
      FCours23, Professeur, FProf, FAutreProf, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5),
      2, 0, cForcerNon, {});
  ASSERT_NE(substitut, 0u);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(substitut, Professeur, SemainesBaseXiMrv(5, 5)).Items(),
      std::vector<uint32_t>{FAutreProf});
  EXPECT_EQ(relations.RessourcesDeCoursDeGenre(substitut, Classe, SemainesBaseXiMrv(5, 5)).Items(),
            std::vector<uint32_t>{FClasse});
  EXPECT_EQ(Cours().Donnees(substitut).Duree, 2u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, substitut), SemainesBaseXiMrv(5, 5));
  try {
    // Old resource 0 with a new one asks for an addition. The class is already in the course, so
    // the call is refused for week 6.
    FFacade->ModifierRessourceSubstitut(FCours23, Classe, 0, FClasse, 0, SemainesBaseXiMrv(6, 6),
                                        SemainesBaseXiMrv(6, 6), 2, 0, cForcerNon, {});
    ADD_FAILURE();
  } catch (const EOperationNonApplicable& e) {
    EXPECT_EQ(e.Message(), "Ressource déjà dans le cours");
  }
  // Nothing of the refused one stays.
  int32_t substituts = 0;
  for (uint32_t numero : Cours())
    substituts += EstStatutSubstitut(Cours().Donnees(numero).StatutCours);
  EXPECT_EQ(substituts, 1);
}

TEST_F(ServiceSubstitutDirect,
       AResourceAwayAtThePlaceLeavesTheSubstituteOrRefusesItWhenItIsTheNewOne) {
  // Both teachers and the class at place 6; the first teacher is away there in week 5.
  const uint32_t coTaught =
      Normal(6, 1, {{Professeur, FProf}, {Professeur, FAutreProf}, {Classe, FClasse}});
  // The same absence matters differently in the two halves: a resource already in the course that
  // is away is silently left out, while one being brought in is a reason to refuse.
  AbsenceProfesseur(6, 6, 5);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  // The other teacher taken off: the absent one leaves the substitute on the week too.
  const uint32_t sansProfesseur = FFacade->ModifierRessourceSubstitut(
      coTaught, Professeur, FAutreProf, 0, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 6,
      0, cForcerNon, {});
  // Both teachers are gone from the substitute: FAutreProf because the call removes them, FProf
  // because they are away at place 6 in week 5. The class remains, so the substitute still has a
  // resource.
  ASSERT_NE(sansProfesseur, 0u);
  EXPECT_TRUE(
      relations.RessourcesDeCoursDeGenre(sansProfesseur, Professeur, SemainesBaseXiMrv(5, 5))
          .Items()
          .empty());
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(sansProfesseur, Classe, SemainesBaseXiMrv(5, 5)).Items(),
      std::vector<uint32_t>{FClasse});
  // The absent teacher brought in as the new one: refused, nothing made.
  const uint32_t seul = Normal(7, 1, {{Professeur, FAutreProf}, {Classe, FClasse}});
  // Place 7 in week 6, so the absence does not touch the first half's place or week.
  AbsenceProfesseur(7, 7, 6);
  try {
    FFacade->ModifierRessourceSubstitut(seul, Professeur, FAutreProf, FProf, 0,
                                        SemainesBaseXiMrv(6, 6), SemainesBaseXiMrv(6, 6), 7, 0,
                                        cForcerNon, {});
    ADD_FAILURE();
  } catch (const EErreurPoseSubstitutFairePlace& e) {
    // The absence is the sole obstacle reported; the class and the place raise none.
    EXPECT_EQ(e.ConditionsBloquantes, TypeObstaclesSuperposition{rasRessourceAbsente});
  }
  EXPECT_TRUE(Liens().SubstitutsDeCours(seul).empty());
}

// The course holds places 20-23. The first call gives a substitute at 20-21 and the second asks
// for 22-23 with the same teacher, in the same week. As the first ends where the second begins,
// one substitute of duration 4 at place 20 results.
TEST_F(ServiceSubstitutDirect, AnIdenticalNeighbourEndingAtThePlaceIsJoined) {
  const uint32_t long4 =
      Ligne(EnseignementNormal, 20, 4, SemainesBaseXiMrv(1, 30), {{Professeur, FProf}});
  const uint32_t premier = FFacade->ModifierRessourceSubstitut(
      long4, Professeur, FProf, FAutreProf, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 20,
      2, cForcerNon, {});
  ASSERT_NE(premier, 0u);
  const uint32_t joint = FFacade->ModifierRessourceSubstitut(
      long4, Professeur, FProf, FAutreProf, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 22,
      2, cForcerNon, {});
  ASSERT_NE(joint, 0u);
  EXPECT_EQ(Cours().Donnees(joint).Place, 20u);
  EXPECT_EQ(Cours().Donnees(joint).Duree, 4u);
  // The first one went: it is part of the joined one (which may reuse its number).
  EXPECT_EQ(Liens().SubstitutsDeCours(long4), std::vector<uint32_t>{joint});
  // Counted by status over all the courses, this rules out a leftover row that has lost its link.
  EXPECT_EQ(Cours().NumerosCoursDeStatut(EnseignementRemplacement).size(), 1u);
}

// The substitute covers places 10-13 on weeks 5-6 and the zone is 11-12 in week 5. Week 6 is
// untouched and stays on the original number. Week 5 cannot stay one row, so it becomes two new
// ones, place 10 and place 13, of duration 1 each.
TEST_F(ServiceSubstitutDirect, CuttingAZoneOutOfASubstituteLeavesThePiecesAroundIt) {
  const uint32_t substitut =
      Ligne(EnseignementRemplacement, 10, 4, SemainesBaseXiMrv(5, 6), {{Professeur, FAutreProf}});
  FDirect->TrouerSubstitut(substitut, CreerPlaceEtDuree(11, 2, SemaineAB, SemainesBaseXiMrv(5, 5)));
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Cours().Donnees(substitut).Place, 10u);
  std::vector<std::pair<uint32_t, uint32_t>> morceaux;
  for (uint32_t numero : Cours().NumerosCoursDeStatut(EnseignementRemplacement))
    if (numero != substitut && Cours().Donnees(numero).DomaineCours == SemainesBaseXiMrv(5, 5))
      morceaux.emplace_back(Cours().Donnees(numero).Place, Cours().Donnees(numero).Duree);
  // Sorted by place, because the order in which the pieces are numbered is not part of what is
  // checked.
  std::sort(morceaux.begin(), morceaux.end());
  EXPECT_EQ(morceaux, (std::vector<std::pair<uint32_t, uint32_t>>{{10, 1}, {13, 1}}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The courses at 13 and 14 move one place on. If 13 went first it would land on the course at 14,
// so the one at 14 goes first. The answer follows the order of the moves and not that of the
// request: places[0] stands for b4 and places[1] for a3.
TEST_F(ServiceSubstitutDirect, MovingTogetherMovesTheFrontCourseFirst) {
  const uint32_t a3 = Normal(13, 1, {{Professeur, FAutreProf}});
  const uint32_t b4 = Normal(14, 1, {{Professeur, FAutreProf}});
  const std::vector<uint32_t> places = FFacade->DeplacerCoursSolidairement(
      {a3, b4}, {}, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 1, false, cForcerNon, false);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_EQ(Cours().Donnees(places[0]).Place, 15u);
  EXPECT_EQ(Cours().Donnees(places[1]).Place, 14u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(b4, places[0]), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Liens().DomaineDeSubstitution(a3, places[1]), SemainesBaseXiMrv(5, 5));
  // By day: the day's courses go to the next day, three places further.
  const std::vector<uint32_t> lendemain = FFacade->DeplacerCoursSolidairementSurJourAHeure(
      {a3}, {}, SemainesBaseXiMrv(7, 7), SemainesBaseXiMrv(7, 7), 2, 3, false, cForcerNon, false);
  ASSERT_EQ(lendemain.size(), 1u);
  // 13 is place 3 of day 1; three places further on day 2 gives 26.
  EXPECT_EQ(Cours().Donnees(lendemain[0]).Place, 26u);
}

// Two moves that must be all or nothing. In the first, the course at 18-19 would run past its day
// if shifted by one, and the course at 10, which could move, is not moved either.
TEST_F(ServiceSubstitutDirect, AMoveOutOfTheDayOrBlockedChangesNothing) {
  const uint32_t fin = Normal(18, 2, {{Professeur, FAutreProf}});
  const uint32_t debut = Normal(10, 1, {{Professeur, FAutreProf}});
  try {
    FFacade->DeplacerCoursSolidairement({debut, fin}, {}, SemainesBaseXiMrv(5, 5),
                                        SemainesBaseXiMrv(5, 5), 1, false, cForcerNon, false);
    ADD_FAILURE();
  } catch (const EEtapeRefusee& e) {
    EXPECT_EQ(e.Message(),
              "TAPISubstitut.DeplacerCoursSolidairement avec ADeltaPlace non applicable à tous "
              "les cours");
  }
  // The class's two courses moved two places back: the first meets the class's course at 0,
  // the second the first, which could not leave; both listed, nothing changed.
  const uint32_t cours0 = Normal(0, 1, {{Classe, FClasse}});
  const uint32_t avant = Cours().NombreArticles();
  try {
    FFacade->DeplacerCoursSolidairement({FCours23, FCours4}, {}, SemainesBaseXiMrv(5, 5),
                                        SemainesBaseXiMrv(5, 5), -2, false, cForcerNon, false);
    ADD_FAILURE();
  } catch (const EErreurDeplacerSolidairementPoseSubstituts& e) {
    // The course at 2-3 would take 0-1 and meet the course at 0; the course at 4 would take 2 and
    // meet the one that could not leave. The exception gathers the obstacles of both moves instead
    // of stopping at the first.
    EXPECT_EQ(e.CoursGenants, (std::vector<uint32_t>{FCours23, cours0}));
  }
  // The number of rows is the same as before the attempt, so the temporary courses of the trial
  // are gone as well.
  EXPECT_EQ(Cours().NombreArticles(), avant);
  EXPECT_TRUE(Liens().SubstitutsDeCours(debut).empty());
  EXPECT_TRUE(Liens().SubstitutsDeCours(FCours23).empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The teacher is away at place 3 and the course takes 2-3. The whole course is cancelled for week
// 5, and the option has a substitute made for the part the absence does not touch: place 2,
// duration 1.
TEST_F(ServiceSubstitutDirect, AnAbsenceInTheSecondHourLeavesASubstituteForTheFirstUntilRestored) {
  const uint32_t numero = AbsenceProfesseur(3, 3, 5);
  TypeDomaine annule;
  std::vector<uint32_t> crees;
  // The absence's number is the cause number. The restoration below has to give the same cause and
  // number to find this cancellation.
  FDirect->AnnulerCours(FCours23, SemainesBaseXiMrv(5, 5), cacAbsence, numero,
                        {cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
  EXPECT_EQ(annule, SemainesBaseXiMrv(5, 5));
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(Cours().Donnees(crees[0]).Place, 2u);
  EXPECT_EQ(Cours().Donnees(crees[0]).Duree, 1u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, crees[0]), SemainesBaseXiMrv(5, 5));
  // The last argument asks for the substitutes made automatically to be removed. Without that, the
  // one at place 2 would stand in the way of the course coming back.
  EXPECT_TRUE(
      FDirect->DesannulerCours(FCours23, SemainesBaseXiMrv(5, 5), cacAbsence, numero, true));
  EXPECT_FALSE(Cours().ArticleExiste(crees[0]));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FCours23).empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// With a duration given, the evaluation builds a temporary course before it calls the engine. The
// call fails after that point, and the temporary course has to be released all the same; the count
// and the Idents together show that it was.
TEST_F(ServiceSubstitutDirect, AnEvaluationWithADurationFreesItsTemporaryCourseWhenItFails) {
  TValeursPlaces valeurs(FEssai.FBase->Blocs().Grille->GetInfoGrilleCalcul());
  const int32_t avant = Cours().NombreArticles();
  // This base holds no substitute constraints: the evaluation fails, after its trial course.
  EXPECT_THROW(FFacade->EvaluerSubstitut(FCours23, meEvaluerSubstitutPlacesPossibles, valeurs,
                                         nullptr, nullptr, {}, 1, SemainesBaseXiMrv(5, 5)),
               EOperationNonApplicable);
  EXPECT_EQ(Cours().NombreArticles(), avant);
  for (uint32_t numero : Cours()) EXPECT_LT(Cours().Donnees(numero).Ident, 4294967000u);
  // No week to evaluate: nothing is asked of the engine.
  FFacade->EvaluerSubstitut(FCours23, meEvaluerSubstitutPlacesPossibles, valeurs, nullptr, nullptr,
                            {}, 1, TypeDomaine());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Adds the history service to the same list and base, so history courses are made from the
// fixture's courses and checked with its link and cancellation helpers.
class HistoriqueCours : public ServiceSubstitutDirect {
 protected:
  HistoriqueCours() {
    FHistorique = TServiceInvocable::CreerService<TServiceCoursHistoriqueDirect>(
        FListe, *FStock.Ruz, *FEssai.FBase);
  }
  TRef<TServiceCoursHistoriqueDirect> FHistorique;
};

// The course holds weeks 1-30 and the change takes effect from 20, so weeks 1-19 are kept as a
// historic copy linked to it. A second change from 25 would keep 1-24; as 1-19 are already kept,
// just 20-24 are copied.
TEST_F(HistoriqueCours, APlacedCourseKeepsItsPastWeeksAsAHistoryCourseAtItsPlace) {
  const std::vector<uint32_t> crees =
      FHistorique->Historiser(FCours4, SemainesBaseXiMrv(20, 30), {});
  ASSERT_EQ(crees.size(), 1u);
  const TypeCours& historique = Cours().Donnees(crees[0]);
  EXPECT_EQ(historique.StatutCours, EnseignementHistorique);
  EXPECT_EQ(historique.Place, 4u);
  EXPECT_EQ(historique.DomaineCours, SemainesBaseXiMrv(1, 19));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours4, crees[0]), SemainesBaseXiMrv(1, 19));
  // A later change copies only the weeks not kept yet; identical copies merge.
  FHistorique->Historiser(FCours4, SemainesBaseXiMrv(25, 30), {});
  TypeDomaine gardees;
  // Checks that no week is held by two copies while adding them up. The number of copies is left
  // open, since alike copies may have merged.
  for (uint32_t numero : Liens().SubstitutsDeCours(FCours4)) {
    EXPECT_TRUE(gardees.EstDisjoint(Cours().Donnees(numero).DomaineCours));
    gardees = gardees + Cours().Donnees(numero).DomaineCours;
  }
  EXPECT_EQ(gardees, SemainesBaseXiMrv(1, 24));
}

// Weeks 1-19 are to be kept, and in week 5 the course is not held. Copying that week would invent
// a lesson, so it is recorded as a history cancellation and the copy covers 1-4 and 6-19.
TEST_F(HistoriqueCours, AWeekWhoseDayIsABankHolidayIsKeptByTheCancellationNotCopied) {
  // Place 4 falls on Monday; the Monday of week 5 is off.
  FEssai.Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, essai::LundiBaseXiMrv(5), essai::LundiBaseXiMrv(5), "Lundi férié"});
  const std::vector<uint32_t> crees =
      FHistorique->Historiser(FCours4, SemainesBaseXiMrv(20, 30), {});
  TypeDomaine copiees;
  for (uint32_t numero : crees) copiees = copiees + Cours().Donnees(numero).DomaineCours;
  EXPECT_EQ(copiees, SemainesBaseXiMrv(1, 4) + SemainesBaseXiMrv(6, 19));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours4, cacHistorique, 0),
            SemainesBaseXiMrv(5, 5));
}

TEST_F(HistoriqueCours, AnUnplacedCourseIsKeptOnlyWhenAskedAndThenByOneCancellation) {
  // Turns the course into one still to be placed: state, place and weeks change together, so that
  // the row does not contradict itself.
  TypeCours ligne = Cours().Donnees(FCours4);
  ligne.Etat = APoser;
  ligne.Place = 50;
  ligne.DomaineCours = TypeDomaine();
  Cours().Modifier(FCours4, ligne);
  // Without the option, an unplaced course leaves no trace: no copy and no cancellation.
  EXPECT_TRUE(FHistorique->Historiser(FCours4, SemainesBaseXiMrv(20, 30), {}).empty());
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FCours4).empty());
  EXPECT_TRUE(
      FHistorique->Historiser(FCours4, SemainesBaseXiMrv(20, 30), {cHistoMemeSiNonPlace}).empty());
  // Weeks 1-19 come from the date of effect and not from the course, which has no weeks of its own
  // left. The answer is empty even though a record was made, so the list of copies does not tell
  // whether something was kept.
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours4, cacHistorique, 0),
            SemainesBaseXiMrv(1, 19));
  const uint32_t premiere = FHistorique->AnnulerPourHistorique(FCours4, SemainesBaseXiMrv(25, 25));
  // The second week is added to the existing row: a course has one history cancellation that
  // grows, and both calls answer its number.
  EXPECT_EQ(FHistorique->AnnulerPourHistorique(FCours4, SemainesBaseXiMrv(26, 26)), premiere);
  EXPECT_EQ(Annulations().AnnulationsDeCours(FCours4), std::vector<uint32_t>{premiere});
}

// The course becomes historic in place, under the same number, cut to the weeks given. Weeks 40-45
// share nothing with its 1-30, so it would be left empty and is deleted instead.
TEST_F(HistoriqueCours, ACourseWithNoValidWeekLeftIsDeletedRatherThanMadeHistoric) {
  FHistorique->RendreHistorique(FCours4, SemainesBaseXiMrv(40, 45));
  EXPECT_FALSE(Cours().ArticleExiste(FCours4));
  FHistorique->RendreHistorique(FCours23, SemainesBaseXiMrv(5, 6));
  EXPECT_EQ(Cours().Donnees(FCours23).StatutCours, EnseignementHistorique);
  EXPECT_EQ(Cours().Donnees(FCours23).DomaineCours, SemainesBaseXiMrv(5, 6));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A teacher's course at place 12 (day 1) postponed from week 5 to day 3 of week 6.
class ReportCours : public ServiceSubstitutDirect {
 protected:
  ReportCours() {
    FSource = Normal(12, 1, {{Professeur, FAutreProf}});
    auto& places = FEssai.Requetes<TRequetesPlaces>();
    // The two dates fix day 1 of week 5 and day 3 of week 6. The move is thus two days on within
    // the grid, 20 places, so place 12 lands on 32 when no further shift is asked for.
    FDateA = places.DateDePlaceSemaine(12, 5);
    FDateR = places.DateDePlaceSemaine(32, 6);
  }
  // The standard tags are recognised by their origin, not by their text. They are made on request
  // and not in the constructor, because one test needs the base without them.
  void EtiquettesStandard() {
    auto& etiquettes = FEssai.Table<TXiEtiquetteCours>();
    for (const auto& [origine, raison] :
         std::vector<std::pair<TypeOrigineCreationEtiquetteCours, const char*>>{
             {OCEC_Pre_Reporte, "Reporté"},
             {OCEC_Pre_Report, "Report"},
             {OCEC_Pre_Annule, "Cours annulé"}}) {
      TypeEtiquetteCours standard = etiquettes.NouvelArticle();
      standard.OrigineCreation = origine;
      standard.Raison = raison;
      etiquettes.Creer(standard);
    }
  }
  // Postpones the teacher's courses at the given places between the fixture's two dates. The shift
  // is added to the day's change: place 12 with a shift of 3 lands on 12 + 20 + 3 = 35.
  TypeRefus Reporter(const std::vector<uint32_t>& APlaces, int32_t ADelta = 0) {
    return FFacade->ReporterDesCours({FAutreProf}, Professeur, APlaces, cReportGAEVinconnu, FDateA,
                                     FDateR, ADelta, false, cForcerNon, false);
  }
  TypeOrigineCreationEtiquetteCours Origine(uint32_t ACours, uint32_t ASemaine) {
    return FEssai.Requetes<TRequetesEtiquetteCours>().OrigineEtiquetteDeCours(ACours, ASemaine);
  }

  uint32_t FSource = 0;
  TDateTime FDateA = 0, FDateR = 0;
};

// The new course is held in week 6 but its link is on week 5, the week it makes up for. Each end
// has its own tag, and undoing finds the pair by those tags: the course is deleted, the link goes
// with it, and a second undo finds nothing.
TEST_F(ReportCours, APostponementIsTaggedOnBothWeeksAndUndoneByItsTags) {
  EtiquettesStandard();
  EXPECT_EQ(Reporter({12}), TypeRefus{CODE_REFUS_OK});
  const std::vector<uint32_t> substituts = Liens().SubstitutsDeCours(FSource);
  ASSERT_EQ(substituts.size(), 1u);
  const uint32_t report = substituts[0];
  EXPECT_EQ(Cours().Donnees(report).Place, 32u);
  EXPECT_EQ(Cours().Donnees(report).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FSource, report), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Origine(FSource, 5), OCEC_Pre_Reporte);
  EXPECT_EQ(Origine(report, 6), OCEC_Pre_Report);

  const TypeRefusMultiple defait =
      FFacade->AnnulerReportEntreDeuxDates({FAutreProf}, Professeur, FDateA, FDateR, false);
  ASSERT_EQ(defait.size(), 1u);
  EXPECT_EQ(defait[0].CodeRefus, CODE_REFUS_OK);
  // The code is OK and the list still holds index 0, so a non-empty list does not by itself mean a
  // refusal; it has to be read with the code.
  EXPECT_EQ(defait[0].IndicesRefuses, std::vector<int32_t>{0});
  EXPECT_FALSE(Cours().ArticleExiste(report));
  EXPECT_TRUE(Liens().SubstitutsDeCours(FSource).empty());
  // Nothing left to undo.
  const TypeRefusMultiple encore =
      FFacade->AnnulerReportEntreDeuxDates({FAutreProf}, Professeur, FDateA, FDateR, false);
  ASSERT_EQ(encore.size(), 1u);
  EXPECT_EQ(encore[0].CodeRefus, CODE_REFUS_COURS_INEXISTANT);
}

// The memo sits on week 5 and on weeks 31-32, beyond the course's 30 weeks. Postponing and undoing
// brings the course back to where it was, yet the memo comes out on week 5 alone, because the undo
// cuts memos to the weeks the course holds.
TEST_F(ReportCours, UndoingAPostponementCutsTheMemosOfTheCourseToItsWeeks) {
  TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FStock.Ruz, *FEssai.FBase);
  EtiquettesStandard();
  auto& memos = FEssai.Table<TXiMemoCours>();
  TypeMemoCours memo = memos.NouvelArticle();
  memo.NumeroCours = FSource;
  memo.Libelle = "Salle changée";
  memo.Domaine = SemainesBaseXiMrv(5, 5) + SemainesBaseXiMrv(31, 32);
  const uint32_t numero = memos.Creer(memo);
  ASSERT_EQ(Reporter({12}), TypeRefus{CODE_REFUS_OK});
  const TypeRefusMultiple defait =
      FFacade->AnnulerReportEntreDeuxDates({FAutreProf}, Professeur, FDateA, FDateR, false);
  ASSERT_EQ(defait.size(), 1u);
  EXPECT_EQ(defait[0].CodeRefus, CODE_REFUS_OK);
  ASSERT_TRUE(memos.ArticleExiste(numero));
  // The source is held on weeks 1-30 only.
  EXPECT_EQ(memos.Donnees(numero).Domaine, SemainesBaseXiMrv(5, 5));
}

// With every course at the target cancelled, a course standing for the postponed date's own
// course stays: the only substitute of a course of that date, or a course whose history sits
// at the source place.
TEST_F(ReportCours, TheTargetKeepsTheCoursesThatAreThePostponedDatesOwn) {
  EtiquettesStandard();
  // The four cases differ in what stands at place 33 when the teacher's places 12 and 13 are moved
  // onto 32 and 33 with cancellation of what is there.
  enum TypeCas { cNormal, cHistoriqueALaSource, cSeulReport, cReportParmiDeux };
  const struct {
    TypeCas Cas;
    bool Annule;
  } cas[] = {{cNormal, true},
             {cHistoriqueALaSource, false},
             {cSeulReport, false},
             {cReportParmiDeux, true}};
  auto lier = [&](uint32_t ANormal, uint32_t ASubstitut, const TypeDomaine& ADomaine) {
    TypeRelationCoursSubstitut lien = Liens().NouvelArticle();
    lien.NumeroCoursNormal = ANormal;
    lien.NumeroCoursSubstitut = ASubstitut;
    lien.Domaine = ADomaine;
    Liens().Creer(lien);
  };
  // The selected places 12 and 13 go to 32 and 33.
  int numero = 0;
  for (const auto& c : cas) {
    // A new teacher for each case, so the courses left by earlier cases are not among those
    // postponed or in the way.
    const uint32_t prof = essai::NouveauProfesseurCours(FEssai, "Prof " + std::to_string(++numero));
    Normal(12, 1, {{Professeur, prof}});
    uint32_t cible = 0;
    if (c.Cas == cNormal || c.Cas == cHistoriqueALaSource) {
      // A plain course at the target. In the second case a history course at place 13, the source
      // place, is linked to it, and that alone spares it.
      cible = Normal(33, 1, {{Professeur, prof}});
      if (c.Cas == cHistoriqueALaSource)
        lier(cible, Ligne(EnseignementHistorique, 13, 1, SemainesBaseXiMrv(1, 4), {}),
             SemainesBaseXiMrv(1, 4));
    } else {
      // Here the target is itself a substitute of a course at place 13, linked on week 5, the
      // postponed week. As that course's single substitute it stays; with a second substitute
      // beside it, it may go.
      const uint32_t normal = Normal(13, 1, {{Classe, FClasse}});
      cible = Ligne(EnseignementRemplacement, 33, 1, SemainesBaseXiMrv(6, 6), {{Professeur, prof}});
      lier(normal, cible, SemainesBaseXiMrv(5, 5));
      if (c.Cas == cReportParmiDeux)
        lier(normal, Ligne(EnseignementRemplacement, 13, 1, SemainesBaseXiMrv(5, 5), {}),
             SemainesBaseXiMrv(5, 5));
    }
    EXPECT_EQ(FFacade->ReporterDesCours({prof}, Professeur, {12, 13}, cReportGAEVinconnu, FDateA,
                                        FDateR, 0, true, cForcerNon, false),
              TypeRefus{CODE_REFUS_OK})
        << numero;
    // Being given up can show in three ways, depending on the kind of course: the row is deleted,
    // it loses week 6, or it stays and is cancelled in week 6. It counts as kept when none of the
    // three happened.
    const bool tenu = Cours().ArticleExiste(cible) &&
                      Cours().Donnees(cible).DomaineCours.Contient(6) &&
                      !Annulations().EstAnnuleDansDomaine(cible, SemainesBaseXiMrv(6, 6));
    EXPECT_EQ(tenu, !c.Annule) << numero;
  }
}

// The standard tags are not created in this test. The postponement could not be marked, nor found
// again to be undone, so it is refused as a whole: no course, no link and no cancellation of the
// source.
TEST_F(ReportCours, AMissingStandardTagRefusesThePostponementAndChangesNothing) {
  const uint32_t avant = Cours().NombreArticles();
  EXPECT_EQ(Reporter({12}), TypeRefus{CODE_REFUS_ANORMAL});
  EXPECT_EQ(Cours().NombreArticles(), avant);
  EXPECT_TRUE(Liens().SubstitutsDeCours(FSource).empty());
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FSource).empty());
}

// A shift may not scatter the chosen courses over two days nor push one out of the week. In the
// second call 18 + 20 + 30 gives 68, far past the grid. Both are refused before a row is written.
TEST_F(ReportCours, SourcesLandingOnTwoDaysOrOutOfTheWeekAreRefused) {
  EtiquettesStandard();
  const uint32_t fin = Normal(18, 1, {{Professeur, FAutreProf}});
  const uint32_t avant = Cours().NombreArticles();
  // 12 and 18 moved by 23 places: 35 on day 3, 41 on day 4.
  EXPECT_EQ(Reporter({12, 18}, 3), TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE});
  // 18 moved past the week's last place.
  EXPECT_EQ(Reporter({18}, 30), TypeRefus{CODE_REFUS_PLACEMENT_INVALIDE});
  EXPECT_EQ(Cours().NombreArticles(), avant);
  EXPECT_TRUE(Liens().SubstitutsDeCours(FSource).empty());
  EXPECT_TRUE(Liens().SubstitutsDeCours(fin).empty());
}

// The course is at 13, and the substitute at 16 stands for another course whose own place is 11.
// After the swap in week 5, a substitute at 16 stands for the first course, and one at 13 stands
// for the other course itself, not for the substitute it replaces.
TEST_F(ServiceSubstitutDirect, SwappingANormalCourseWithASubstituteExchangesTheirPlaces) {
  const uint32_t normal = Normal(13, 1, {{Professeur, FAutreProf}});
  const uint32_t autre = Normal(11, 1, {{Professeur, FAutreProf}});
  const uint32_t substitut =
      FDirect->CreerSubstitutPlace(autre, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 16, 1,
                                   cForcerNon, {}, cRolePourSubstitut, false);
  ASSERT_NE(substitut, 0u);
  uint32_t pourSource = 0, pourCible = 0;
  FFacade->PermuterSubstituts(normal, substitut, false, false, SemainesBaseXiMrv(5, 5), pourSource,
                              pourCible);
  ASSERT_NE(pourSource, 0u);
  ASSERT_NE(pourCible, 0u);
  EXPECT_EQ(Cours().Donnees(pourSource).Place, 16u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(normal, pourSource), SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Cours().Donnees(pourCible).Place, 13u);
  EXPECT_EQ(Liens().DomaineDeSubstitution(autre, pourCible), SemainesBaseXiMrv(5, 5));
  // An unknown number is a failure of its own type, not an answer of 0.
  EXPECT_THROW(FFacade->PermuterSubstituts(normal, 999999, false, false, SemainesBaseXiMrv(5, 5),
                                           pourSource, pourCible),
               EReferenceInvalide);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A session in week 5 whose council takes the teacher at place 33 (day 3, place 3).
class MaintienConseil : public ServiceSubstitutDirect {
 protected:
  // Sets a council at place 33 in the middle of a course of the same teacher at 32-34, so that the
  // council leaves a single free place on each side of it.
  MaintienConseil() {
    FSession = FEssai.NouvelleSessionConseil(5, 900);
    const uint32_t coursConseil = Ligne(ConseilDeClasse, 33, 1, SemainesBaseXiMrv(1, 30), {});
    auto& relations = FEssai.Table<TXiRelationCoursRessource>();
    const uint32_t lien = FEssai.Lien(coursConseil, Professeur, FAutreProf);
    TypeRelationCoursRessource relation = relations.Donnees(lien);
    relation.RessourceObligatoire = true;
    relations.Modifier(lien, relation);
    TypeConseilDeClasse conseil = FEssai.Table<TXiConseilDeClasse>().NouvelArticle();
    conseil.NumeroSession = FSession;
    conseil.NumeroCours = coursConseil;
    FConseil = FEssai.Table<TXiConseilDeClasse>().Creer(conseil);
    FCours = Normal(32, 3, {{Professeur, FAutreProf}});
  }

  uint32_t FSession = 0, FConseil = 0, FCours = 0;
};

// The council takes place 33 in week 5, leaving 32 and 34, one place each. With a minimum of 2
// neither is long enough and nothing is made; with 1 both are kept. The links are on week 5 only,
// although weeks 1-30 were passed, because the session is in that week.
TEST_F(MaintienConseil, TheFreePlacesAroundACouncilAreKeptWhenLongEnough) {
  const std::vector<uint32_t> aucun = FDirect->CreerMaintienDeCoursAnnuleParConseil(
      FCours, SemainesBaseXiMrv(1, 30), {FSession}, 2);
  EXPECT_TRUE(aucun.empty());
  const std::vector<uint32_t> maintenus = FDirect->CreerMaintienDeCoursAnnuleParConseil(
      FCours, SemainesBaseXiMrv(1, 30), {FSession}, 1);
  ASSERT_EQ(maintenus.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const TypeCours maintenu = Cours().Donnees(maintenus[i]);
    EXPECT_EQ(maintenu.Place, i == 0 ? 32u : 34u);
    EXPECT_EQ(maintenu.Duree, 1u);
    EXPECT_EQ(Liens().DomaineDeSubstitution(FCours, maintenus[i]), SemainesBaseXiMrv(5, 5));
  }
  // Each kept piece is linked to the council.
  EXPECT_EQ(FEssai.Table<TXiRelationConseilCoursMaintenu>().NombreArticles(), 2u);
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A batch handles each pair according to the course it names: a normal course is cancelled, a
// substitute loses the weeks, a missing one is reported. What happens to the others after an error
// depends on the option, which the two halves compare.
TEST_F(ServiceSubstitutDirect, ABatchCancelsCoursesAndTakesWeeksFromSubstitutesPairByPair) {
  const uint32_t substitut =
      FDirect->CreerSubstitutPlace(FCours4, SemainesBaseXiMrv(5, 6), SemainesBaseXiMrv(5, 6), 7, 1,
                                   cForcerNon, {}, cRolePourSubstitut, false);
  ASSERT_NE(substitut, 0u);
  const TypeCardinalDomaineDynArray paires{{FCours23, SemainesBaseXiMrv(5, 5)},
                                           {999999, SemainesBaseXiMrv(5, 5)},
                                           {substitut, SemainesBaseXiMrv(5, 5)}};
  // Starts with a made-up entry, so that finding the list empty afterwards shows that the service
  // clears it.
  TypeCardinalDomaineDynArray enEchec{{1, {}}};
  const TRef<IResultat> resultat =
      FFacade->AnnulerOuSupprimerSeances(paires, cacManuelle, 0, enEchec, OOT_ContinuerSiErreur);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{999999});
  // The missing course is reported, never listed as a pair to try again.
  EXPECT_TRUE(enEchec.empty());
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(5, 5));
  // The substitute held 5-6 and keeps 6: it is shortened, not cancelled.
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(6, 6));

  // Cancelling everything on an error: nothing stays and every other pair is listed.
  const TypeCardinalDomaineDynArray suivantes{{FCours23, SemainesBaseXiMrv(7, 7)},
                                              {999999, SemainesBaseXiMrv(7, 7)}};
  EXPECT_ANY_THROW(
      FFacade->AnnulerOuSupprimerSeances(suivantes, cacManuelle, 0, enEchec, OOT_AnnulerSiErreur));
  // FCours23 was handled without error, then undone because of the other pair, so it is the one
  // listed for another try. Week 7 does not appear among its cancelled weeks.
  ASSERT_EQ(enEchec.size(), 1u);
  EXPECT_EQ(enEchec[0].Numero, FCours23);
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(5, 5));
}

// Supervised study on weeks 8-9 of a normal course is a new course, and the results list names it
// with its weeks. A substitute is not accepted by the batch: it comes back in the failed pairs
// with its status unchanged.
TEST_F(ServiceSubstitutDirect, APermanenceBatchListsTheCoursesMadeAndRefusesSubstitutes) {
  const uint32_t substitut =
      FDirect->CreerSubstitutPlace(FCours4, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 7, 1,
                                   cForcerNon, {}, cRolePourSubstitut, false);
  TypeCardinalDomaineDynArray resultats, enEchec;
  EXPECT_TRUE(FFacade->MettreEnPermanenceSeances({{FCours23, SemainesBaseXiMrv(8, 9)}}, resultats,
                                                 enEchec, OOT_ContinuerSiErreur));
  ASSERT_EQ(resultats.size(), 1u);
  EXPECT_EQ(Cours().Donnees(resultats[0].Numero).StatutCours, EnseignementPermanence);
  EXPECT_EQ(resultats[0].Domaine, SemainesBaseXiMrv(8, 9));
  EXPECT_FALSE(FFacade->MettreEnPermanenceSeances({{substitut, SemainesBaseXiMrv(5, 5)}}, resultats,
                                                  enEchec, OOT_ContinuerSiErreur));
  ASSERT_EQ(enEchec.size(), 1u);
  EXPECT_EQ(enEchec[0].Numero, substitut);
  EXPECT_EQ(Cours().Donnees(substitut).StatutCours, EnseignementRemplacement);
}

// The course lasts 2 places. Asked for 2, the batch answers the course itself, since there is
// nothing to change. Asked for 1, it makes a linked substitute with the same teacher for week 5.
TEST_F(ServiceSubstitutDirect, ADurationBatchGivesSubstitutesOfTheNewLengthOrTheCourseItself) {
  const uint32_t duree = Cours().Donnees(FCours23).Duree;
  ASSERT_GT(duree, 1u);
  TypeCardinalDomaineDynArray resultats, enEchec;
  // Its own length: the course itself, nothing made.
  EXPECT_TRUE(FFacade->ModifierDureeSeances({{FCours23, SemainesBaseXiMrv(5, 5)}}, duree,
                                            resultats, enEchec, OOT_ContinuerSiErreur));
  ASSERT_EQ(resultats.size(), 1u);
  EXPECT_EQ(resultats[0].Numero, FCours23);
  EXPECT_TRUE(Cours().NumerosCoursDeStatut(EnseignementRemplacement).empty());

  // A missing course fails alone; the other pair is made one place shorter.
  EXPECT_FALSE(FFacade->ModifierDureeSeances(
      {{9999, SemainesBaseXiMrv(5, 5)}, {FCours23, SemainesBaseXiMrv(5, 5)}}, duree - 1, resultats,
      enEchec, OOT_ContinuerSiErreur));
  // One entry again, and a different one: the results of the previous call are replaced, not added
  // to.
  ASSERT_EQ(resultats.size(), 1u);
  const uint32_t substitut = resultats[0].Numero;
  ASSERT_NE(substitut, FCours23);
  EXPECT_EQ(Cours().Donnees(substitut).Duree, duree - 1);
  EXPECT_EQ(Cours().Donnees(substitut).StatutCours, EnseignementRemplacement);
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, substitut), SemainesBaseXiMrv(5, 5));
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(substitut, Professeur, SemainesBaseXiMrv(5, 5)).Items(),
      std::vector<uint32_t>{FProf});
}

// Removing the class for week 6 gives a substitute that keeps the teacher and the length; the
// normal course keeps its class.
TEST_F(ServiceSubstitutDirect, AResourceBatchGivesSubstitutesWithoutTheResource) {
  TypeCardinalDomaineDynArray resultats, enEchec;
  EXPECT_TRUE(FFacade->SupprimerRessourceSubstitutSeances({{FCours23, SemainesBaseXiMrv(6, 6)}},
                                                          Classe, FClasse, cForcerNon, resultats,
                                                          enEchec, OOT_ContinuerSiErreur));
  ASSERT_EQ(resultats.size(), 1u);
  const uint32_t substitut = resultats[0].Numero;
  ASSERT_NE(substitut, FCours23);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_TRUE(
      relations.RessourcesDeCoursDeGenre(substitut, Classe, SemainesBaseXiMrv(6, 6)).Count() == 0);
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(substitut, Professeur, SemainesBaseXiMrv(6, 6)).Items(),
      std::vector<uint32_t>{FProf});
  EXPECT_EQ(Cours().Donnees(substitut).Duree, Cours().Donnees(FCours23).Duree);
  EXPECT_FALSE(FFacade->SupprimerRessourceSubstitutSeances({{9999, SemainesBaseXiMrv(6, 6)}},
                                                           Classe, FClasse, cForcerNon, resultats,
                                                           enEchec, OOT_ContinuerSiErreur));
  // Reported in the answer, not as a failed pair: the course is not there to list.
  EXPECT_TRUE(resultats.empty());
}

// The subject is changed on a substitute made for week 5 and the course keeps its own on all its
// weeks. An unknown subject number is refused with the exception of a missing row.
TEST_F(ServiceSubstitutDirect, ASubjectChangeOfANormalCourseIsASubstituteOnTheWeeks) {
  const uint32_t matiere = FEssai.NouvelleMatiere("Latin");
  const uint32_t avant = Cours().Donnees(FCours23).NumeroMatiere;
  const uint32_t substitut = FFacade->ModifierMatiere(FCours23, matiere, 0, SemainesBaseXiMrv(5, 5));
  ASSERT_NE(substitut, 0u);
  ASSERT_NE(substitut, FCours23);
  EXPECT_EQ(Cours().Donnees(substitut).NumeroMatiere, matiere);
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(Cours().Donnees(FCours23).NumeroMatiere, avant);
  EXPECT_THROW(FFacade->ModifierMatiere(FCours23, 9999, 0, SemainesBaseXiMrv(6, 6)),
               EExceptionArticleInexistant);
}

// What a substitute made at a place leaves out besides the resources in the way there: the
// groups made of a class in the way, and the resources away at that place. The others stay.
class RessourcesGenantesSubstitut : public ServiceSubstitutDirect {
 protected:
  // Builds a group whose single component is the fixture's class. The two are different resources,
  // so a course with the group and one with the class collide only through this composition.
  RessourcesGenantesSubstitut() {
    auto& groupes = FEssai.Table<TXiGroupe>();
    TypeGroupe groupe = groupes.NouvelArticle();
    groupe.NomCALVANE = "Latin";
    FLatin = groupes.Creer(groupe);
    FEssai.Table<TXiRelationGroupeComposante>().Creer(
        TypeRelationGroupeComposante{0, FLatin, FClasse, TypeGenreRessource::Classe});
    FMatiere = FEssai.NouvelleMatiere("Grec");
  }
  // What a course holds of one kind in week 5, the week of most checks here.
  std::vector<uint32_t> RessourcesSurSemaine5(uint32_t ACours, TypeGenreRessource AGenre) {
    return FEssai.Table<TXiRelationCoursRessource>()
        .RessourcesDeCoursDeGenre(ACours, AGenre, SemainesBaseXiMrv(5, 5))
        .Items();
  }
  uint32_t FLatin = 0, FMatiere = 0;
};

// The course at place 6 has the group and another course at the same place has the class. The
// substitute made to change the subject stays at that place, so it must leave out the group whose
// class is busy. The original course keeps it.
TEST_F(RessourcesGenantesSubstitut, AClassInTheWayTakesTheGroupsMadeOfItOut) {
  const uint32_t cours = Normal(6, 1, {{Professeur, FAutreProf}, {Groupe, FLatin}});
  Normal(6, 1, {{TypeGenreRessource::Classe, FClasse}});
  const uint32_t substitut = FFacade->ModifierMatiere(cours, FMatiere, 0, SemainesBaseXiMrv(5, 5));
  ASSERT_NE(substitut, 0u);
  ASSERT_NE(substitut, cours);
  EXPECT_EQ(RessourcesSurSemaine5(substitut, Professeur), std::vector<uint32_t>{FAutreProf});
  EXPECT_TRUE(RessourcesSurSemaine5(substitut, Groupe).empty());
  EXPECT_EQ(RessourcesSurSemaine5(cours, Groupe), std::vector<uint32_t>{FLatin});
}

// The teacher is away from places 2-3 in week 5, so the substitute there keeps the class alone.
// The same change in week 7 keeps the teacher, which shows that the absence is matched by week.
TEST_F(RessourcesGenantesSubstitut, AResourceAwayAtThePlaceIsLeftOut) {
  AbsenceProfesseur(2, 3, 5);
  const uint32_t substitut =
      FFacade->ModifierMatiere(FCours23, FMatiere, 0, SemainesBaseXiMrv(5, 5));
  ASSERT_NE(substitut, 0u);
  ASSERT_NE(substitut, FCours23);
  EXPECT_TRUE(RessourcesSurSemaine5(substitut, Professeur).empty());
  EXPECT_EQ(RessourcesSurSemaine5(substitut, TypeGenreRessource::Classe),
            std::vector<uint32_t>{FClasse});
  // Away on another week only: the teacher stays.
  const uint32_t autre = FFacade->ModifierMatiere(FCours23, FMatiere, 0, SemainesBaseXiMrv(7, 7));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>()
                .RessourcesDeCoursDeGenre(autre, Professeur, SemainesBaseXiMrv(7, 7))
                .Items(),
            std::vector<uint32_t>{FProf});
}

// With two teachers on the substitute, a subject given for one of them is written on that
// teacher's row, and the course's own subject stays. It concerns week 5 of 5-6, so the row is
// split first; the number passed keeps week 5 and is the one answered.
TEST_F(ServiceSubstitutDirect, ASubjectForOneOfTwoTeachersGoesOnItsRowOnly) {
  const uint32_t matiere = FEssai.NouvelleMatiere("Latin");
  const uint32_t substitut = Ligne(EnseignementRemplacement, 10, 2, SemainesBaseXiMrv(5, 6),
                                   {{Professeur, FProf}, {Professeur, FAutreProf}});
  const uint32_t avant = Cours().Donnees(substitut).NumeroMatiere;
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_EQ(FFacade->ModifierMatiere(substitut, matiere, FAutreProf, SemainesBaseXiMrv(5, 5)),
            substitut);
  EXPECT_EQ(Cours().Donnees(substitut).NumeroMatiere, avant);
  EXPECT_EQ(relations.Donnees(relations.RelationDeCoursEtRessource(substitut, Professeur,
                                                                   FAutreProf))
                .NumeroMatiere,
            matiere);
  // The other week went to a substitute of its own, its teachers' rows as they were.
  EXPECT_EQ(Cours().Donnees(substitut).DomaineCours, SemainesBaseXiMrv(5, 5));
  // The split-off part is not answered by the call, so it is searched for by its weeks.
  uint32_t autre = 0;
  for (uint32_t numero : Cours())
    if (numero != substitut && Cours().Donnees(numero).DomaineCours == SemainesBaseXiMrv(6, 6))
      autre = numero;
  ASSERT_NE(autre, 0u);
  EXPECT_NE(
      relations.Donnees(relations.RelationDeCoursEtRessource(autre, Professeur, FAutreProf))
          .NumeroMatiere,
      matiere);
}

// The mirror case: for a course's single teacher the subject goes on the course, and the subject
// on the teacher's row is set back to the empty one. Otherwise the row would go on saying "Grec"
// against the course's "Latin".
TEST_F(ServiceSubstitutDirect, ASubjectForTheOnlyTeacherGoesOnTheCourseAndLeavesItsRow) {
  const uint32_t matiere = FEssai.NouvelleMatiere("Latin");
  const uint32_t substitut = Ligne(EnseignementRemplacement, 10, 2, SemainesBaseXiMrv(5, 5),
                                   {{Professeur, FProf}});
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  const uint32_t lien = relations.RelationDeCoursEtRessource(substitut, Professeur, FProf);
  TypeRelationCoursRessource relation = relations.Donnees(lien);
  relation.NumeroMatiere = FEssai.NouvelleMatiere("Grec");
  relations.Modifier(lien, relation);
  TypeCardinalDomaineDynArray resultats, enEchec;
  EXPECT_TRUE(FFacade->ModifierMatiereSeances({{substitut, SemainesBaseXiMrv(5, 5)}}, matiere,
                                              FProf, resultats, enEchec, OOT_ContinuerSiErreur));
  ASSERT_EQ(resultats.size(), 1u);
  EXPECT_EQ(resultats[0].Numero, substitut);
  EXPECT_EQ(Cours().Donnees(substitut).NumeroMatiere, matiere);
  EXPECT_EQ(relations.Donnees(lien).NumeroMatiere,
            FEssai.Table<TXiMatiere>().MatiereVide());
}

// The class 4A of the course at 2-3 joins, for week 5, the course of class 4B at place 10. Neither
// course is changed for that: a copy of the target is made with both classes and the target's
// teacher.
TEST_F(ServiceSubstitutDirect, PupilsMovedToAnotherCourseGoToACopyOfItStandingForTheirCourse) {
  const uint32_t autreClasse = FEssai.NouvelleClasse("4B");
  const uint32_t cible =
      Normal(10, 2, {{Professeur, FAutreProf}, {Classe, autreClasse}});
  const uint32_t copie = FFacade->TransfererElevesVersCours(
      FCours23, cible, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 0,
      cForcerSemainesSaufVerrouillees);
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(Cours().PlaceReelle(Cours().Donnees(copie)), 10u);
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_EQ(relations.RessourcesDeCoursDeGenre(copie, Classe, SemainesBaseXiMrv(5, 5)).Items(),
            (std::vector<uint32_t>{FClasse, autreClasse}));
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(copie, Professeur, SemainesBaseXiMrv(5, 5)).Items(),
      std::vector<uint32_t>{FAutreProf});
  // It stands for the pupils' course on the week, not for the target.
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, copie), SemainesBaseXiMrv(5, 5));
}

// Three arrangements on the course: a substitute in week 5, a manual cancellation on 9-10 and a
// history cancellation on 9. With the four flags false, weeks 5 and 9 are cleared: the substitute
// goes and the manual cancellation shrinks to 10, but the history one stays since it records the
// past.
TEST_F(ServiceSubstitutDirect, ArrangementsLeaveTheWeeksButHistoryCancellationsStay) {
  const uint32_t substitut =
      FDirect->CreerSubstitutPlace(FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 7, 2,
                                   cForcerNon, {}, cRolePourSubstitut, false);
  ASSERT_NE(substitut, 0u);
  FFacade->AnnulerCours(FCours23, SemainesBaseXiMrv(9, 10), cacManuelle, 0, {});
  TypeAnnulationCours historique = Annulations().NouvelArticle();
  historique.NumeroCours = FCours23;
  historique.GenreCauseAnnulation = cacHistorique;
  historique.DomaineAnnulation = SemainesBaseXiMrv(9, 9);
  Annulations().Creer(historique);

  // Everything kept: nothing moves.
  FFacade->SupprimerAmenagementsALaSemaine(FCours23, true, true, true, true,
                                           SemainesBaseXiMrv(1, 30));
  EXPECT_TRUE(Cours().ArticleExiste(substitut));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(9, 10));

  TypeDomaine semaines = SemainesBaseXiMrv(5, 5);
  semaines.AjouterSemaine(9);
  FFacade->SupprimerAmenagementsALaSemaine(FCours23, false, false, false, false, semaines);
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(10, 10));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacHistorique, 0),
            SemainesBaseXiMrv(9, 9));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The right is a temporary row like the course it is for. Rights are numbered in their own table,
// so its Ident is again the highest one, 4294967295. Releasing the course takes the right away
// too.
TEST_F(ServiceSubstitutDirect, ATemporaryCourseMayCarryARightToDeleteItUntilReleased) {
  const TypePrecisionDroitPour pour{GPDP_Utilisateur, 7};
  const uint32_t temporaire = FFacade->CreerSubstitutTmpAvecDroitSuppression(
      FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 2, pour);
  auto& droits = FEssai.Table<TXiPrecisionDroit>();
  const std::vector<uint32_t> precisions = droits.PrecisionsDuCours(temporaire);
  ASSERT_EQ(precisions.size(), 1u);
  const TypePrecisionDroit droit = droits.Donnees(precisions[0]);
  EXPECT_EQ(droit.Genre, GPD_SuppressionCours);
  EXPECT_EQ(droit.Pour.Genre, GPDP_Utilisateur);
  EXPECT_EQ(droit.Pour.NumeroPour, 7u);
  EXPECT_EQ(droit.Ident, 4294967295u);
  FFacade->LibererSubstitutTmp(temporaire);
  EXPECT_TRUE(droits.PrecisionsDuCours(temporaire).empty());
  EXPECT_FALSE(Cours().ArticleExiste(temporaire));
}

// The placed course's rights are rows the right precisions' service makes, not local copies.
TEST_F(ServiceSubstitutDirect, APlacedSubstituteGetsTheTemporaryCoursesRightsThroughTheirService) {
  const TypePrecisionDroitPour pour{GPDP_Professeur, FAutreProf};
  const uint32_t tmp = FFacade->CreerSubstitutTmpAvecDroitSuppression(
      FCours23, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5), 2, pour);
  auto& droits = FEssai.Table<TXiPrecisionDroit>();
  uint32_t reference = FCours23;
  // Counted after the draft was made, so that the draft is part of the expected number and only
  // what the failed placement adds would show.
  const int32_t avant = Cours().NombreArticles();
  // Without the service listed, a right to copy refuses the placement by name.
  try {
    FFacade->PoserSubstitutTmp(tmp, reference, SemainesBaseXiMrv(5, 5), 2, false, cForcerNon, {});
    ADD_FAILURE() << "the right cannot be made";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Service non recensé " + IServicePrecisionDroit::IID.Texte());
  }
  EXPECT_EQ(Cours().NombreArticles(), avant) << "the placement is undone";

  // From here on the service is available, and the same placement is tried again with the same
  // draft.
  EnregistrerServicesInternet();
  TServiceInvocable::CreerService<TServicePrecisionDroit>(FListe, *FStock.Ruz, *FEssai.FBase);
  // Set again because the failed call received the variable by reference.
  reference = FCours23;
  const uint32_t place =
      FFacade->PoserSubstitutTmp(tmp, reference, SemainesBaseXiMrv(5, 5), 2, false, cForcerNon, {});
  ASSERT_NE(place, 0u);
  const std::vector<uint32_t> siens = droits.PrecisionsDuCours(place);
  ASSERT_EQ(siens.size(), 1u);
  const TypePrecisionDroit droit = droits.Donnees(siens[0]);
  EXPECT_EQ(droit.Genre, GPD_SuppressionCours);
  EXPECT_EQ(droit.Pour.Genre, GPDP_Professeur);
  EXPECT_EQ(droit.Pour.NumeroPour, FAutreProf);
  EXPECT_LT(droit.Ident, 4294967000u) << "a row of the base, not a temporary one";
  // The caller's temporary course keeps its own until released.
  EXPECT_EQ(droits.PrecisionsDuCours(tmp).size(), 1u);
  FFacade->LibererSubstitutTmp(tmp);
  // After the release one right remains, that of the placed course: the two rows were separate
  // from the start.
  EXPECT_EQ(droits.NombreArticles(), 1);
}

// The weeks are locked after the substitute was made. The clean-up takes its locked week 3
// nevertheless, where an unforced cancellation would have skipped it.
TEST_F(ServiceSubstitutDirect, SubstitutesLoseEvenLockedWeeksAndCancellationsAreRestored) {
  const uint32_t substitut =
      FDirect->CreerSubstitutPlace(FCours4, SemainesBaseXiMrv(3, 3), SemainesBaseXiMrv(3, 3), 7, 1,
                                   cForcerNon, {}, cRolePourSubstitut, false);
  ASSERT_NE(substitut, 0u);
  FFacade->AnnulerCours(FCours23, SemainesBaseXiMrv(9, 10), cacManuelle, 0, {});
  const uint32_t annulation = Annulations().AnnulationDeCoursEtCause(FCours23, cacManuelle, 0);
  ASSERT_NE(annulation, 0u);
  VerrouillerSemaines(SemainesBaseXiMrv(1, 4));
  TAssociationCardinalDomaine substituts, annulations;
  substituts.AjouterDomaineClef(substitut, SemainesBaseXiMrv(3, 3));
  // The second collection is keyed by the number of a cancellation row, not by a course. The
  // unknown number added after it is passed over without an exception.
  annulations.AjouterDomaineClef(annulation, SemainesBaseXiMrv(9, 9));
  annulations.AjouterDomaineClef(999999, SemainesBaseXiMrv(9, 9));
  FFacade->SupprimerCoursDeSubstitutionEtAnnulations(substituts, annulations);
  EXPECT_FALSE(Cours().ArticleExiste(substitut));
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(10, 10));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// The course falls on Monday and the Monday of week 5 is off. Asked for weeks 5-6, the operation
// cancels week 6 only, as there is no lesson to cancel in week 5.
TEST_F(ServiceSubstitutDirect, ACourseIsNotCancelledOnTheWeeksItsDayIsABankHoliday) {
  TypeJourFerie ferie;
  ferie.DateDebut = essai::LundiBaseXiMrv(5);
  ferie.DateFin = essai::LundiBaseXiMrv(5);
  ferie.Libelle = "Lundi férié";
  FEssai.Table<TXiJourFerie>().Creer(ferie);
  // Places 2-3 fall on Monday.
  FFacade->AnnulerOuSupprimer({FCours23}, SemainesBaseXiMrv(5, 6), cacManuelle, 0,
                              OOT_AnnulerSiErreur);
  EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0),
            SemainesBaseXiMrv(6, 6));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(ServiceSubstitutDirect, ReplacingTeachersAreTheNewOnesOrThoseOfAMovedSubstitute) {
  // In week 5 the other teacher takes the course at its own place.
  const uint32_t surPlace = FFacade->ModifierRessourceSubstitut(
      FCours23, Professeur, FProf, FAutreProf, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5),
      2, 0, cForcerNon, {});
  // In week 6 the course is moved to place 7 with its own teacher, so FProf is a replacing teacher
  // only where moved courses count. That is the difference between the first two cases.
  const uint32_t deplace = FFacade->PlacerSubstitut(FCours23, SemainesBaseXiMrv(6, 6),
                                                    SemainesBaseXiMrv(6, 6), 7, 0, cForcerNon);
  ASSERT_NE(surPlace, 0u);
  ASSERT_NE(deplace, 0u);
  struct Cas {
    const char* Nom;
    TypeDeterminationRemplacement Determination;
    std::vector<uint32_t> Remplacants;
  };
  const Cas cas[] = {
      {"new teachers", drProfsNouveauxSontRemplacants, {FAutreProf}},
      {"new or moved", drProfsNouveauxOuDeplacesSontRemplacants, {FProf, FAutreProf}},
      {"simple replacements", drRemplacantsSimplesSeulement, {FAutreProf}},
  };
  for (const Cas& c : cas) {
    TMultiAssociationCardinalCardinal parRemplacant;
    TTableauIndices remplacants, matieres;
    FFacade->AjouterRemplacantsPourCours(FCours23, SemainesBaseXiMrv(5, 6), c.Determination,
                                         &parRemplacant, &remplacants, &matieres);
    std::vector<uint32_t> trouves(remplacants.Elements().begin(), remplacants.Elements().end());
    // The expected teachers are sorted because the index table is compared in ascending order,
    // while the case is written in the order that reads best.
    std::vector<uint32_t> attendus = c.Remplacants;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(trouves, attendus) << c.Nom;
    // The association also tells which substitute each teacher replaces on; the one made in place
    // must appear under FAutreProf in all three cases.
    EXPECT_TRUE(parRemplacant.GetAssocies(FAutreProf, surPlace)) << c.Nom;
  }
  // Only the substitute inside the course's places stands in for it in place.
  EXPECT_EQ(FFacade->RemplacantsSurPlacePourCours(FCours23, SemainesBaseXiMrv(1, 30)),
            std::vector<uint32_t>{surPlace});
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A substitute of the class's course at 2-3 with the other teacher on weeks 5-6, with a memo
// and a tag on week 5.
class SubstitutsExceptionnels : public ServiceSubstitutDirect {
 protected:
  SubstitutsExceptionnels() {
    TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FStock.Ruz, *FEssai.FBase);
    // The substitute may be 0 if the creation failed. Fatal checks cannot be used in a
    // constructor, so each test of this fixture begins by checking FSubstitut itself.
    FSubstitut = FFacade->ModifierRessourceSubstitut(FCours23, Professeur, FProf, FAutreProf, 0,
                                                     SemainesBaseXiMrv(5, 6),
                                                     SemainesBaseXiMrv(5, 6), 2, 0, cForcerNon, {});
    auto& memos = FEssai.Table<TXiMemoCours>();
    TypeMemoCours memo = memos.NouvelArticle();
    memo.NumeroCours = FSubstitut;
    memo.Libelle = "Sortie";
    memo.Domaine = SemainesBaseXiMrv(5, 6);
    FMemo = memos.Creer(memo);
    TypeEtiquetteCours etiquette = FEssai.Table<TXiEtiquetteCours>().NouvelArticle();
    etiquette.Raison = "Visite";
    FEtiquette = FEssai.Table<TXiEtiquetteCours>().Creer(etiquette);
    TypeRelationCoursEtiquette tag = FEssai.Table<TXiRelationCoursEtiquette>().NouvelArticle();
    tag.NumeroCours = FSubstitut;
    tag.NumeroEtiquetteCours = FEtiquette;
    // The tag is on week 5 while the memo covers 5-6, so a split at week 5 has to move one and
    // divide the other.
    tag.Semaine = 5;
    FEssai.Table<TXiRelationCoursEtiquette>().Creer(tag);
  }
  // The key is the normal course: its substitutes on these weeks are the ones transformed.
  void Transformer(const TypeDomaine& ASemaines) {
    TAssociationCardinalDomaine paires;
    paires.AjouterDomaineClef(FCours23, ASemaines);
    FFacade->TransformerCoursDeSubstitutionEnExceptionnels(paires);
  }
  // The substitutes standing for no course.
  std::vector<uint32_t> Exceptionnels() {
    std::vector<uint32_t> trouves;
    for (uint32_t numero : Cours().NumerosCoursDeStatut(EnseignementRemplacement))
      if (Liens().RelationsDeCoursSubstitut(numero).empty()) trouves.push_back(numero);
    return trouves;
  }

  uint32_t FSubstitut = 0, FMemo = 0, FEtiquette = 0;
};

// Week 5 of the substitute becomes a course of its own, at the same place and with the same
// teacher, and no longer replaces anything. The substitute goes on with week 6 and its link is cut
// to match.
TEST_F(SubstitutsExceptionnels,
       ASubstituteBecomesAnExceptionalCourseOnTheWeeksWithItsArrangements) {
  ASSERT_NE(FSubstitut, 0u);
  Transformer(SemainesBaseXiMrv(5, 5));
  const std::vector<uint32_t> exceptionnels = Exceptionnels();
  ASSERT_EQ(exceptionnels.size(), 1u);
  const uint32_t exceptionnel = exceptionnels[0];
  const TypeCours ligne = Cours().Donnees(exceptionnel);
  EXPECT_EQ(ligne.Place, 2u);
  EXPECT_EQ(ligne.Duree, 2u);
  EXPECT_EQ(ligne.DomaineCours, SemainesBaseXiMrv(5, 5));
  auto& relations = FEssai.Table<TXiRelationCoursRessource>();
  EXPECT_EQ(
      relations.RessourcesDeCoursDeGenre(exceptionnel, Professeur, SemainesBaseXiMrv(5, 5)).Items(),
      std::vector<uint32_t>{FAutreProf});
  // The substitute keeps its other week and still stands for the course there.
  ASSERT_TRUE(Cours().ArticleExiste(FSubstitut));
  EXPECT_EQ(Cours().Donnees(FSubstitut).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, FSubstitut), SemainesBaseXiMrv(6, 6));
  // Memo and tag of week 5 went with the week.
  auto& memos = FEssai.Table<TXiMemoCours>();
  EXPECT_EQ(memos.Donnees(FMemo).Domaine, SemainesBaseXiMrv(6, 6));
  const std::vector<uint32_t> memosExceptionnel = memos.MemosDeCours(exceptionnel);
  ASSERT_EQ(memosExceptionnel.size(), 1u);
  EXPECT_EQ(memos.Donnees(memosExceptionnel[0]).Libelle, "Sortie");
  EXPECT_EQ(memos.Donnees(memosExceptionnel[0]).Domaine, SemainesBaseXiMrv(5, 5));
  auto& tags = FEssai.Table<TXiRelationCoursEtiquette>();
  EXPECT_EQ(tags.EtiquetteDeCoursEtSemaine(exceptionnel, 5), FEtiquette);
}

// The substitute is on weeks 5-6. Weeks 8-9 do not meet it, and the class's course at 4 has no
// substitute at all. Both requests pass without an exception and change nothing.
TEST_F(SubstitutsExceptionnels, WeeksOffTheSubstituteOrACourseWithoutSubstituteChangeNothing) {
  ASSERT_NE(FSubstitut, 0u);
  Transformer(SemainesBaseXiMrv(8, 9));
  TAssociationCardinalDomaine autre;
  autre.AjouterDomaineClef(FCours4, SemainesBaseXiMrv(5, 6));
  FFacade->TransformerCoursDeSubstitutionEnExceptionnels(autre);
  EXPECT_TRUE(Exceptionnels().empty());
  EXPECT_EQ(Cours().Donnees(FSubstitut).DomaineCours, SemainesBaseXiMrv(5, 6));
}

// The key may also be a substitute. Of the weeks 6-9 given it holds 6, so 6 is what becomes
// exceptional, and its link to the course is left on week 5.
TEST_F(SubstitutsExceptionnels, ASubstituteListedItselfGoesOnTheWeeksGiven) {
  ASSERT_NE(FSubstitut, 0u);
  TAssociationCardinalDomaine paires;
  paires.AjouterDomaineClef(FSubstitut, SemainesBaseXiMrv(6, 9));
  FFacade->TransformerCoursDeSubstitutionEnExceptionnels(paires);
  const std::vector<uint32_t> exceptionnels = Exceptionnels();
  ASSERT_EQ(exceptionnels.size(), 1u);
  EXPECT_EQ(Cours().Donnees(exceptionnels[0]).DomaineCours, SemainesBaseXiMrv(6, 6));
  EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, FSubstitut), SemainesBaseXiMrv(5, 5));
}

// Shows a rule that is easy to miss: a substitute of a single week is transformed whole even if
// that week was not asked for. Week 5 is requested; the first substitute gives up 5 and keeps 6,
// and the one on week 9 goes entirely.
TEST_F(SubstitutsExceptionnels, ASubstituteOfOneWeekGoesWholeWhateverTheWeeksGiven) {
  // Another teacher: it does not merge with the first substitute.
  const uint32_t troisieme = essai::NouveauProfesseurCours(FEssai, "Troisième");
  const uint32_t unique = FFacade->ModifierRessourceSubstitut(
      FCours23, Professeur, FProf, troisieme, 0, SemainesBaseXiMrv(9, 9), SemainesBaseXiMrv(9, 9),
      2, 0, cForcerNon, {});
  ASSERT_NE(unique, 0u);
  Transformer(SemainesBaseXiMrv(5, 5));
  // Its number may be the new course's: it no longer stands for the course.
  EXPECT_EQ(Liens().SubstitutsDeCours(FCours23), std::vector<uint32_t>{FSubstitut});
  std::vector<TypeDomaine> semaines;
  for (uint32_t numero : Exceptionnels()) semaines.push_back(Cours().Donnees(numero).DomaineCours);
  // Domains are ordered with their own comparison, because the order of the course numbers says
  // nothing about the weeks.
  std::sort(semaines.begin(), semaines.end(), [](const TypeDomaine& A, const TypeDomaine& B) {
    return TypeDomaine::Comparer(A, B) < 0;
  });
  EXPECT_EQ(semaines, (std::vector<TypeDomaine>{SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(9, 9)}));
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// One replacement with three ways of treating the replaced course in the zone. Nothing more, or a
// supervised study, leaves a new course with the other teacher, with a different status.
// Cancelling leaves no course, and the answer is 0.
TEST_F(ServiceSubstitutDirect, AReplacedTeacherLeavesTheReplacedCourseAsAskedInTheZone) {
  struct Cas {
    const char* Nom;
    TypeGenreAnnulationRemplacementProfesseur Annulation;
    bool Cree;
    TypeStatutCours Statut;
  };
  const Cas cas[] = {
      {"nothing more", GARPAucune, true, EnseignementRemplacement},
      // It held only the zone's weeks, which it gives back: nothing stays.
      {"cancel", GARPAnnulerCours, false, EnseignementRemplacement},
      {"permanence", GARPPermanence, true, EnseignementPermanence},
  };
  uint32_t place = 10;
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Places 13, 16 and 19 in turn, so the courses of the cases, two places long, do not meet.
    place += 3;
    const uint32_t cours = Normal(place, 2, {{Professeur, FProf}});
    // The zone is the whole course in week 5, the same week as the replacement.
    const TypePlaceEtDuree zone = CreerPlaceEtDuree(place, 2, SemaineAB, SemainesBaseXiMrv(5, 5));
    const uint32_t nouveau =
        FFacade->RemplacerRessource(cours, Professeur, FProf, c.Annulation, FAutreProf, 0,
                                    SemainesBaseXiMrv(5, 5), zone, cRemplacerSansForcer);
    EXPECT_EQ(nouveau != 0, c.Cree);
    if (nouveau == 0) continue;
    EXPECT_EQ(Cours().Donnees(nouveau).StatutCours, c.Statut);
    EXPECT_EQ(Cours().Donnees(nouveau).Place, place);
    EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>()
                  .RessourcesDeCoursDeGenre(nouveau, Professeur, SemainesBaseXiMrv(5, 5))
                  .Items(),
              std::vector<uint32_t>{FAutreProf});
  }
}

// The first replacement holds the class at the place, so a second one for the same course finds it
// in the way. Without forcing it is refused and the first stays. With the option that forces just
// earlier replacements of this course, it takes the first one's place.
TEST_F(ServiceSubstitutDirect, AnEarlierSubstituteOfTheCourseInTheWayIsReplacedOnlyWhenAsked) {
  const uint32_t troisieme = essai::NouveauProfesseurCours(FEssai, "Troisième");
  const struct {
    TypeOptionForcageRemplacement Option;
    bool Refuse;
  } cas[] = {{cRemplacerSansForcer, true}, {cRemplacerJusteForcerRemplacantsDeRemplacants, false}};
  uint32_t place = 10;
  for (const auto& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Option));
    place += 3;
    const uint32_t cours = Normal(place, 2, {{Professeur, FProf}, {Classe, FClasse}});
    const TypePlaceEtDuree zone = CreerPlaceEtDuree(place, 2, SemaineAB, SemainesBaseXiMrv(5, 5));
    const uint32_t premier =
        FFacade->RemplacerRessource(cours, Professeur, FProf, GARPAucune, FAutreProf, 0,
                                    SemainesBaseXiMrv(5, 5), zone, cRemplacerSansForcer);
    ASSERT_NE(premier, 0u);
    // The class of the earlier substitute is in the way of the next one.
    if (c.Refuse) {
      EXPECT_THROW(FFacade->RemplacerRessource(cours, Professeur, FProf, GARPAucune, troisieme, 0,
                                               SemainesBaseXiMrv(5, 5), zone, c.Option),
                   EErreurPoseSubstitutFairePlace);
      EXPECT_EQ(Liens().SubstitutsDeCours(cours), std::vector<uint32_t>{premier});
      continue;
    }
    const uint32_t second =
        FFacade->RemplacerRessource(cours, Professeur, FProf, GARPAucune, troisieme, 0,
                                    SemainesBaseXiMrv(5, 5), zone, c.Option);
    ASSERT_NE(second, 0u);
    const std::vector<uint32_t> substituts = Liens().SubstitutsDeCours(cours);
    // Still one substitute, now with the third teacher: the earlier one was removed rather than
    // left beside it.
    ASSERT_EQ(substituts.size(), 1u);
    EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>()
                  .RessourcesDeCoursDeGenre(substituts[0], Professeur, SemainesBaseXiMrv(5, 5))
                  .Items(),
              std::vector<uint32_t>{troisieme});
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A history course of the class's course at 2-3 on weeks 5-7, cancelled by hand on week 5 and
// for the teacher's absence on week 7, moved onto another history course while the teacher is
// absent in week 6.
TEST_F(ServiceSubstitutDirect, AHistoryCourseSplitGivesItsLinksAndLastingCancellationsToTheOther) {
  // The absence is in week 6, while the cancellation written below with its number is on week 7.
  // This lets the test tell a cancellation carried over (7) from one made afresh at the target
  // (6).
  const uint32_t absent = AbsenceProfesseur(2, 3, 6);
  // The same steps run as a plain move, then as a split. In a plain move the link and the manual
  // cancellation stay with the source; in a split they pass to the target.
  for (const bool fractionnement : {false, true}) {
    SCOPED_TRACE(fractionnement);
    const uint32_t source =
        Ligne(EnseignementHistorique, 2, 2, SemainesBaseXiMrv(5, 7), {{Professeur, FProf}});
    const uint32_t cible =
        Ligne(EnseignementHistorique, 2, 2, SemainesBaseXiMrv(5, 7), {{Professeur, FProf}});
    TypeRelationCoursSubstitut lien = Liens().NouvelArticle();
    lien.NumeroCoursNormal = FCours23;
    lien.NumeroCoursSubstitut = source;
    lien.Domaine = SemainesBaseXiMrv(5, 7);
    Liens().Creer(lien);
    for (const auto& [cause, numero, semaine] :
         {std::tuple{cacManuelle, 0u, 5}, std::tuple{cacAbsence, absent, 7}}) {
      TypeAnnulationCours annulation = Annulations().NouvelArticle();
      annulation.NumeroCours = source;
      annulation.GenreCauseAnnulation = cause;
      annulation.NumeroCauseAnnulation = numero;
      annulation.DomaineAnnulation = SemainesBaseXiMrv(semaine, semaine);
      Annulations().Creer(annulation);
    }
    TInfosTransfertCours infos(dynamic_cast<TBaseXiMrv&>(*FEssai.FBase), FListe, 0);
    // The transfer has two steps: what the source holds on the weeks is collected first, then
    // applied to the target. The source must still be complete when it is collected.
    infos.AjouterInfos(source, SemainesBaseXiMrv(5, 7), 0, fractionnement);
    infos.EffectuerTransfert(cible, SemainesBaseXiMrv(5, 7));
    EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, cible),
              fractionnement ? SemainesBaseXiMrv(5, 7) : TypeDomaine());
    EXPECT_EQ(Liens().DomaineDeSubstitution(FCours23, source),
              fractionnement ? TypeDomaine() : SemainesBaseXiMrv(5, 7));
    EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(cible, cacManuelle, 0),
              fractionnement ? SemainesBaseXiMrv(5, 5) : TypeDomaine());
    // An absence's cancellation is not carried over: the absences met at the history course's
    // place make theirs, split or not.
    EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(cible, cacAbsence, absent),
              SemainesBaseXiMrv(6, 6));
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A substitute is changed on one of its two weeks. The new course takes week 5 with the copy of
// the memo and the tag that were there; the memo row of the old one is cut to week 6.
TEST_F(SubstitutsExceptionnels, AResourceChangedOnAWeekTakesTheSubstitutesMemoAndTagThere) {
  ASSERT_NE(FSubstitut, 0u);
  const uint32_t troisieme = essai::NouveauProfesseurCours(FEssai, "Troisième");
  const uint32_t nouveau = FFacade->ModifierRessourceSubstitut(
      FSubstitut, Professeur, FAutreProf, troisieme, 0, SemainesBaseXiMrv(5, 5),
      SemainesBaseXiMrv(5, 5), 2, 0, cForcerNon, {});
  ASSERT_NE(nouveau, 0u);
  auto& memos = FEssai.Table<TXiMemoCours>();
  EXPECT_EQ(memos.Donnees(FMemo).Domaine, SemainesBaseXiMrv(6, 6));
  const std::vector<uint32_t> memosNouveau = memos.MemosDeCours(nouveau);
  ASSERT_EQ(memosNouveau.size(), 1u);
  EXPECT_EQ(memos.Donnees(memosNouveau[0]).Domaine, SemainesBaseXiMrv(5, 5));
  EXPECT_EQ(FEssai.Table<TXiRelationCoursEtiquette>().EtiquetteDeCoursEtSemaine(nouveau, 5),
            FEtiquette);
}

// The candidates of a course of one week are tried on substitutes the service makes and places
// at the course's place, inside a trial that gives the base back as it was.
class CandidatsParSubstituts : public ServiceSubstitutDirect {
 protected:
  // The diagnostic makes its substitutes through the services attached to the base, hence the link
  // here. The destructor takes it off before the parent's destructor empties the list.
  CandidatsParSubstituts() { TSetupBaseXi::SetServices(*FEssai.FBase, &FListe); }
  ~CandidatsParSubstituts() override { TSetupBaseXi::SetServices(*FEssai.FBase, nullptr); }

  // Whether the course has a row for this resource, whatever the weeks of the row.
  bool Tient(uint32_t ACours, TypeGenreRessource AGenre, uint32_t ANumero) {
    return !FEssai.Table<TXiRelationCoursRessource>()
                .NumerosDeCoursEtRessource(ACours, AGenre, ANumero)
                .empty();
  }

  // Declared before FDiagnostic, whose initialiser uses it.
  const TypeDomaine FSemaine = SemainesBaseXiMrv(5, 5);
  TDiagnosticRessourcesDeCoursParSemaine FDiagnostic{*FEssai.FBase, ProfesseurEx, FSemaine,
                                                     TypeDateEffet{}};
};

// The first replacement turns the unplaced copy into a new substitute at place 2, and the variable
// passed by reference follows it. The subject change that comes next works on that substitute and
// keeps its number.
TEST_F(CandidatsParSubstituts, AChangeIsASubstitutePlacedAtTheCoursesPlaceThatMakesRoomForIt) {
  const size_t coursAvant = Cours().NombreArticles();
  {
    // The trial covers this block: when it closes, the copy, the substitute and the cancellation
    // made for it are all undone, as the three checks after it show.
    TEssaiAnnule essai(*FEssai.FBase);
    // Works on a temporary copy, because the course itself may not be changed by the diagnostic.
    uint32_t regarde = FDiagnostic.CreerCopieTemporaire(FCours23);
    essai.AjouterSubstitut(regarde);
    const uint32_t copie = regarde;
    ASSERT_TRUE(FDiagnostic.RemplacerRessource(regarde, Professeur, FProf, FAutreProf, 2));
    ASSERT_NE(regarde, copie);
    const TypeCours substitut = Cours().Donnees(regarde);
    EXPECT_EQ(substitut.StatutCours, EnseignementRemplacement);
    EXPECT_TRUE(substitut.EstPlace());
    EXPECT_EQ(Cours().PlaceReelle(substitut), 2u);
    EXPECT_EQ(substitut.DomaineCours, FSemaine);
    EXPECT_TRUE(Tient(regarde, Professeur, FAutreProf));
    EXPECT_TRUE(Tient(regarde, Classe, FClasse));
    EXPECT_FALSE(Tient(regarde, Professeur, FProf));
    // The course of the week gave way to it.
    EXPECT_EQ(AnnuleePourFairePlace(FCours23), FSemaine);

    const uint32_t latin = FEssai.NouvelleMatiere("Latin");
    const uint32_t remplacant = regarde;
    EXPECT_TRUE(FDiagnostic.RemplacerRessourceEx(regarde, MatiereEx, 0, latin, 2));
    EXPECT_EQ(regarde, remplacant);
    EXPECT_EQ(Cours().Donnees(regarde).NumeroMatiere, latin);
    // A resource it already holds is a refusal, not a failure.
    EXPECT_FALSE(FDiagnostic.RemplacerRessource(regarde, Classe, 0, FClasse, 2));
    EXPECT_EQ(regarde, remplacant);
    // The course itself is never changed.
    uint32_t cours = FCours23;
    // Given the real course instead of a copy, both operations answer false and leave the variable
    // as it was.
    EXPECT_FALSE(FDiagnostic.RemplacerRessource(cours, Professeur, FProf, FAutreProf, 2));
    EXPECT_FALSE(FDiagnostic.RemplacerRessourceEx(cours, MatiereEx, 0, latin, 2));
    EXPECT_EQ(cours, FCours23);
  }
  EXPECT_EQ(Cours().NombreArticles(), coursAvant);
  EXPECT_TRUE(AnnuleePourFairePlace(FCours23).EstVide());
  EXPECT_TRUE(Cours().NumerosCoursDeStatut(EnseignementRemplacement).empty());
}

// The search tries each candidate with real rows, then gives the base back. Courses and resource
// rows are both counted, since a leftover row on an existing course would not show in the number
// of courses.
TEST_F(CandidatsParSubstituts, ReplacingTheTeacherListsTheOthersAndLeavesTheBaseAsItWas) {
  const size_t coursAvant = Cours().NombreArticles();
  const size_t relationsAvant = FEssai.Table<TXiRelationCoursRessource>().NombreArticles();
  const auto candidats = FDiagnostic.GetDiagsToutesCandidates(nullptr, FCours23, FProf);
  ASSERT_TRUE(candidats);
  EXPECT_TRUE(candidats->count(FAutreProf));
  // The teacher being replaced is not offered as their own replacement.
  EXPECT_FALSE(candidats->count(FProf));
  EXPECT_EQ(Cours().NombreArticles(), coursAvant);
  EXPECT_EQ(FEssai.Table<TXiRelationCoursRessource>().NombreArticles(), relationsAvant);
  EXPECT_TRUE(AnnuleePourFairePlace(FCours23).EstVide());
  EXPECT_TRUE(Cours().NumerosCoursDeStatut(EnseignementRemplacement).empty());
}

TEST_F(CandidatsParSubstituts, AnAbsentNewcomerIsARefusalAndTheCopyKeepsItsResources) {
  auto& places = FEssai.Requetes<TRequetesPlaces>();
  TypeMotifAbsenceRessource motif;
  motif.Libelle = "Stage";
  TypeAbsenceRessource absence = FEssai.Table<TXiAbsenceRessource>().NouvelArticle();
  absence.NumeroMotif = FEssai.Table<TXiMotifAbsenceRessource>().Creer(motif);
  absence.GenreRessource = Professeur;
  // Written out by hand because AbsenceProfesseur sends FProf away, and here the newcomer has to
  // be the absent one.
  absence.NumeroRessource = FAutreProf;
  absence.PlaceDebut = places.PlaceAnnee(2, 5);
  absence.PlaceFin = places.PlaceAnnee(3, 5);
  FEssai.Table<TXiAbsenceRessource>().Creer(absence);
  TEssaiAnnule essai(*FEssai.FBase);
  uint32_t regarde = FDiagnostic.CreerCopieTemporaire(FCours23);
  essai.AjouterSubstitut(regarde);
  const uint32_t copie = regarde;
  // Being absent concerns the resource, so it is answered with false. The variable still names the
  // copy, which keeps the teacher it had, and no room was made.
  EXPECT_FALSE(FDiagnostic.RemplacerRessource(regarde, Professeur, FProf, FAutreProf, 2));
  EXPECT_EQ(regarde, copie);
  EXPECT_TRUE(Tient(copie, Professeur, FProf));
  EXPECT_FALSE(Tient(copie, Professeur, FAutreProf));
  EXPECT_TRUE(AnnuleePourFairePlace(FCours23).EstVide());
}

// A locked week has nothing to do with the candidate tried. Answering false would make each
// candidate look unfit, so the exception goes through to the caller.
TEST_F(CandidatsParSubstituts, ALockedWeekIsNoRefusalOfTheResourceAndReachesTheCaller) {
  VerrouillerSemaines(FSemaine);
  TEssaiAnnule essai(*FEssai.FBase);
  uint32_t regarde = FDiagnostic.CreerCopieTemporaire(FCours23);
  essai.AjouterSubstitut(regarde);
  EXPECT_THROW(FDiagnostic.RemplacerRessource(regarde, Professeur, FProf, 0, 2),
               EDomaineRefusePourCours);
}

}  // namespace
}  // namespace calvane
namespace calvane {
namespace {

// Re-cancelling a course for an absence must not cancel it on a day it is not held anyway: a
// week without an open day, or a week in which the course's own day is a bank holiday.
TEST_F(ServiceSubstitutDirect, ACancellationUnderBankHolidaysLeavesTheClosedWeeksAlone) {
  // Places 2-3 fall on Monday: the Monday of week 5 is off, and week 8 is off whole.
  FEssai.Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, essai::LundiBaseXiMrv(5), essai::LundiBaseXiMrv(5), "Lundi férié"});
  // Six days after Monday is Sunday, so the whole of week 8 is closed.
  FEssai.Table<TXiJourFerie>().Creer(
      TypeJourFerie{0, essai::LundiBaseXiMrv(8), essai::LundiBaseXiMrv(8) + 6, "Vacances"});
  // Asked for weeks 4-8. Allowed, all five are cancelled. Forbidden, week 5 goes because the
  // course's Monday is off and week 8 because it has no open day, which leaves 4, 6 and 7.
  const struct {
    const char* Nom;
    TypeOptionsAnnulationCours Options;
    TypeDomaine Annule;
  } cas[] = {
      {"bank holidays allowed", {}, SemainesBaseXiMrv(4, 8)},
      {"bank holidays forbidden",
       {cInterdireAnnulationSousJoursFeries},
       SemainesBaseXiMrv(4, 4) + SemainesBaseXiMrv(6, 7)},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    // Removes what the previous case cancelled; otherwise the weeks answered, which are the newly
    // cancelled ones, would be empty in the second case.
    for (const uint32_t annulation : Annulations().AnnulationsDeCours(FCours23))
      Annulations().Supprimer(annulation);
    TypeDomaine annule;
    std::vector<uint32_t> crees;
    FDirect->AnnulerCours(FCours23, SemainesBaseXiMrv(4, 8), cacManuelle, 0, c.Options, annule,
                          crees);
    EXPECT_EQ(annule, c.Annule);
    EXPECT_EQ(Annulations().DomaineAnnulationDeCoursEtCause(FCours23, cacManuelle, 0), c.Annule);
  }
}

// Taking a course's arrangements off some weeks cuts its memos to its weeks unless they are kept.
TEST_F(ServiceSubstitutDirect, ArrangementsTakenOffCutTheMemosToTheCoursesWeeksUnlessKept) {
  TServiceInvocable::CreerService<TServiceMemoCours>(FListe, *FStock.Ruz, *FEssai.FBase);
  auto& memos = FEssai.Table<TXiMemoCours>();
  // Past the course's weeks 1 to 30, as a memo left by a course that lost weeks.
  const uint32_t memo =
      memos.Creer(TypeMemoCours{0, "Apporter le compas", FCours23, SemainesBaseXiMrv(25, 40)});
  // The second flag is the one for memos. True here, so even the weeks past the course's end are
  // left in the memo.
  FFacade->SupprimerAmenagementsALaSemaine(FCours23, true, true, true, true,
                                           SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(memos.Donnees(memo).Domaine, SemainesBaseXiMrv(25, 40)) << "memos kept";
  // Only the memo flag changes. The memo on 25-40 is cut to 25-30, the part within the course's
  // weeks, and its row stays.
  FFacade->SupprimerAmenagementsALaSemaine(FCours23, true, false, true, true,
                                           SemainesBaseXiMrv(1, 30));
  ASSERT_TRUE(memos.ArticleExiste(memo));
  EXPECT_EQ(memos.Donnees(memo).Domaine, SemainesBaseXiMrv(25, 30));
}

// A batch's result goes back to a remote caller even when it names a course that does not exist.
TEST_F(ServiceSubstitutDirect, ABatchResultNamingAMissingCourseCanBeSentBack) {
  // A number no course has. It is used in the three batches, twice beside a course that exists and
  // once alone.
  const uint32_t absent = 999999;
  FFacade->AnnulerCours(FCours23, SemainesBaseXiMrv(5, 5), cacManuelle, 0, {});
  // The calls are stored as functions so that each runs inside its own trace and after the common
  // preparation above.
  const struct {
    const char* Nom;
    std::function<TRef<IResultat>()> Appel;
  } cas[] = {
      {"cancel a list",
       [&] {
         return FDirect->AnnulerOuSupprimer({FCours23, absent}, SemainesBaseXiMrv(6, 6),
                                            cacManuelle, 0, OOT_ContinuerSiErreur);
       }},
      {"cancel pairs",
       [&] {
         TypeCardinalDomaineDynArray echecs;
         return FDirect->AnnulerOuSupprimerSeances({{absent, SemainesBaseXiMrv(6, 6)}}, cacManuelle,
                                                   0, echecs, OOT_ContinuerSiErreur);
       }},
      {"restore pairs",
       [&] {
         TypeCardinalDomaineDynArray echecs;
         return FDirect->DesannulerCoursSeances(
             {{FCours23, SemainesBaseXiMrv(5, 5)}, {absent, SemainesBaseXiMrv(5, 5)}}, cacManuelle,
             0, echecs, OOT_ContinuerSiErreurRetourSucces);
       }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TRef<IResultat> resultat = c.Appel();
    // Two things are needed from the result that the general interface does not show here: the
    // lists of course numbers, and the writing to a stream.
    auto* tableau = dynamic_cast<TResultatBaseModificationTableauPartielle*>(resultat.get());
    ASSERT_NE(tableau, nullptr) << "a partial modification over the courses";
    // The missing course may be listed as an error or as undone; both lists are joined so that it
    // must appear exactly once, and no existing course with it.
    std::vector<uint32_t> nommes = tableau->ArticlesEnErreur();
    for (const uint32_t annule : tableau->ArticlesAnnules()) nommes.push_back(annule);
    EXPECT_EQ(nommes, std::vector<uint32_t>{absent});
    TMemoryStream flux;
    TBinaryFormatter ecriture(flux);
    // Writing the result turns course numbers into something the other side can read; a number
    // without a row must not make that fail.
    EXPECT_NO_THROW(tableau->Serialiser(ecriture, TFSTout::Format()));
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A teacher away for the whole course, replaced at its place by another: restoring the course
// with its standard substitutes removed takes the replacement away again.
TEST_F(ServiceSubstitutDirect, RestoringAnAbsenceTakesTheReplacementAtTheCoursesPlaceAway) {
  const uint32_t numero = AbsenceProfesseur(2, 3, 5);
  TypeDomaine annule;
  std::vector<uint32_t> crees;
  // No option is given, so no substitute is made automatically; the replacement below is made
  // separately, at the same place and for the whole length.
  FDirect->AnnulerCours(FCours23, SemainesBaseXiMrv(5, 5), cacAbsence, numero, {}, annule, crees);
  ASSERT_EQ(annule, SemainesBaseXiMrv(5, 5));
  const uint32_t remplacement = FFacade->ModifierRessourceSubstitut(
      FCours23, Professeur, FProf, FAutreProf, 0, SemainesBaseXiMrv(5, 5), SemainesBaseXiMrv(5, 5),
      2, 0, cForcerNon, {});
  ASSERT_NE(remplacement, 0u);
  // Confirms that the replacement counts as being in place, which is what makes the restoration
  // take it away.
  ASSERT_EQ(FFacade->RemplacantsSurPlacePourCours(FCours23, SemainesBaseXiMrv(5, 5)),
            std::vector<uint32_t>{remplacement});

  // The teacher is still listed absent, so room cannot be made for the course: that is told by
  // the answer, not raised.
  EXPECT_FALSE(
      FDirect->DesannulerCours(FCours23, SemainesBaseXiMrv(5, 5), cacAbsence, numero, true));
  // The answer was false, yet the replacement is deleted and the cancellation is gone: false does
  // not mean that nothing was changed.
  EXPECT_FALSE(Cours().ArticleExiste(remplacement));
  EXPECT_TRUE(Annulations().AnnulationsDeCours(FCours23).empty());
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// A course taught by two teachers together, one of them away in its second hour: the first hour
// goes on whole, the second with the other teacher only; restoring the course takes both away.
// A course taught by one teacher does not go on without them.
TEST_F(ServiceSubstitutDirect, ACoTaughtCourseGoesOnWithoutTheAbsentTeacherUntilRestored) {
  const uint32_t coEnseigne =
      Normal(6, 2, {{Professeur, FProf}, {Professeur, FAutreProf}, {Classe, FClasse}});
  TypeCours ligne = Cours().Donnees(coEnseigne);
  // The mark of joint teaching is what lets the course go on with the other teacher; having two
  // teacher rows alone is not what is tested.
  ligne.CoEnseignement = true;
  Cours().Modifier(coEnseigne, ligne);
  // The course is at 6-7 and the absence at 7, so the two hours need different treatment: place 6
  // keeps both teachers, place 7 keeps one.
  const uint32_t numero = AbsenceProfesseur(7, 7, 5);
  // The course's teachers in ascending order, so they can be compared with a sorted list.
  const auto professeurs = [&](uint32_t ACours) {
    std::vector<uint32_t> liste;
    for (const uint32_t relation :
         FEssai.Table<TXiRelationCoursRessource>().NumerosDeCoursEtGenre(ACours, Professeur))
      liste.push_back(FEssai.Table<TXiRelationCoursRessource>().Donnees(relation).NumeroRessource);
    std::sort(liste.begin(), liste.end());
    return liste;
  };

  TypeDomaine annule;
  std::vector<uint32_t> crees;
  FDirect->AnnulerCours(coEnseigne, SemainesBaseXiMrv(5, 5), cacAbsence, numero,
                        {cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
  ASSERT_EQ(crees.size(), 2u);
  // Sorted by place, since the order in which the two substitutes are made is not fixed.
  std::sort(crees.begin(), crees.end(), [&](uint32_t AUn, uint32_t AAutre) {
    return Cours().Donnees(AUn).Place < Cours().Donnees(AAutre).Place;
  });
  std::vector<uint32_t> tous{FProf, FAutreProf};
  std::sort(tous.begin(), tous.end());
  EXPECT_EQ(Cours().Donnees(crees[0]).Place, 6u);
  EXPECT_EQ(professeurs(crees[0]), tous) << "the hour before the absence";
  EXPECT_EQ(Cours().Donnees(crees[1]).Place, 7u);
  EXPECT_EQ(Cours().Donnees(crees[1]).Duree, 1u);
  EXPECT_EQ(professeurs(crees[1]), std::vector<uint32_t>{FAutreProf}) << "the absent hour";
  EXPECT_EQ(Liens().DomaineDeSubstitution(coEnseigne, crees[1]), SemainesBaseXiMrv(5, 5));

  // The answer is not looked at here; what counts is that both substitutes are removed, including
  // the one that was held without the absent teacher.
  FDirect->DesannulerCours(coEnseigne, SemainesBaseXiMrv(5, 5), cacAbsence, numero, true);
  EXPECT_FALSE(Cours().ArticleExiste(crees[0]));
  EXPECT_FALSE(Cours().ArticleExiste(crees[1]));

  // The same on a course of that teacher alone: only the hour before the absence goes on.
  const uint32_t seul = Normal(10, 2, {{Professeur, FProf}, {Classe, FClasse}});
  const uint32_t autre = AbsenceProfesseur(11, 11, 5);
  FDirect->AnnulerCours(seul, SemainesBaseXiMrv(5, 5), cacAbsence, autre,
                        {cCreerSubstitutsAutomatiquesSiAbsence}, annule, crees);
  // One substitute instead of two: place 10 goes on, and place 11 has no teacher left to hold it.
  // The output list holds this call's course alone, not the two from before.
  ASSERT_EQ(crees.size(), 1u);
  EXPECT_EQ(Cours().Donnees(crees[0]).Place, 10u);
}

}  // namespace
}  // namespace calvane
