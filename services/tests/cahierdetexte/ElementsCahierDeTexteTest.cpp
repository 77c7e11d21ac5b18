// The elements of the homework book: the order of new links, contents and homework whose
// deletion takes an entry left empty, categories whose contents outlive them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/erreurs/Resultat.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"

namespace calvane {
namespace {

// A new base is built for each test, and the constructor makes no entry, homework or quiz run.
// That is why the tests can check exact row counts over a whole table.
class ElementsCahierDeTexte : public testing::Test, public essai::TBaseCahierDeTexteEssai {};

// Order counts from 0 within one entry and one kind: the contents get 0 then 1, and the homework
// starts again at 0. A third content placed last would get 2, but the link made for a progression
// gets 0.
TEST_F(ElementsCahierDeTexte, NewLinksGoLastOfTheirKindAndProgressionLinksGetZero) {
  const uint32_t cahier = Cahier(FCours, 3);
  auto& liens = Table<TXiRelationCahierDeTexteElement>();
  uint32_t premier = 0, deuxieme = 0, travail = 0, progression = 0;
  auto& contenus = Table<TXiContenuDeCours>();
  auto& travaux = Table<TXiTravailAFaire>();
  // The rows are made on the tables, without any link, so the service call adds just the link
  // under test.
  FElements->Creer(cahier, tGECDT_ContenuDeCours, contenus.Creer(contenus.NouvelArticle()),
                   premier);
  FElements->Creer(cahier, tGECDT_ContenuDeCours, contenus.Creer(contenus.NouvelArticle()),
                   deuxieme);
  FElements->Creer(cahier, tGECDT_TravailAFaire, travaux.Creer(travaux.NouvelArticle()), travail);
  FElements->CreerDeProgression(cahier, tGECDT_ContenuDeCours,
                                contenus.Creer(contenus.NouvelArticle()), 0, progression);
  EXPECT_EQ(liens.Donnees(premier).Ordre, 0);
  EXPECT_EQ(liens.Donnees(deuxieme).Ordre, 1);
  EXPECT_EQ(liens.Donnees(travail).Ordre, 0) << "each kind counts its own";
  EXPECT_EQ(liens.Donnees(progression).Ordre, 0);
}

// Three entries of the same course: week 3 holds one content, week 4 a content and a homework,
// week 5 one homework. Deleting an element from each empties weeks 3 and 5, whose entries go,
// while week 4 keeps its homework and stays.
TEST_F(ElementsCahierDeTexte, DeletingTheOnlyElementOfAnEntryDeletesTheEntry) {
  const uint32_t seul = Cahier(FCours, 3);
  const uint32_t contenu = Contenu(seul, "Seul");
  const uint32_t deux = Cahier(FCours, 4);
  const uint32_t autreContenu = Contenu(deux, "Premier");
  Travail(deux, "Deuxième");
  const uint32_t travailSeul = Travail(Cahier(FCours, 5), "Seul aussi");
  FContenus->Supprimer(contenu, false);
  FContenus->Supprimer(autreContenu, false);
  FTravaux->Supprimer(travailSeul, false);
  auto& cahiers = Table<TXiCahierDeTexte>();
  EXPECT_FALSE(cahiers.ArticleExiste(seul));
  EXPECT_TRUE(cahiers.ArticleExiste(deux));
  EXPECT_EQ(Libelles(deux), std::vector<std::string>{"Deuxième"});
  // The number of the week 5 entry was not kept, so it is looked up by course and week; zero means
  // there is none.
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 5), 0u);
}

TEST_F(ElementsCahierDeTexte, AHomeworksDeletionTakesItsPupilLinks) {
  const uint32_t travail = Travail(Cahier(FCours, 3), "Pour Martin");
  uint32_t lien = 0;
  FEleves->Creer(FMartin, travail, 0, lien);
  // Pupil 0 does not exist, so the link is refused. The count of zero at the end also shows that
  // this attempt left no row behind.
  EXPECT_THROW(FEleves->Creer(0, travail, 0, lien), EExceptionArticleInexistant);
  FTravaux->Supprimer(travail, true);
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().NombreArticles(), 0u);
}

// Dates count days, with the time of day as the fraction: 10.5 / 24 is half past ten and 0.75 is
// six in the evening. The fraction is dropped both at creation and on a later change, so
// comparisons by day stay exact.
TEST_F(ElementsCahierDeTexte, AHomeworkKeepsTheDayOfItsDueDateOnly) {
  uint32_t travail = 0;
  FTravaux->Creer("Exposé", EncoderDate(2026, 3, 14) + 10.5 / 24, G1_AApprendre, travail);
  EXPECT_EQ(Table<TXiTravailAFaire>().Date(travail), EncoderDate(2026, 3, 14));
  FTravaux->ModifierDate(travail, EncoderDate(2026, 3, 16) + 0.75);
  EXPECT_EQ(Table<TXiTravailAFaire>().Date(travail), EncoderDate(2026, 3, 16));
}

TEST_F(ElementsCahierDeTexte, ACopiedHomeworkKeepsItsDateOrTakesTheNextLessons) {
  const uint32_t source = Cahier(FCours, 3);
  const uint32_t travail = Travail(source, "Exercice", 9);
  uint32_t lien = 0;
  // The pupil's link carries the day the work was done, which lets the test see whether a copy
  // brings that date along.
  FEleves->Creer(FDurand, travail, EncoderDate(2025, 9, 20), lien);
  const uint32_t destination = Cahier(FCours, 4);
  uint32_t garde = 0, actualise = 0;
  // The first copy keeps the due date of week 9 and takes over Durand's link with its completion
  // date. The second, with both flags reversed, gets a new due date and no pupil.
  FTravaux->CopierSurCahierDeTexte(travail, destination, false, true, garde);
  FTravaux->CopierSurCahierDeTexte(travail, destination, true, false, actualise);
  auto& travaux = Table<TXiTravailAFaire>();
  // The new date is counted from the destination entry, on Monday of week 4. Dupont's group lesson
  // comes the next day, hence Monday + 1, well before the Monday lesson of week 5.
  EXPECT_EQ(travaux.Date(garde), essai::LundiBaseXiMrv(9));
  EXPECT_EQ(travaux.Date(actualise), essai::LundiBaseXiMrv(4) + 1)
      << "Dupont's next maths lesson, with the group on Tuesday";
  auto& eleves = Table<TXiRelationTravailAFaireEleve>();
  // Stops the test if the link is missing, since the next check reads the row of that very link.
  ASSERT_EQ(eleves.ElevesDeTravailAFaire(garde), std::vector<uint32_t>{FDurand});
  EXPECT_EQ(eleves.Donnees(eleves.RelationDeTravailAFaireEtEleve(garde, FDurand)).DateRealisation,
            EncoderDate(2025, 9, 20));
  EXPECT_TRUE(eleves.ElevesDeTravailAFaire(actualise).empty());
}

TEST_F(ElementsCahierDeTexte, ACategorysContentsOutliveItAndBuiltInCategoriesStay) {
  uint32_t categorie = 0;
  FCategories->Creer("Sortie", categorie);
  uint32_t contenu = 0, lien = 0;
  FContenus->CreerDeCahierDeTexte(Cahier(FCours, 3), categorie, "Musée", "", contenu, lien);
  FCategories->Supprimer(categorie);
  EXPECT_FALSE(Table<TXiCategorieCahierDeTexte>().ArticleExiste(categorie));
  // The content survives, and its category number falls back to zero instead of naming a deleted
  // row.
  EXPECT_EQ(Table<TXiContenuDeCours>().Donnees(contenu).NumeroCategorie, 0u);

  TypeCategorieCahierDeTexte predefinie;
  // The origin marks the category as built in, and CreerSurModele keeps it; "Sortie", made by its
  // label alone, could be deleted above.
  predefinie.OrigineCreation = OCCCDT_Pre_TP;
  predefinie.Libelle = "TP";
  uint32_t tp = 0;
  FCategories->CreerSurModele(predefinie, tp);
  EXPECT_THROW(FCategories->ModifierLibelle(tp, "Travaux pratiques"), EResultat);
  EXPECT_THROW(FCategories->Supprimer(tp), EResultat);
  EXPECT_EQ(Table<TXiCategorieCahierDeTexte>().Libelle(tp), "TP");
}

// Runs hang on the link between entry and element, so deleting either side has to reach them. The
// counts of runs and respondents go from 2 and 2, to 1 and 1 once the content is deleted, then to
// 0 and 0 with the entry.
TEST_F(ElementsCahierDeTexte, ADeletedElementOrEntryTakesItsQuizRunsAndTheirRespondents) {
  auto& qcms = Table<TXiQCM>();
  TypeQCM qcm = qcms.NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.NumeroAuteur = FDupont;
  qcm.NumeroProprietaire = FDupont;
  qcm.NumeroFichierExterne =
      Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 15, "fractions.qcm", 0, ""});
  const uint32_t questionnaire = qcms.Creer(qcm);
  const uint32_t cahier = Cahier(FCours, 3);
  uint32_t contenu = 0, lienContenu = 0;
  FContenus->CreerDeCahierDeTexte(cahier, 0, "Fractions", "", contenu, lienContenu);
  uint32_t travail = 0, lienTravail = 0;
  FTravaux->CreerDeCahierDeTexte(cahier, G2_AFaire, "Quiz", essai::LundiBaseXiMrv(4), travail,
                                 lienTravail);
  // The runs and respondents are written on the table: only the deletions go through services.
  auto& executions = Table<TXiExecutionQCM>();
  auto& repondants = Table<TXiRelationExecutionQCMRepondant>();
  for (const uint32_t lien : {lienContenu, lienTravail}) {
    TypeExecutionQCM execution = executions.NouvelArticle();
    execution.NumeroQCM = questionnaire;
    execution.ModeQuestionnaire = MQZ_NoteInformative;
    execution.NumeroRelationCDTElement = lien;
    TypeRelationExecutionQCMRepondant repondant = repondants.NouvelArticle();
    // The run is created first, because the respondent records its number.
    repondant.NumeroExecutionQCM = executions.Creer(execution);
    repondant.GenreRepondant = GRQ_Eleve;
    repondant.NumeroRepondant = FMartin;
    repondants.Creer(repondant);
  }
  ASSERT_EQ(executions.NombreArticles(), 2u);
  FContenus->Supprimer(contenu, false);
  EXPECT_EQ(executions.ExecutionsDeRelationCDTElement(lienContenu).size(), 0u);
  EXPECT_EQ(executions.ExecutionsDeRelationCDTElement(lienTravail).size(), 1u);
  EXPECT_EQ(repondants.NombreArticles(), 1u) << "a run goes with its respondents";
  // The entry is still there to delete: its homework kept it from going with the content.
  FCahiers->Supprimer(cahier, false);
  EXPECT_EQ(executions.NombreArticles(), 0u) << "an entry's deletion takes its runs";
  EXPECT_EQ(repondants.NombreArticles(), 0u);
}

TEST_F(ElementsCahierDeTexte, ACopiedElementRepeatsItsQuizRunsWithoutTheirAssessment) {
  auto& qcms = Table<TXiQCM>();
  TypeQCM qcm = qcms.NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.NumeroAuteur = FDupont;
  qcm.NumeroProprietaire = FDupont;
  qcm.NumeroFichierExterne =
      Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 15, "fractions.qcm", 0, ""});
  const uint32_t questionnaire = qcms.Creer(qcm);
  const uint32_t source = Cahier(FCours, 3);
  uint32_t contenu = 0, lienContenu = 0;
  FContenus->CreerDeCahierDeTexte(source, 0, "Fractions", "", contenu, lienContenu);
  uint32_t travail = 0, lienTravail = 0;
  FTravaux->CreerDeCahierDeTexte(source, G2_AFaire, "Quiz", essai::LundiBaseXiMrv(4), travail,
                                 lienTravail);
  TypeDuree duree;
  for (const uint32_t lien : {lienContenu, lienTravail}) {
    uint32_t execution = 0;
    // Here the runs are made through the service, one on the content's link and one on the
    // homework's, with 5 as the number of questions submitted, checked again on the copies.
    FExecutions->Creer(questionnaire, 1, 2, MQZ_NoteInformative, true, FBQ_CorrigeALaFin, duree,
                       true, false, false, 5, true, 0, lien, execution);
  }
  // Week 4 already has an entry before the copy is asked for, and the copied elements are looked
  // for in that one.
  const uint32_t destination = Cahier(FCours, 4);
  uint32_t copie = 0;
  FCahiers->CopierSurCoursEtDomaine(source, FCours, essai::Semaine(4), false, false, false, copie);
  auto& executions = Table<TXiExecutionQCM>();
  auto& liens = Table<TXiRelationCahierDeTexteElement>();
  for (const TypeGenreElementCDT genre : {tGECDT_ContenuDeCours, tGECDT_TravailAFaire}) {
    SCOPED_TRACE(genre);
    // Each copied element has a new link, and its run is found from that link. The source's links
    // keep their own runs.
    const std::vector<uint32_t> nouveaux = liens.RelationsDeCahierDeTexte(destination, genre);
    ASSERT_EQ(nouveaux.size(), 1u);
    const std::vector<uint32_t> copies = executions.ExecutionsDeRelationCDTElement(nouveaux[0]);
    ASSERT_EQ(copies.size(), 1u);
    const TypeExecutionQCM& execution = executions.Donnees(copies[0]);
    EXPECT_EQ(execution.NumeroQCM, questionnaire);
    // The questionnaire and its settings are repeated, but the copied run refers to no assessment.
    EXPECT_EQ(execution.NumeroDevoir, 0u);
    EXPECT_EQ(execution.NombreQuestionsSoumises, 5);
    EXPECT_TRUE(execution.PublierCorrige);
  }
  // Two runs of the source and two copies make 4. Deleting the destination entry brings the count
  // back to 2, and deleting the source's content leaves 1, the run of its homework.
  EXPECT_EQ(executions.NombreArticles(), 4u) << "the source's runs stay";
  FCahiers->Supprimer(destination, false);
  EXPECT_EQ(executions.NombreArticles(), 2u) << "an entry's deletion takes its runs";
  FContenus->Supprimer(contenu, false);
  EXPECT_EQ(executions.NombreArticles(), 1u);
}

}  // namespace
}  // namespace calvane
