// Course labels by week: a normal course bears a label only on a week it is off, a label that
// says what would be shown anyway is not stored, and an array of courses and weeks reports the
// weeks that failed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_EtiquetteCours.h"
#include "services/cours/ImplServiceMrv_AnnulationCours_Direct.h"
#include "services/cours/ImplServiceMrv_CoursLocal.h"
#include "services/cours/ServiceMrv_RessourceCours_Direct.h"
#include "services/structure/ImplServiceMrv_RelationCoursEtiquette.h"
#include "services/tests/structure/EcouteurChgtZAVEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "services/tests/structure/ResultatTableauEssai.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Builds a fresh base for each test, with a normal course cancelled on weeks 5 to 9, a label to
// put on it and the label service under test. The tests read the outcome back from the link table
// through Liens(), so a wrong row shows even when the service returns normally. Their week numbers
// lean on that range: 2 is a week the course takes place, 6 is a cancelled one.
class RelationCoursEtiquette : public testing::Test {
 protected:
  static TypeDomaine Semaines(int32_t APremiere, int32_t ADerniere) {
    TypeDomaine domaine;
    domaine.AjouterIntervalle(APremiere, ADerniere);
    return domaine;
  }
  RelationCoursEtiquette() {
    FService = TServiceInvocable::CreerService<TServiceRelationCoursEtiquette>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
    // The base is handed the address of FListe, which is a member of this fixture, so the
    // destructor has to withdraw it again.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FCours = Cours(EnseignementNormal);
    // Off on weeks 5 to 9.
    auto& annulations = FEssai.Table<TXiAnnulationCours>();
    TypeAnnulationCours annulation = annulations.NouvelArticle();
    annulation.NumeroCours = FCours;
    annulation.GenreCauseAnnulation = cacManuelle;
    annulation.DomaineAnnulation = Semaines(5, 9);
    annulations.Creer(annulation);
    FEtiquette = Etiquette("Sortie pédagogique");
    // The standard labels a base carries.
    auto& etiquettes = FEssai.Table<TXiEtiquetteCours>();
    for (const auto& [origine, raison] :
         std::vector<std::pair<TypeOrigineCreationEtiquetteCours, const char*>>{
             {OCEC_Pre_Annule, "Cours annulé"}, {OCEC_Pre_AnnuleParConseil, "Conseil de classe"}}) {
      // A label of this origin may already be in the base; skipping it avoids a second standard
      // label for the same origin.
      if (etiquettes.GetNumeroStd(origine) != 0) continue;
      TypeEtiquetteCours standard = etiquettes.NouvelArticle();
      standard.OrigineCreation = origine;
      standard.Raison = raison;
      etiquettes.Creer(standard);
    }
  }
  // Members are destroyed in reverse order of declaration, so FListe goes before FEssai and its
  // base. The base must therefore let go of the list first; the list is then emptied while the
  // base and the image still exist.
  ~RelationCoursEtiquette() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  // Writes the row straight through the table, without a service. Only the status and weeks 1 to
  // 40 are set; a test that depends on the day of the course, as the bank holiday one does, must
  // set Place and Duree itself.
  uint32_t Cours(TypeStatutCours AStatut) {
    auto& cours = FEssai.Table<TXiCours>();
    TypeCours article = cours.NouvelArticle();
    article.StatutCours = AStatut;
    article.DomaineCours = Semaines(1, 40);
    return cours.Creer(article);
  }
  // Finds a label by its exact text before creating one, so asking twice for "Grève", or for the
  // text of a standard label, gives the same number and no duplicate row.
  uint32_t Etiquette(const std::string& ARaison) {
    auto& etiquettes = FEssai.Table<TXiEtiquetteCours>();
    for (const uint32_t etiquette : etiquettes.ListeNumeros())
      if (etiquettes.RaisonDEtiquette(etiquette) == ARaison) return etiquette;
    TypeEtiquetteCours article = etiquettes.NouvelArticle();
    article.Raison = ARaison;
    return etiquettes.Creer(article);
  }
  TXiRelationCoursEtiquette& Liens() { return FEssai.Table<TXiRelationCoursEtiquette>(); }

  // The order of declaration matters: FImage is built from *FEssai.FBase, and the constructor body
  // uses both, so FEssai must come first.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationCoursEtiquette> FService;
  uint32_t FCours = 0;
  uint32_t FEtiquette = 0;
};

TEST_F(RelationCoursEtiquette, ANormalCourseBearsALabelOnlyOnAWeekItIsOff) {
  const struct {
    const char* Nom;
    bool Substitut;
    uint32_t Semaine;
    bool Stocke;
  } cas[] = {
      {"a week the course takes place", false, 2, false},
      {"a cancelled week", false, 6, true},
      {"a week past the last", false, 56, false},
      {"any week of a replacement", true, 2, true},
  };
  // The replacement has no cancellation at all, so its accepted week 2 shows that the rule depends
  // on the status of the course: the same week is refused to the normal course.
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t cours = c.Substitut ? remplacement : FCours;
    // Starts at a value that is not zero, so the refused cases pass only if Creer itself writes 0
    // into the output. With 0 here, a call that left it untouched would look like a correct
    // refusal.
    uint32_t cree = 4242;
    FService->Creer(cours, FEtiquette, c.Semaine, cree);
    EXPECT_EQ(cree != 0, c.Stocke);
    EXPECT_EQ(Liens().RelationDeCoursEtSemaine(cours, c.Semaine) != 0, c.Stocke);
  }
}

TEST_F(RelationCoursEtiquette, TheReasonShownAnywayIsNotStored) {
  uint32_t ancien = 0;
  FService->Creer(FCours, FEtiquette, 6, ancien);
  ASSERT_NE(ancien, 0u);
  auto* base = dynamic_cast<TBaseXiMrv*>(FEssai.FBase.get());
  // The text is asked of the base instead of being spelled out, so the test does not depend on
  // which standard reason is shown for a cancelled week.
  const std::string montre =
      base->Requetes<TRequetesVisuEtiquetteCours>()->LibelleEtiquetteStandard(FCours,
                                                                              Semaines(6, 6), true);
  ASSERT_FALSE(montre.empty());
  // Choosing the shown text must remove the link made above, not merely point it to another label.
  // That is why both the old row number and the pair of course and week are checked.
  FService->ChangerEtiquetteDuCours(FCours, Etiquette(montre), 6);
  EXPECT_FALSE(Liens().ArticleExiste(ancien));
  EXPECT_EQ(Liens().RelationDeCoursEtSemaine(FCours, 6), 0u);
  // The counterpart: on week 7, also cancelled, a label with a different text is stored. Without
  // it, a service that never stored anything here would pass.
  FService->ChangerEtiquetteDuCours(FCours, FEtiquette, 7);
  EXPECT_NE(Liens().RelationDeCoursEtSemaine(FCours, 7), 0u);
}

TEST_F(RelationCoursEtiquette, AnArrayReportsTheWeeksThatFailed) {
  TypeCardinalDomaineDynArray echecs;
  // The two pairs differ in one respect: FCours exists and is off on weeks 5 to 7, while 4242 is
  // no course. The failure must neither throw nor undo the first pair, and it comes back as one
  // entry holding both of its weeks, 8 and 9.
  FService->ChangerEtiquetteDesCoursEtDomaines({{FCours, Semaines(5, 7)}, {4242, Semaines(8, 9)}},
                                               FEtiquette, echecs, OOT_ContinuerSiErreur);
  ASSERT_EQ(echecs.size(), 1u);
  EXPECT_EQ(echecs[0].Numero, 4242u);
  EXPECT_EQ(echecs[0].Domaine, Semaines(8, 9));
  for (uint32_t semaine = 5; semaine <= 7; ++semaine)
    EXPECT_NE(Liens().RelationDeCoursEtSemaine(FCours, semaine), 0u) << semaine;
}

TEST_F(RelationCoursEtiquette, OneLabelOnEveryOldWeekSpreadsToTheNewOnes) {
  const uint32_t autre = Etiquette("Grève");
  // Gives weeks 5 and 6 the same label, the condition for spreading. Going from weeks 5 to 6 to
  // weeks 5 to 8 then has to label the added ones, of which 8 is checked.
  FService->EtiqueterCoursPourConseilSiPasDeja(FCours, Semaines(5, 6));
  FService->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(FCours, Semaines(5, 6),
                                                                  Semaines(5, 8));
  EXPECT_NE(Liens().RelationDeCoursEtSemaine(FCours, 8), 0u);
  // Week 5 keeps the first label and week 6 now has another, so the old weeks no longer agree on
  // one.
  FService->ChangerEtiquetteDuCours(FCours, autre, 6);
  // The first spreading left links on weeks 7 and 8. They must go before the second call, or the
  // check on week 8 would find the old link and say nothing about that call.
  FService->SupprimerTableau(Liens().RelationsDeCoursSurDomaine(FCours, Semaines(7, 8)),
                             OOT_AnnulerSiErreur);
  FService->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(FCours, Semaines(5, 6),
                                                                  Semaines(5, 8));
  EXPECT_EQ(Liens().RelationDeCoursEtSemaine(FCours, 8), 0u) << "two labels on the old weeks";
}

// The labels follow the cancelled weeks: weeks added to a cancellation whose weeks all bear one
// label bear it too, weeks it gives back lose theirs, and a deleted cancellation takes its
// labels along.
TEST_F(RelationCoursEtiquette, TheLabelsOfACancellationFollowItsWeeks) {
  const TRef<TServiceAnnulationCoursDirect> annulations =
      TServiceInvocable::CreerService<TServiceAnnulationCoursDirect>(FListe, *FImage.Ruz,
                                                                     *FEssai.FBase);
  // The fixture created a single cancellation for this course, so the first one listed is the one
  // on weeks 5 to 9.
  const uint32_t annulation = FEssai.Table<TXiAnnulationCours>().AnnulationsDeCours(FCours).front();
  for (uint32_t semaine = 5; semaine <= 9; ++semaine) {
    uint32_t cree = 0;
    FService->Creer(FCours, FEtiquette, semaine, cree);
    ASSERT_NE(cree, 0u) << semaine;
  }
  // Gives the label number borne on a week, or 0 when there is no link. It looks the link up again
  // at each call, so it can be used after each change without holding on to a row that may be
  // gone.
  const auto etiquette = [&](uint32_t ASemaine) -> uint32_t {
    const uint32_t relation = Liens().RelationDeCoursEtSemaine(FCours, ASemaine);
    return relation == 0 ? 0 : Liens().Donnees(relation).NumeroEtiquetteCours;
  };
  // The second argument is the weeks to take away, the third the weeks to add. Weeks 5 to 9 all
  // bear FEtiquette, so 10 and 11 must receive it.
  annulations->ModifierDomaine(annulation, {}, Semaines(10, 11));
  EXPECT_EQ(etiquette(10), FEtiquette);
  EXPECT_EQ(etiquette(11), FEtiquette);
  annulations->ModifierDomaine(annulation, Semaines(5, 6), {});
  EXPECT_EQ(etiquette(5), 0u) << "the course takes place again";
  EXPECT_EQ(etiquette(6), 0u) << "the course takes place again";
  EXPECT_EQ(etiquette(7), FEtiquette);
  // Two labels on the cancelled weeks: none spreads.
  const uint32_t greve = Etiquette("Grève");
  // After the two changes above the cancellation covers weeks 7 to 11, all with FEtiquette.
  // Changing week 7 alone makes the labels differ, so week 12, added next, must stay bare.
  FService->ChangerEtiquetteDuCours(FCours, greve, 7);
  ASSERT_EQ(etiquette(7), greve);
  annulations->ModifierDomaine(annulation, {}, Semaines(12, 12));
  EXPECT_EQ(etiquette(12), 0u);
  annulations->Supprimer(annulation);
  // The range runs from the first week ever cancelled to the last one added, so a label left
  // behind by any earlier step would show as well.
  for (uint32_t semaine = 5; semaine <= 12; ++semaine) EXPECT_EQ(etiquette(semaine), 0u) << semaine;
}

// A course rewritten on more weeks spreads the one label of all its old weeks to the new ones,
// and loses the labels of the weeks it leaves.
TEST_F(RelationCoursEtiquette, ARewrittenCourseSpreadsItsOneLabelToItsNewWeeks) {
  const TRef<TServiceCoursLocal> cours =
      TServiceInvocable::CreerService<TServiceCoursLocal>(FListe, *FImage.Ruz, *FEssai.FBase);
  // A replacement bears a label on any week of its own.
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(remplacement);
  ligne.DomaineCours = Semaines(1, 3);
  // Narrows the course from weeks 1 to 40 down to 1 to 3 directly in the table, before any label
  // exists. Had it kept its 40 weeks, labels on three of them would not be one label on all the
  // old weeks, and nothing would spread.
  FEssai.Table<TXiCours>().Modifier(remplacement, ligne);
  for (uint32_t semaine = 1; semaine <= 3; ++semaine) {
    uint32_t cree = 0;
    FService->Creer(remplacement, FEtiquette, semaine, cree);
    ASSERT_NE(cree, 0u) << semaine;
  }
  // Only the local copy changes here; the table still holds weeks 1 to 3 when the service is
  // called. Against the new weeks 2 to 5, week 1 is left, 2 and 3 are kept, and 4 and 5 are added.
  ligne.DomaineCours = Semaines(2, 5);
  cours->DoModifierCours(remplacement, ligne);
  EXPECT_EQ(Liens().RelationDeCoursEtSemaine(remplacement, 1), 0u) << "a week it left";
  for (uint32_t semaine = 2; semaine <= 5; ++semaine) {
    const uint32_t relation = Liens().RelationDeCoursEtSemaine(remplacement, semaine);
    ASSERT_NE(relation, 0u) << semaine;
    EXPECT_EQ(Liens().Donnees(relation).NumeroEtiquetteCours, FEtiquette) << semaine;
  }
}

// The array's result goes back to a remote caller. A failed pair names a course, not a link:
// the result must still be written, and must not name a link, not even one whose row number
// happens to be the failed course's number.
TEST_F(RelationCoursEtiquette, TheResultOfAFailedPairCanBeSentBackAndNamesNoLink) {
  for (uint32_t semaine = 5; semaine <= 9; ++semaine) {
    uint32_t cree = 0;
    FService->Creer(FCours, FEtiquette, semaine, cree);
  }
  uint32_t lienSansCours = 0;
  // Links and courses are numbered in separate tables, so a link's number may also be that of a
  // course. The loop looks for one that is not: used as a course number it must fail, although a
  // link with that number exists.
  for (const uint32_t lien : Liens().RelationsDeCours(FCours))
    if (!FEssai.Table<TXiCours>().ArticleExiste(lien)) lienSansCours = lien;
  ASSERT_NE(lienSansCours, 0u) << "some link's row number must name no course";
  // The first number is chosen far from FCours as a plain unknown course. The second is the harder
  // case: a result that recorded the failed course number as its row in error would name a real
  // link, which the helper rejects.
  for (const uint32_t absent : {FCours + 1000, lienSansCours}) {
    SCOPED_TRACE(absent);
    TypeCardinalDomaineDynArray echecs;
    // The pair on week 6 must count as one success in both rounds, even though in the second round
    // that week already bears "Grève".
    const TRef<IResultat> resultat = FService->ChangerEtiquetteDesCoursEtDomaines(
        {{FCours, Semaines(6, 6)}, {absent, Semaines(3, 3)}}, Etiquette("Grève"), echecs,
        OOT_ContinuerSiErreur);
    essai::VerifierEchecHorsTable(resultat, Liens());
    ASSERT_EQ(echecs.size(), 1u);
    EXPECT_EQ(echecs[0].Numero, absent);
  }
}

// Every week of a pair is tried: the pair comes back with exactly the weeks that failed, the
// others keep their label; stopping at the first failure hands the pair back and keeps nothing.
TEST_F(RelationCoursEtiquette, APairFailingOnTwoWeeksOfFiveComesBackWithThoseTwo) {
  const essai::TEcouteurChgtZAVInscrit ecouteur;
  // One creation, so one notification, per week 5 to 9: the 2nd and 4th are weeks 6 and 8.
  ecouteur->Refuses = {2, 4};
  TypeCardinalDomaineDynArray echecs;
  const TRef<IResultat> resultat = FService->ChangerEtiquetteDesCoursEtDomaines(
      {{FCours, Semaines(5, 9)}}, FEtiquette, echecs, OOT_ContinuerSiErreur);
  ASSERT_EQ(echecs.size(), 1u);
  EXPECT_EQ(echecs[0].Numero, FCours);
  TypeDomaine attendu;
  attendu.AjouterSemaine(6);
  attendu.AjouterSemaine(8);
  EXPECT_EQ(echecs[0].Domaine, attendu);
  // The two reports count differently: echecs has one entry for the pair, with its weeks gathered
  // in a domain, while the result has one row in error per failed week.
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat).size(), 2u);
  for (const uint32_t semaine : {5u, 7u, 9u})
    EXPECT_NE(Liens().RelationDeCoursEtSemaine(FCours, semaine), 0u) << semaine;

  // Clears the links on weeks 5, 7 and 9 left by the first call, so the final check that the
  // course has no link speaks only of the second call.
  for (const uint32_t lien : Liens().RelationsDeCours(FCours)) Liens().Supprimer(lien);
  // Emptied after the clean-up and before the next call, so that nothing recorded so far carries
  // over into the second run.
  ecouteur->Genres.clear();
  // The third week tried is 7, so weeks 5 and 6 have already been labelled when the failure comes,
  // and there is something to undo.
  ecouteur->Refuses = {3};
  echecs.clear();
  // The call throws, yet echecs must be filled by then: it is the caller's only account here of
  // which pair failed, since no result is returned.
  EXPECT_ANY_THROW(FService->ChangerEtiquetteDesCoursEtDomaines(
      {{FCours, Semaines(5, 9)}}, FEtiquette, echecs, OOT_AnnulerSiErreur));
  ASSERT_EQ(echecs.size(), 1u);
  EXPECT_EQ(echecs[0].Numero, FCours);
  EXPECT_TRUE(Liens().RelationsDeCours(FCours).empty()) << "the weeks before the failure too";
}

// Where the course takes place again, its labels go: a bank holiday alone does not keep one,
// a cancellation or a substitute does; a course of another status keeps all of its labels.
TEST_F(RelationCoursEtiquette, LabelsGoWhereTheCourseIsNotOffButForABankHoliday) {
  TypeCours ligne = FEssai.Table<TXiCours>().Donnees(FCours);
  // The holiday below is a single Monday, so the course has to sit on a Monday to be touched by
  // it.
  ligne.Place = essai::kLundiBaseXiMrv;
  ligne.Duree = 1;
  FEssai.Table<TXiCours>().Modifier(FCours, ligne);
  const TDateTime lundi = essai::LundiBaseXiMrv(12);
  FEssai.Table<TXiJourFerie>().Creer(TypeJourFerie{0, lundi, lundi, "Pâques"});
  const uint32_t remplacement = Cours(EnseignementRemplacement);
  FEssai.Table<TXiRelationCoursSubstitut>().Creer(
      TypeRelationCoursSubstitut{0, FCours, remplacement, Semaines(20, 20)});
  uint32_t ferie = 0;
  // The service accepts a label on a bank holiday week, whereas SupprimerSiCoursNonAnnule later
  // removes it: the two do not use the same notion of being off.
  FService->Creer(FCours, FEtiquette, 12, ferie);
  ASSERT_NE(ferie, 0u) << "a bank holiday makes the course off that week";
  const struct {
    const char* Nom;
    uint32_t Cours;
    uint32_t Semaine;
    bool Garde;
  } cas[] = {
      {"a bank holiday", FCours, 12, false},
      {"a week the course takes place", FCours, 2, false},
      {"a cancelled week", FCours, 6, true},
      {"a substituted week", FCours, 20, true},
      {"a week out of the given set", FCours, 30, true},
      {"a replacement's week", remplacement, 2, true},
  };
  // The missing links are written directly into the table, because Creer would store none for the
  // normal course on weeks 2 and 30, when it takes place. Week 12 already has its link from the
  // call above and is skipped to avoid a second one.
  for (const auto& c : cas)
    if (Liens().RelationDeCoursEtSemaine(c.Cours, c.Semaine) == 0)
      Liens().Creer(TypeRelationCoursEtiquette{0, c.Cours, FEtiquette, c.Semaine});
  // Stops at week 25 on purpose. The course takes place on week 30 just as on week 2, so the label
  // there survives only because the week is outside the given set.
  const TypeDomaineHebdomadaire domaine = HebdomadaireDeDomaine(Semaines(1, 25));
  FService->SupprimerSiCoursNonAnnule(FCours, domaine);
  FService->SupprimerSiCoursNonAnnule(remplacement, domaine);
  for (const auto& c : cas)
    EXPECT_EQ(Liens().RelationDeCoursEtSemaine(c.Cours, c.Semaine) != 0, c.Garde) << c.Nom;
}

TEST(ServiceMrvRelationCoursEtiquetteTable, SlotsOfTheCourseLabelService) {
  // The service is registered before its table is read. No base is needed, hence a plain TEST
  // outside the fixture.
  EnregistrerServiceRelationCoursEtiquette();
  const TTableServiceInvocable& table = IServiceRelationCoursEtiquette::Table();
  const std::vector<std::string> methodes = {
      "Creer",
      "AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine",
      "PropagerEtiquetteDuCoursSurDomaine",
      "ChangerEtiquetteDuCours",
      "ChangerEtiquetteDesCours",
      "ChangerEtiquetteDesCoursEtDomaines",
      "AffecterEtiquettesSemainesSurCours",
      "SupprimerSiCoursNonAnnule",
      "Supprimer",
      "SupprimerTableau",
      "EtiqueterCoursPourConseilSiPasDeja"};
  essai::VerifierEmplacements(table, "{64A8A724-F9F1-452C-ABF4-8DFBA90C41D5}", methodes);
}

}  // namespace
}  // namespace calvane
