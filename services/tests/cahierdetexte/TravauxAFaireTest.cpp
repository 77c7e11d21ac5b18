// Homework copied into another entry with its quiz run, documents and pupils; homework sharing a
// document; the visas' array changes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/erreurs/Resultat.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"

namespace calvane {
namespace {

// gtest builds a new fixture object for each TEST_F, so the exact row counts below, such as one
// homework or three runs, start from what that test created itself.
class TravauxAFaire : public testing::Test, public essai::TBaseCahierDeTexteEssai {
 protected:
  // Returns the number of a new quiz whose author and owner are both Dupont. Nothing links it to a
  // homework yet; that takes a run made by Execution.
  uint32_t Questionnaire() {
    auto& qcms = Table<TXiQCM>();
    TypeQCM qcm = qcms.NouvelArticle();
    qcm.Libelle = "Fractions";
    qcm.NumeroAuteur = qcm.NumeroProprietaire = FDupont;
    // The external file row is created inside the assignment because the quiz row stores its
    // number, so it has to exist before the quiz is written.
    qcm.NumeroFichierExterne =
        Table<TXiFichierExterne>().Creer(TypeFichierExterne{0, 15, "fractions.xml", 0, ""});
    return qcms.Creer(qcm);
  }
  // The run hangs on ALien, an entry link, and not on the homework. A homework placed in two
  // entries can therefore have two runs, and ASoumises is the value by which a test tells them
  // apart.
  uint32_t Execution(uint32_t AQCM, uint32_t ALien, int32_t ASoumises) {
    uint32_t execution = 0;
    FExecutions->Creer(AQCM, essai::LundiBaseXiMrv(3), essai::LundiBaseXiMrv(5),
                       MQZ_NoteInformative, false, FBQ_CorrigeApresQuestion, TypeDuree::Minutes(30),
                       true, true, true, ASoumises, true, 0, ALien, execution);
    return execution;
  }
  // The document is created detached, belonging to no homework. Attacher adds the link as a
  // separate row, which is what lets two homeworks hold one document.
  uint32_t Document(const std::string& ALibelle) {
    uint32_t document = 0;
    FDocuments->CreerDocumentDetache(FDupont, "", ALibelle, {'p', 'd', 'f'}, DJ_Fichier, document);
    return document;
  }
  void Attacher(uint32_t ADocument, uint32_t ATravail) {
    uint32_t lien = 0;
    FLiensDocuments->Creer(ADocument, tGECDT_TravailAFaire, ATravail, lien);
  }
  // Returns the numbers of the link rows, not of the entries. Each entry holding the homework
  // contributes one link, so the size of the result is the number of entries it stands in.
  std::vector<uint32_t> LiensDe(uint32_t ATravail) {
    return Table<TXiRelationCahierDeTexteElement>().RelationsDElement(tGECDT_TravailAFaire,
                                                                      ATravail);
  }
};

TEST_F(TravauxAFaire, ACopiedQuizHomeworkRepeatsItsFirstRunWithoutAssessmentAndSharesItsDocument) {
  const uint32_t questionnaire = Questionnaire();
  uint32_t travail = 0, premierLien = 0, secondLien = 0;
  FTravaux->CreerDeCahierDeTexte(Cahier(FCours, 3), G2_AFaire, "Quiz", essai::LundiBaseXiMrv(4),
                                 travail, premierLien);
  // The same homework is placed in a second entry, which gives it two links while it remains a
  // single row.
  FElements->Creer(Cahier(FCours, 5), tGECDT_TravailAFaire, travail, secondLien);
  // The two runs differ in their submitted questions, 5 on the first link and 7 on the second.
  // Finding 5 in the copy below therefore proves which run was repeated.
  const uint32_t premiere = Execution(questionnaire, premierLien, 5);
  Execution(questionnaire, secondLien, 7);
  const uint32_t document = Document("Fiche.pdf");
  Attacher(document, travail);
  // The source has a pupil of its own, so that the copy's empty pupil list at the end shows that
  // pupils are left behind and not merely that there were none.
  uint32_t lienEleve = 0;
  FEleves->Creer(FMartin, travail, 0, lienEleve);

  const uint32_t destination = Cahier(FCours, 8);
  uint32_t copie = 0;
  FTravaux->CopierSurCahierDeTexte(travail, destination, false, false, copie);
  ASSERT_NE(copie, 0u);
  ASSERT_EQ(LiensDe(copie).size(), 1u);
  auto& executions = Table<TXiExecutionQCM>();
  // The copy's run is reached through the copy's own entry link, since runs are found by link.
  // ASSERT is used on both sizes because index 0 is read right after each of them.
  const std::vector<uint32_t> runs = executions.ExecutionsDeRelationCDTElement(LiensDe(copie)[0]);
  ASSERT_EQ(runs.size(), 1u) << "the homework's run is its first entry link's only";
  const TypeExecutionQCM attendue = executions.Donnees(premiere);
  const TypeExecutionQCM& nouvelle = executions.Donnees(runs[0]);
  EXPECT_EQ(nouvelle.NumeroQCM, questionnaire);
  EXPECT_EQ(nouvelle.NombreQuestionsSoumises, 5);
  EXPECT_EQ(nouvelle.NumeroDevoir, 0u);
  EXPECT_EQ(nouvelle.DateDebutPublication, attendue.DateDebutPublication);
  EXPECT_EQ(nouvelle.DateFinPublication, attendue.DateFinPublication);
  EXPECT_EQ(nouvelle.ModeQuestionnaire, MQZ_NoteInformative);
  EXPECT_EQ(nouvelle.ModeDiffusionCorrige, FBQ_CorrigeApresQuestion);
  EXPECT_FALSE(nouvelle.AutoriserLaNavigation);
  // Both durations are cast to double so that gtest compares and prints them as plain numbers.
  EXPECT_EQ(static_cast<double>(nouvelle.DureeMaxQCM), static_cast<double>(attendue.DureeMaxQCM));
  EXPECT_TRUE(nouvelle.MelangerLesQuestions && nouvelle.MelangerLesReponses &&
              nouvelle.RessentiRepondant && nouvelle.PublierCorrige);
  // Three runs are the source's two plus the one made for the copy. A copy that moved a run
  // instead of repeating it would leave two.
  EXPECT_EQ(executions.NombreArticles(), 3u) << "the source's runs stay";
  EXPECT_EQ(executions.Donnees(premiere).NumeroRelationCDTElement, premierLien);

  EXPECT_EQ(Table<TXiDocumentJoint>().NombreArticles(), 1u) << "the document is shared";
  auto& liensDocuments = Table<TXiRelationDocumentJointTAF>();
  // One link ties the document to the source and one to the copy, while the document row itself
  // stays single.
  EXPECT_EQ(liensDocuments.NombreArticles(), 2u);
  EXPECT_TRUE(Table<TXiRelationTravailAFaireEleve>().ElevesDeTravailAFaire(copie).empty());
  EXPECT_EQ(Libelles(destination), std::vector<std::string>{"Quiz"});
  // The copy keeps the source's due day, the Monday of week 4, although its entry is in week 8.
  // Copying does not work the date out again.
  EXPECT_EQ(Table<TXiTravailAFaire>().Date(copie), essai::LundiBaseXiMrv(4));
}

TEST_F(TravauxAFaire, AnEntrysHomeworkTakesTheDayOfTheNextLessonOrOfItsOwnCourse) {
  const uint32_t cahier = Cahier(FCours, 5);
  // The homeworks are created with different third arguments, 9 and 12, so ending on the same day
  // shows that the update replaced what each had before.
  const uint32_t premier = Travail(cahier, "Premier", 9);
  const uint32_t second = Travail(cahier, "Second", 12);
  // A content sits among the entry's homework, so the update has to pass over an element that has
  // no due day and leave it in place.
  const uint32_t contenu = Contenu(cahier, "Leçon");
  FTravaux->ActualiserDatesTAFDeCahierDeTexte(cahier);
  auto& travaux = Table<TXiTravailAFaire>();
  for (const uint32_t travail : {premier, second})
    EXPECT_EQ(travaux.Date(travail), essai::LundiBaseXiMrv(5) + 1)
        << "Dupont's next lesson, with the group on Tuesday";
  EXPECT_TRUE(Table<TXiContenuDeCours>().ArticleExiste(contenu));

  // No teacher: the day of the course's own lesson that week.
  const uint32_t sansProfesseur =
      FEssai.NouveauCours(essai::kLundiBaseXiMrv + 1, essai::SemainesBaseXiMrv(1, 30), FMaths);
  // Only a class is linked to this course. With no teacher to follow, the day stays in the entry's
  // own week: an entry in week 7 gives the Monday of week 7, not a lesson after it.
  FEssai.Lien(sansProfesseur, TypeGenreRessource::Classe, F4A);
  const uint32_t autre = Cahier(sansProfesseur, 7);
  const uint32_t travail = Travail(autre, "Sans professeur", 2);
  FTravaux->ActualiserDatesTAFDeCahierDeTexte(autre);
  EXPECT_EQ(travaux.Date(travail), essai::LundiBaseXiMrv(7));

  // Zero is refused in the same way as an unknown number. It is not read as "no entry" and quietly
  // skipped.
  EXPECT_THROW(FTravaux->ActualiserDatesTAFDeCahierDeTexte(4242), EExceptionArticleInexistant);
  EXPECT_THROW(FTravaux->ActualiserDatesTAFDeCahierDeTexte(0), EExceptionArticleInexistant);
}

// A lesson cancelled that week is not held: the homework falls due at the teacher's one after it.
TEST_F(TravauxAFaire, AHomeworkIsNeverDueAtACancelledLesson) {
  // Only the cancelled course and its week vary between cases. The entry, the homework and the
  // teacher stay the same, so a different due day can come only from the cancellation.
  struct Cas {
    const char* Nom;
    uint32_t CoursAnnule;
    int32_t SemaineAnnulee;
    TDateTime Attendue;
  };
  // The entry is in week 5 and its homework is normally due on that week's Tuesday, Monday + 1.
  // Cancelling the group's lesson in week 5, through either the father course or the group's own,
  // moves it to the Monday of week 6; the last two cases must leave it on the Tuesday.
  const Cas cas[] = {
      {"the group's father course cancelled", FPere, 5, essai::LundiBaseXiMrv(6)},
      {"the group's own course cancelled", FFilsGroupe, 5, essai::LundiBaseXiMrv(6)},
      {"a later week cancelled changes nothing", FPere, 6, essai::LundiBaseXiMrv(5) + 1},
      {"another teacher's part cancelled changes nothing", FFilsPartie, 5,
       essai::LundiBaseXiMrv(5) + 1},
  };
  auto& annulations = Table<TXiAnnulationCours>();
  auto& travaux = Table<TXiTravailAFaire>();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TypeDomaine semaine;
    // The domain holds this single week, so the course's lessons in other weeks are still held and
    // can receive the homework.
    semaine.AjouterSemaine(c.SemaineAnnulee);
    const uint32_t annulation =
        annulations.Creer(TypeAnnulationCours{0, c.CoursAnnule, cacManuelle, 0, semaine});
    const uint32_t cahier = Cahier(FCours, 5);
    const uint32_t travail = Travail(cahier, "Exercices", 9);
    FTravaux->ActualiserDatesTAFDeCahierDeTexte(cahier);
    EXPECT_EQ(travaux.Date(travail), c.Attendue);
    // Each case undoes its own rows. If the first cancellation of FPere in week 5 remained, the
    // third case would get the Monday of week 6 instead of the Tuesday it expects.
    FTravaux->Supprimer(travail, true);
    annulations.Supprimer(annulation);
  }
}

// A homework of no folder has no earlier assignment to replace: the entry's own homework, whose
// links name no folder element either, stay.
TEST_F(TravauxAFaire, AssigningAHomeworkOfNoFolderReplacesNothing) {
  const uint32_t travail = Travail(Cahier(FCours, 3), "Hors progression");
  const uint32_t cible = Cahier(FCours, 6);
  Travail(cible, "Déjà donné");
  // One course and one week make a single target: the entry of FCours in week 6, which already
  // holds a homework.
  const TypeCoursDomaine distribution{{FCours}, {essai::Semaine(6)}};
  FTravaux->AffecterAuCoursEtDomaine(FDupont, travail, distribution);
  EXPECT_EQ(Libelles(cible), (std::vector<std::string>{"Déjà donné", "Hors progression"}));
  // The same assignment is made a second time on purpose. Without a folder there is nothing to
  // match against, so it adds another homework and the entry goes from two to three.
  FTravaux->AffecterAuCoursEtDomaine(FDupont, travail, distribution);
  EXPECT_EQ(Libelles(cible),
            (std::vector<std::string>{"Déjà donné", "Hors progression", "Hors progression"}));
}

TEST_F(TravauxAFaire, ACopyOntoAMissingEntryMakesNothing) {
  const uint32_t travail = Travail(Cahier(FCours, 3), "Exercice");
  // The number starts at zero and is checked after both calls, so a refused copy must leave its
  // output argument unwritten.
  uint32_t copie = 0;
  EXPECT_THROW(FTravaux->CopierSurCahierDeTexte(travail, 4242, false, false, copie),
               EExceptionArticleInexistant);
  // Here the destination exists and the source is 0, so the exception comes from the homework and
  // not from the entry.
  EXPECT_THROW(FTravaux->CopierSurCahierDeTexte(0, Cahier(FCours, 4), false, false, copie),
               EExceptionArticleInexistant);
  EXPECT_EQ(copie, 0u);
  // The one homework left is the source. A copy row written before the destination was checked
  // would make this two.
  EXPECT_EQ(Table<TXiTravailAFaire>().NombreArticles(), 1u);
}

TEST_F(TravauxAFaire, ASharedDocumentLosesOnlyTheLinkAndGoesWithItsLastHomework) {
  const uint32_t cahier = Cahier(FCours, 3);
  const uint32_t premier = Travail(cahier, "Premier");
  const uint32_t second = Travail(cahier, "Second");
  const uint32_t document = Document("Fiche.pdf");
  // The file's number is read now because the document row that holds it will be gone by the time
  // the last check needs it.
  const uint32_t fichier =
      Table<TXiDocumentJoint>().Donnees(document).LienExterne.NumeroFichierExterne;
  Attacher(document, premier);
  Attacher(document, second);
  // The second homework still refers to the document, so this deletion removes one link row and
  // leaves the document, its file and the entry.
  FTravaux->Supprimer(premier, true);
  ASSERT_TRUE(Table<TXiDocumentJoint>().ArticleExiste(document));
  EXPECT_EQ(Table<TXiRelationDocumentJointTAF>().NombreArticles(), 1u);
  EXPECT_TRUE(FFichiers->Supprimes.empty());
  EXPECT_TRUE(Table<TXiCahierDeTexte>().ArticleExiste(cahier)) << "one element is left";
  // No homework refers to the document any more and the entry has no other element, so this single
  // call takes the link, the document, its external file and the entry.
  FTravaux->Supprimer(second, true);
  EXPECT_FALSE(Table<TXiDocumentJoint>().ArticleExiste(document));
  EXPECT_EQ(FFichiers->Supprimes, std::vector<uint32_t>{fichier});
  EXPECT_FALSE(Table<TXiCahierDeTexte>().ArticleExiste(cahier)) << "its last element went";
}

TEST_F(TravauxAFaire, AHomeworksDeletionTakesItsQuizRunAndItsEntryLinks) {
  const uint32_t questionnaire = Questionnaire();
  const uint32_t garde = Cahier(FCours, 3);
  // The content keeps the entry from being empty once the homework is gone; an entry that loses
  // its last element is deleted with it.
  Contenu(garde, "Reste");
  uint32_t travail = 0, lien = 0;
  FTravaux->CreerDeCahierDeTexte(garde, G2_AFaire, "Quiz", 0, travail, lien);
  // The run is tied to the entry link, so the homework's deletion has to go through its links to
  // reach it. Otherwise the run would be left pointing at a missing link.
  Execution(questionnaire, lien, 0);
  FTravaux->Supprimer(travail, false);
  EXPECT_EQ(Table<TXiExecutionQCM>().NombreArticles(), 0u);
  EXPECT_TRUE(LiensDe(travail).empty());
  EXPECT_FALSE(Table<TXiTravailAFaire>().ArticleExiste(travail));
  EXPECT_TRUE(Table<TXiCahierDeTexte>().ArticleExiste(garde)) << "it holds a content";
  // Deleting twice is an error and not a silent success, so a caller can't rely on repeating the
  // call.
  EXPECT_THROW(FTravaux->Supprimer(travail, false), EExceptionArticleInexistant);
}

TEST_F(TravauxAFaire, VisaArrayChangesCountTheirSuccesses) {
  const uint32_t cahier = Cahier(FCours, 3);
  const uint32_t premier = Visa(cahier, GIA_Administratif, 0);
  const uint32_t second = Visa(cahier, GIA_Inspecteur, FInspecteur);
  // The unknown number 4242 stands between two real ones. In this mode the failure doesn't stop
  // the loop: the visa after it is still changed, and the count is 2 for three numbers given.
  const TRef<IResultat> dates = FVisas->ModifierDateVisaTableau(
      {premier, 4242, second}, essai::LundiBaseXiMrv(9), OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(dates);
  // The call returns the general IResultat, and the count is on another interface, hence the cast.
  // The ASSERT before it stops the test on a null result.
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(dates.get())->NombreSucces(), 2);
  auto& visas = Table<TXiVisaCahierDeTexte>();
  EXPECT_EQ(visas.Donnees(premier).DateVisa, essai::LundiBaseXiMrv(9));
  EXPECT_EQ(visas.Donnees(second).DateVisa, essai::LundiBaseXiMrv(9));
  // Only the second visa is passed, so the first one's comment must still be empty afterwards.
  const TRef<IResultat> commentaires =
      FVisas->ModifierCommentaireTableau({second}, "Vu", OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(commentaires);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(commentaires.get())->NombreSucces(), 1);
  EXPECT_EQ(visas.Donnees(second).Commentaire, "Vu");
  EXPECT_EQ(visas.Donnees(premier).Commentaire, "");
  const TRef<IResultat> suppressions =
      FVisas->SupprimerTableau({premier, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(suppressions);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(suppressions.get())->NombreSucces(), 2);
  // The entry now has neither visas nor elements and still stays, whereas deleting its last
  // homework would have removed it.
  EXPECT_TRUE(VisasDe(cahier).empty());
  EXPECT_TRUE(Table<TXiCahierDeTexte>().ArticleExiste(cahier))
      << "a visa's deletion has no cascade";
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

TEST_F(TravauxAFaire, APupilIsListedOnceAndAnEntryHoldsAHomeworkOnce) {
  const uint32_t cahier = Cahier(FCours, 3);
  uint32_t travail = 0, lien = 0;
  FTravaux->CreerDeCahierDeTexte(cahier, G2_AFaire, "Exercice 4", essai::LundiBaseXiMrv(4), travail,
                                 lien);
  uint32_t martin = 0, encore = 0;
  FEleves->Creer(FMartin, travail, 0, martin);
  // The peer is told the row exists already.
  EXPECT_THROW(FEleves->Creer(FMartin, travail, 0, encore), EResultatAnnulation);
  // The refused call must leave no second row, so the list still names Martin once.
  EXPECT_EQ(Table<TXiRelationTravailAFaireEleve>().ElevesDeTravailAFaire(travail),
            std::vector<uint32_t>{FMartin});
  uint32_t second = 0;
  EXPECT_THROW(FElements->Creer(cahier, tGECDT_TravailAFaire, travail, second),
               EResultatAnnulation);
  // The link present is still the one CreerDeCahierDeTexte made, which shows that the refusal
  // neither added a link nor replaced the first.
  EXPECT_EQ(LiensDe(travail), std::vector<uint32_t>{lien});
  // Another entry may hand out the same homework.
  FElements->Creer(Cahier(FCours, 5), tGECDT_TravailAFaire, travail, second);
  // Uniqueness applies to the pair of entry and homework: the same homework is refused twice in
  // one entry but accepted in another, giving two links.
  EXPECT_EQ(LiensDe(travail).size(), 2u);
}

}  // namespace
}  // namespace calvane
