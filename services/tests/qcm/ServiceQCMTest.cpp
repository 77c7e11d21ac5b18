// The quiz service on a school base whose list holds the real external-file service (the quiz
// files' kind under a temporary folder) and the quiz-run services; "now" is fixed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "foundation/erreurs/Resultat.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/texte/Utf16.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"
#include "services/fichiers/ImplServiceCP_FichierExterne.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/qcm/ImplServiceMrv_QCM.h"
#include "services/qcm/ImplServiceMrv_QCMEditeur.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "services/tests/notation/SlotsInterfacesEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// 14 March 2025 at 10:30.
constexpr TDateTime kMaintenant = 45730.4375;

// The count given decides both the content and its size, so two different counts give files that a
// test can tell apart byte for byte. The category entry is not counted as a question: QuizDe(2) is
// a quiz of two.
std::string QuizDe(int ANombreQuestions) {
  std::string quiz =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><question type=\"category\"><category>"
      "<text>Fractions</text></category></question>";
  for (int i = 0; i < ANombreQuestions; ++i)
    quiz += "<question type=\"shortanswer\"><name><text>Q" + std::to_string(i) +
            "</text></name><questiontext><text>1/2 + 1/2 ?</text></questiontext><defaultgrade>1"
            "</defaultgrade><answer fraction=\"100\"><text>1</text></answer></question>";
  return quiz + "</quiz>\n";
}

// The service takes the quiz content as bytes; this copies the text without any conversion.
std::vector<uint8_t> Octets(const std::string& ATexte) {
  return {ATexte.begin(), ATexte.end()};
}

// Runs the quiz service against real files: Quiz and Installation go through the service,
// Execution writes straight to its table, and Contenu reads the disk directly, so that a test can
// check the file independently of what the service reports.
class ServiceQCM : public testing::Test {
 protected:
  // The file service goes into the list before the quiz services are created with that list, and
  // the base receives the list last, once the services are in place. Teachers and the publisher
  // are created after that.
  ServiceQCM() {
    FDossier = fs::temp_directory_path() / ("qcm_" + TQSFactoryGUID::CreateGUIDHexa());
    Fichiers().DeclarerGenre({12, FDossier.string(), "QCM", {}});
    // The list holds proxies rather than services, so the file service is wrapped in a local proxy
    // that passes calls to the implementation set just below.
    const TRef<TProxyServiceLocal> proxyFichiers =
        Creer<TProxyServiceLocal>(IServiceFichierExterne::IID);
    proxyFichiers->SetImplementation(
        Creer<TServiceFichierExterne>(FListe, *FEssai.FBase, Fichiers(), ""));
    FListe.SetProxy(IServiceFichierExterne::IID, proxyFichiers);
    FService = TServiceInvocable::CreerService<TServiceQCM>(FListe, *FImage.Ruz, *FEssai.FBase);
    FService->FixerMaintenant([] { return kMaintenant; });
    FExecutions =
        TServiceInvocable::CreerService<TServiceExecutionQCM>(FListe, *FImage.Ruz, *FEssai.FBase);
    FRepondants = TServiceInvocable::CreerService<TServiceRelationExecutionQCMRepondant>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    // Hands the list to the base by address, which is why the destructor has to take it back.
    TSetupBaseXi::SetServices(*FEssai.FBase, &FListe);
    FDupont = essai::NouveauProfesseurCours(FEssai, "DUPONT");
    FDurand = essai::NouveauProfesseurCours(FEssai, "DURAND");
    FEditeur = FEssai.Table<TXiQCMEditeur>().Creer(TypeQCMEditeur{0, "Editions"});
  }
  // The base lets go of the list first: FListe is declared after FEssai and so destroyed before
  // it, which would leave the base with a dangling pointer. The list is then emptied while the
  // base its services refer to still exists, and the folder goes last.
  ~ServiceQCM() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
    fs::remove_all(FDossier);
  }

  TXiQCM& QCMs() { return FEssai.Table<TXiQCM>(); }
  TXiFichierExterne& Fichiers() { return FEssai.Table<TXiFichierExterne>(); }
  // Reads the raw bytes from the path held by the file's row, without the service's own checks. A
  // file that cannot be opened gives an empty string.
  std::string Contenu(uint32_t AQCM) {
    std::ifstream flux(Fichiers().CheminPhysique(QCMs().Donnees(AQCM).NumeroFichierExterne),
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(flux), {}};
  }
  // The author and the owner are the same here. AProfesseur is the number of a teacher or, when
  // AGenre is GPQ_Editeur, that of a publisher.
  uint32_t Quiz(const std::string& ALibelle, uint32_t AProfesseur, int ANombreQuestions = 12,
                TypeGenreProprietaireQuestionnaire AGenre = GPQ_Professeur) {
    uint32_t numero = 0;
    FService->Creer(ALibelle, AGenre, AProfesseur, AGenre, AProfesseur,
                    Octets(QuizDe(ANombreQuestions)), 0, 0, true, true, FBQ_CorrigeALaFin,
                    TypeDuree{}, false, false, false, 0, ANombreQuestions, numero);
    return numero;
  }
  // Installs a two-question quiz for the publisher under a file name chosen by the test. The label
  // stays the same, so a second successful call also goes through the rule on unique labels.
  uint32_t Installation(const std::string& ANom) {
    uint32_t numero = 0;
    FService->CreerDepuisInstallation("Volcans", ANom, GPQ_Editeur, FEditeur, GPQ_Editeur, FEditeur,
                                      Octets(QuizDe(2)), 0, 0, true, true, FBQ_CorrigeALaFin,
                                      TypeDuree{}, false, false, false, 0, 2, numero);
    return numero;
  }
  // Bypasses the run service: the deletion tests need no more than a row that points to the quiz.
  uint32_t Execution(uint32_t AQCM) {
    auto& executions = FEssai.Table<TXiExecutionQCM>();
    TypeExecutionQCM execution = executions.NouvelArticle();
    execution.NumeroQCM = AQCM;
    return executions.Creer(execution);
  }

  // Declared first and therefore destroyed last, after the list and the services that work on this
  // base.
  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  fs::path FDossier;
  TRef<TServiceQCM> FService;
  TRef<TServiceExecutionQCM> FExecutions;
  TRef<TServiceRelationExecutionQCMRepondant> FRepondants;
  uint32_t FDupont = 0, FDurand = 0, FEditeur = 0;
};

TEST(InterfacesQCM, SlotsMatchTheCommittedList) {
  // Compares the method tables of three interfaces with a list kept in the tests, so a change to
  // their slots fails here until that list is changed too.
  EXPECT_EQ(essai::DecrireSlots({&IServiceQCM::Table(), &IServiceQCMServeur::Table(),
                                 &IServiceQCMEditeur::Table()}),
            essai::ListeSlotsCommise("qcm/InterfacesQCM.txt"));
}

TEST_F(ServiceQCM, LabelsAreUniquePerOwnerAndCutAt254) {
  const uint32_t premier = Quiz("Fractions", FDupont);
  const uint32_t second = Quiz("Fractions", FDupont);
  const uint32_t troisieme = Quiz("Fractions", FDupont);
  // The same label under another owner gets no number, since uniqueness is judged per owner.
  const uint32_t autre = Quiz("Fractions", FDurand);
  EXPECT_EQ(QCMs().Donnees(premier).Libelle, "Fractions");
  EXPECT_EQ(QCMs().Donnees(second).Libelle, "Fractions 1");
  EXPECT_EQ(QCMs().Donnees(troisieme).Libelle, "Fractions 2");
  EXPECT_EQ(QCMs().Donnees(autre).Libelle, "Fractions");
  // A label of 255 characters is kept whole, but one of 256 is cut to 254, not to 255: the longest
  // label accepted is longer than a cut one.
  const struct { int32_t Longueur, Garde; } cas[] = {{255, 255}, {256, 254}, {300, 254}};
  for (const auto& [longueur, garde] : cas) {
    SCOPED_TRACE(longueur);
    // Accented letters: the cut counts characters, not bytes.
    std::string libelle = std::to_string(longueur);
    while (LongueurUtf16(libelle) < longueur) libelle += "é";
    // Each label starts with its own length, "255", "256" or "300", so the three differ and no
    // number is added to make them unique. An é is one UTF-16 unit but two bytes in UTF-8: the
    // 255-character label takes 3 + 252 × 2 = 507 bytes.
    EXPECT_EQ(LongueurUtf16(QCMs().Donnees(Quiz(libelle, FDurand)).Libelle), garde);
  }
}

TEST_F(ServiceQCM, AQuizsFileIsNamedByANewGuidInItsOwnersFolder) {
  const uint32_t numero = Quiz("Fractions", FDupont);
  const TypeQCM& qcm = QCMs().Donnees(numero);
  const TypeFichierExterne& fichier = Fichiers().Donnees(qcm.NumeroFichierExterne);
  EXPECT_EQ(fichier.Genre, 12u);
  // The folder is named after the teacher's Ident, not after the local row number returned by the
  // creation.
  const std::string dossier =
      "ENSEIGNANTS\\" + std::to_string(FEssai.Table<TXiProfesseur>().Donnees(FDupont).Ident) + "\\";
  ASSERT_TRUE(fichier.CheminRelatif.starts_with(dossier)) << fichier.CheminRelatif;
  const std::string nom = fichier.CheminRelatif.substr(dossier.size());
  // A GUID in braces takes 32 digits, 4 hyphens and 2 braces, 38 characters; ".xml" adds the last
  // 4.
  ASSERT_EQ(nom.size(), 38u + 4u) << nom;
  EXPECT_EQ(nom.front(), '{');
  // Index 37 is the 38th character, the closing brace.
  EXPECT_EQ(nom.substr(37), "}.xml");
  EXPECT_EQ(Contenu(numero), QuizDe(12));
  // The creation date drops the time of day: 45730.4375 becomes 45730.
  EXPECT_EQ(qcm.DateDeCreation, 45730.0);
  EXPECT_FALSE(qcm.StatutPayant);
  EXPECT_TRUE(qcm.StatutPrive);
  EXPECT_EQ(qcm.NombreQuestionsTotal, 12);
  // A second quiz of the same teacher with the same label and content still gets a file name of
  // its own.
  EXPECT_NE(Fichiers()
                .Donnees(QCMs().Donnees(Quiz("Fractions", FDupont)).NumeroFichierExterne)
                .CheminRelatif,
            fichier.CheminRelatif);
  // A publisher's quiz is never private.
  EXPECT_FALSE(QCMs().Donnees(Quiz("Volcans", FEditeur, 2, GPQ_Editeur)).StatutPrive);
}

TEST_F(ServiceQCM, AnInstalledNameLeavingTheOwnersFolderIsRefusedBeforeAnyWrite) {
  // Covers both separators, absolute paths and a drive letter. In the last name the first ".."
  // merely cancels "a"; the next two climb out of the two-level folder EDITEURS\Ident.
  for (const char* nom : {"..\\..\\evade.xml", "../evade.xml", "/tmp/evade.xml", "\\evade.xml",
                          "C:\\evade.xml", "a\\..\\..\\..\\evade.xml"}) {
    SCOPED_TRACE(nom);
    EXPECT_THROW(Installation(nom), Exception);
  }
  // The refusals come before the quiz row and the file row are created, so there is nothing to
  // undo.
  EXPECT_EQ(QCMs().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
  // The folder may not have been created yet. Existence is tested first because is_empty throws on
  // a missing path.
  EXPECT_TRUE(!fs::exists(FDossier) || fs::is_empty(FDossier));
  // The name itself keeps its place, its extension replaced.
  const std::string dossier =
      "EDITEURS\\" + std::to_string(FEssai.Table<TXiQCMEditeur>().Donnees(FEditeur).Ident) + "\\";
  // The upper-case extension becomes ".xml" while the rest of the name is kept.
  const uint32_t installe = Installation("volcans.XML");
  EXPECT_EQ(Fichiers().Donnees(QCMs().Donnees(installe).NumeroFichierExterne).CheminRelatif,
            dossier + "volcans.xml");
  // A second part of the same file keeps its name in a numbered folder.
  const uint32_t partie = Installation("volcans.xml");
  EXPECT_EQ(Fichiers().Donnees(QCMs().Donnees(partie).NumeroFichierExterne).CheminRelatif,
            dossier + "2\\volcans.xml");
  // The label follows its own rule: it is numbered from 1, whereas the folder of the second file
  // is numbered 2.
  EXPECT_EQ(QCMs().Donnees(partie).Libelle, "Volcans 1");
}

TEST_F(ServiceQCM, TheCountOfQuestionsIsTheStoredFilesWhateverTheRowSays) {
  const uint32_t numero = Quiz("Fractions", FDupont);
  TypeQCM qcm = QCMs().Donnees(numero);
  // A wrong count on purpose. The label changes in the same call, which shows that the row was
  // stored and only the count was corrected.
  qcm.NombreQuestionsTotal = 99;
  qcm.Libelle = "Fractions simples";
  FService->Modifier(numero, qcm);
  EXPECT_EQ(QCMs().Donnees(numero).NombreQuestionsTotal, 12);
  EXPECT_EQ(QCMs().Donnees(numero).Libelle, "Fractions simples");

  // A new content changes three things that must agree: the file, its row's size and the quiz's
  // count of questions.
  FService->ModifierContenuSurLeServeur(numero, Octets(QuizDe(3)));
  EXPECT_EQ(Contenu(numero), QuizDe(3));
  EXPECT_EQ(QCMs().Donnees(numero).NombreQuestionsTotal, 3);
  EXPECT_EQ(Fichiers().Donnees(QCMs().Donnees(numero).NumeroFichierExterne).Taille,
            static_cast<int64_t>(QuizDe(3).size()));

  std::vector<uint8_t> recu;
  // Reading through the service confirms that the file still matches its row after the
  // replacement.
  FService->RecupererContenuSurLeClient(numero, recu);
  EXPECT_EQ(std::string(recu.begin(), recu.end()), QuizDe(3));
}

// A new content whose transaction is rolled back: the quiz's old file is back under its row, so
// the client still gets it (a file that no longer matched its row would be refused).
TEST_F(ServiceQCM, ANewContentRolledBackLeavesTheOldQuizToTheClient) {
  const uint32_t numero = Quiz("Fractions", FDupont);
  TRef<ITransactionBase> transaction;
  // Opened by the test around the service call, so that the change can be undone after the service
  // has finished its own work.
  FEssai.FBase->CreerTransaction(false, transaction);
  ASSERT_TRUE(transaction);
  FService->ModifierContenuSurLeServeur(numero, Octets(QuizDe(3)));
  // Inside the transaction the new content is already on disk, so the rollback really has a file
  // to restore.
  EXPECT_EQ(Contenu(numero), QuizDe(3));
  transaction->Rollback();
  // The file lies outside the base's rows, so undoing the rows would not be enough: the old bytes
  // must come back together with the old count.
  EXPECT_EQ(Contenu(numero), QuizDe(12));
  EXPECT_EQ(QCMs().Donnees(numero).NombreQuestionsTotal, 12);
  std::vector<uint8_t> recu;
  FService->RecupererContenuSurLeClient(numero, recu);
  EXPECT_EQ(std::string(recu.begin(), recu.end()), QuizDe(12));
}

TEST_F(ServiceQCM, OnlyAPublishersQuizMayBePaying) {
  const uint32_t professeur = Quiz("Fractions", FDupont);
  EXPECT_THROW(FService->ModifierStatutPayant(professeur, true), EErreurPayantImpossible);
  EXPECT_FALSE(QCMs().Donnees(professeur).StatutPayant);
  // Setting false on a teacher's quiz is accepted without an exception: the refusal concerns the
  // value true, not the call.
  FService->ModifierStatutPayant(professeur, false);

  const uint32_t editeur = Quiz("Volcans", FEditeur, 2, GPQ_Editeur);
  FService->ModifierStatutPayant(editeur, true);
  EXPECT_TRUE(QCMs().Donnees(editeur).StatutPayant);
  FService->ModifierStatutPayant(editeur, false);
  EXPECT_FALSE(QCMs().Donnees(editeur).StatutPayant);
}

TEST_F(ServiceQCM, ACopyTakesTheContentUnderANewFileAndTheDefaultSettings) {
  const uint32_t source = Quiz("Fractions", FDupont);
  TypeQCM reglages = QCMs().Donnees(source);
  // Gives the source settings that differ from the defaults; otherwise the copy's default values
  // would prove nothing.
  reglages.MelangerLesQuestions = true;
  reglages.NombreQuestionsSoumises = 5;
  FService->Modifier(source, reglages);
  // Durand now owns a "Fractions", which forces the copy made for him to take the next free label,
  // "Fractions 1".
  Quiz("Fractions", FDurand);

  uint32_t copie = 0;
  FService->CreerPourCopieQCM(source, GPQ_Professeur, FDurand, copie);
  ASSERT_NE(copie, 0u);
  const TypeQCM& qcm = QCMs().Donnees(copie);
  EXPECT_EQ(qcm.Libelle, "Fractions 1");
  // The author stays the one who wrote the source; only the owner changes.
  EXPECT_EQ(qcm.NumeroAuteur, FDupont);
  EXPECT_EQ(qcm.NumeroProprietaire, FDurand);
  EXPECT_EQ(qcm.NombreQuestionsTotal, 12);
  EXPECT_FALSE(qcm.MelangerLesQuestions);
  EXPECT_EQ(qcm.NombreQuestionsSoumises, 0);
  // The copy has a file row of its own with the same bytes, so changing or deleting one quiz does
  // not touch the other's file.
  EXPECT_NE(qcm.NumeroFichierExterne, QCMs().Donnees(source).NumeroFichierExterne);
  EXPECT_EQ(Contenu(copie), Contenu(source));

  // A missing source gives nothing.
  const size_t avant = QCMs().NombreArticles();
  const uint32_t orpheline = copie + 100;
  uint32_t aucune = 0;
  // Copying an absent quiz is not an error: no exception, no new row and a number left at 0.
  // Callers have to test the number.
  FService->CreerPourCopieQCM(orpheline, GPQ_Professeur, FDurand, aucune);
  EXPECT_EQ(aucune, 0u);
  EXPECT_EQ(QCMs().NombreArticles(), avant);
}

// A loaded base may hold a quiz whose file row is gone: its copy makes nothing, not even a file.
TEST_F(ServiceQCM, ACopyOfAQuizWithoutFileRowMakesNothing) {
  const uint32_t source = Quiz("Fractions", FDupont);
  TypeQCM orpheline = QCMs().Donnees(source);
  // The row is a copy of an existing one, so it gets an Ident of its own.
  orpheline.Ident = 880000;
  orpheline.Libelle = "Sans fichier";
  // No file row has this number.
  orpheline.NumeroFichierExterne = 4242;
  // Calls the base class's Creer explicitly, going past the one of TXiQCM, to put in place a row
  // such as loading a base could bring.
  const uint32_t sansFichier = QCMs().TCustomXi::Creer(&orpheline);
  ASSERT_NE(sansFichier, 0u);
  const size_t quiz = QCMs().NombreArticles();
  const size_t fichiers = QCMs().Fichiers().NombreArticles();
  // A value other than 0 shows that the output is left untouched, not reset. A caller that tests
  // for 0 must therefore set it to 0 beforehand.
  uint32_t copie = 77;
  FService->CreerPourCopieQCM(sansFichier, GPQ_Professeur, FDurand, copie);
  EXPECT_EQ(copie, 77u) << "no number is returned";
  EXPECT_EQ(QCMs().NombreArticles(), quiz);
  EXPECT_EQ(QCMs().Fichiers().NombreArticles(), fichiers);
}

TEST_F(ServiceQCM, AnAlteredQuizFileIsNotSentToTheClient) {
  const uint32_t numero = Quiz("Fractions", FDupont);
  {
    // The inner block closes the stream, and so writes the bytes out, before the service reads the
    // file.
    std::ofstream flux(Fichiers().CheminPhysique(QCMs().Donnees(numero).NumeroFichierExterne),
                       std::ios::binary | std::ios::trunc);
    // Still a well-formed quiz, one question shorter: the refusal comes from the mismatch with the
    // file's row, not from unreadable content.
    flux << QuizDe(11);
  }
  std::vector<uint8_t> recu;
  EXPECT_THROW(FService->RecupererContenuSurLeClient(numero, recu), EResultat);
  // The output stays empty, so the caller does not receive part of an altered file.
  EXPECT_TRUE(recu.empty());
  // An absent quiz has its own exception, distinct from that of an altered file.
  EXPECT_THROW(FService->RecupererContenuSurLeClient(numero + 100, recu),
               EExceptionArticleInexistant);
}

TEST_F(ServiceQCM, ADeletedQuizTakesItsRunsAndItsFile) {
  const uint32_t numero = Quiz("Fractions", FDupont);
  const uint32_t garde = Quiz("Volcans", FDupont);
  const uint32_t execution = Execution(numero);
  const uint32_t autre = Execution(garde);
  // Taken before the deletion, because the rows that lead to the path are gone afterwards.
  const std::string chemin = Fichiers().CheminPhysique(QCMs().Donnees(numero).NumeroFichierExterne);
  ASSERT_TRUE(fs::exists(chemin));
  FService->SupprimerTableau({numero}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(QCMs().ArticleExiste(numero));
  EXPECT_FALSE(FEssai.Table<TXiExecutionQCM>().ArticleExiste(execution));
  EXPECT_TRUE(FEssai.Table<TXiExecutionQCM>().ArticleExiste(autre));
  EXPECT_FALSE(fs::exists(chemin));
  // The one file row left is that of the other quiz, whose run is kept too.
  EXPECT_EQ(Fichiers().NombreArticles(), 1u);
}

TEST_F(ServiceQCM, AnArrayDeletionUndoesEveryDeletionWhenOneFailsOnlyIfAsked) {
  const uint32_t premier = Quiz("Fractions", FDupont);
  const uint32_t second = Quiz("Volcans", FDupont);
  const uint32_t execution = Execution(premier);
  // The absent number sits between two existing ones, so that there is a quiz on either side of
  // the failure.
  const uint32_t absent = second + 100;
  // With this option one failure cancels the whole array: both quizzes, their file rows and the
  // run that the first one took with it are there afterwards.
  EXPECT_THROW(FService->SupprimerTableau({premier, absent, second}, OOT_AnnulerSiErreur),
               Exception);
  EXPECT_TRUE(QCMs().ArticleExiste(premier));
  EXPECT_TRUE(QCMs().ArticleExiste(second));
  EXPECT_TRUE(FEssai.Table<TXiExecutionQCM>().ArticleExiste(execution)) << "its run came back";
  EXPECT_EQ(Fichiers().NombreArticles(), 2u);

  // With this option the failure is not thrown: the other deletions go on and the result reports
  // them, 2 successes for 3 numbers.
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({premier, absent, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 2);
  EXPECT_EQ(QCMs().NombreArticles(), 0u);
  // The run goes with its quiz here as well, since that deletion is no longer undone.
  EXPECT_EQ(FEssai.Table<TXiExecutionQCM>().NombreArticles(), 0u);
  EXPECT_EQ(Fichiers().NombreArticles(), 0u);
}

TEST_F(ServiceQCM, ADeletedPublisherTakesTheQuizzesItWroteAndOwnsWithTheirRunsAndFiles) {
  const auto editeurs =
      TServiceInvocable::CreerService<TServiceQCMEditeur>(FListe, *FImage.Ruz, *FEssai.FBase);
  uint32_t autre = 0;
  editeurs->Creer("Autres éditions", autre);
  const uint32_t ecrit = Quiz("Volcans", FEditeur, 2, GPQ_Editeur);
  // Written by the publisher, owned by a teacher; and the other way round.
  uint32_t copie = 0;
  // A copy keeps its source's author, so this quiz is written by the publisher while Dupont owns
  // it.
  FService->CreerPourCopieQCM(ecrit, GPQ_Professeur, FDupont, copie);
  uint32_t possede = 0;
  FService->Creer("Séismes", GPQ_Professeur, FDupont, GPQ_Editeur, FEditeur, Octets(QuizDe(1)), 0,
                  0, false, true, FBQ_CorrigeALaFin, TypeDuree{}, false, false, false, 0, 1,
                  possede);
  // Belongs to another publisher: the deletion must follow the number of the one deleted, not
  // merely the kind.
  const uint32_t garde = Quiz("Marées", autre, 1, GPQ_Editeur);
  const uint32_t professeur = Quiz("Fractions", FDupont);
  const uint32_t execution = Execution(ecrit);
  // Being the author or the owner is enough for a quiz to go: the three that the publisher wrote,
  // owned or both disappear, including those shared with a teacher.
  editeurs->Supprimer(FEditeur);
  EXPECT_FALSE(FEssai.Table<TXiQCMEditeur>().ArticleExiste(FEditeur));
  for (const uint32_t qcm : {ecrit, copie, possede}) EXPECT_FALSE(QCMs().ArticleExiste(qcm)) << qcm;
  for (const uint32_t qcm : {garde, professeur}) EXPECT_TRUE(QCMs().ArticleExiste(qcm)) << qcm;
  EXPECT_FALSE(FEssai.Table<TXiExecutionQCM>().ArticleExiste(execution));
  // The files left are those of the two quizzes kept.
  EXPECT_EQ(Fichiers().NombreArticles(), 2u);
}

TEST_F(ServiceQCM, ArrayChangesCheckTheSubjectAndLevelFirst) {
  const std::vector<uint32_t> qcms{Quiz("A", FDupont), Quiz("B", FDupont)};
  const uint32_t maths = FEssai.NouvelleMatiere("Maths");
  // An absent subject, and likewise an absent level below, is refused with the exception of a
  // missing row.
  EXPECT_THROW(FService->ModifierMatieres(qcms, maths + 100, OOT_AnnulerSiErreur),
               EExceptionArticleInexistant);
  EXPECT_THROW(FService->ModifierNiveaux(qcms, 999, OOT_AnnulerSiErreur),
               EExceptionArticleInexistant);
  FService->ModifierMatieres(qcms, maths, OOT_AnnulerSiErreur);
  FService->ModifierStatuts(qcms, false, OOT_AnnulerSiErreur);
  for (const uint32_t qcm : qcms) {
    EXPECT_EQ(QCMs().Donnees(qcm).NumeroMatiere, maths);
    EXPECT_FALSE(QCMs().Donnees(qcm).StatutPrive);
  }
  // 0 is accepted although no subject has that number: it removes the subject from the quizzes.
  FService->ModifierMatieres(qcms, 0, OOT_AnnulerSiErreur);
  EXPECT_EQ(QCMs().Donnees(qcms[1]).NumeroMatiere, 0u);
}

// A base of the same tables that is no school base has no quiz model: a change and a draw are
// refused there, the rows as they were, rather than the caller's count or an empty draw stored.
TEST_F(ServiceQCM, OnABaseThatIsNoSchoolBaseAChangeAndADrawAreRefused) {
  // This second base has the same tables but is not a school base. Its rows are created directly
  // in the tables, since the service is what is under test here.
  const auto autre = essai::BaseAvecLignesSpeciales();
  autre->Table<TXiFichierExterne>().DeclarerGenre({12, FDossier.string(), "QCM", {}});
  TypeProfesseur professeur = autre->Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = 40;
  professeur.Nom = "DUPONT";
  const uint32_t auteur = autre->Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  TypeQCM qcm = autre->Table<TXiQCM>().NouvelArticle();
  qcm.Libelle = "Fractions";
  qcm.NumeroAuteur = qcm.NumeroProprietaire = auteur;
  // Just the row: no file is written behind it. The number 40 in the path repeats the teacher's
  // Ident set above.
  qcm.NumeroFichierExterne = autre->Table<TXiFichierExterne>().Creer(
      TypeFichierExterne{0, 12, "ENSEIGNANTS\\40\\f.xml", 0, ""});
  qcm.NombreQuestionsTotal = 3;
  const uint32_t numero = autre->Table<TXiQCM>().Creer(qcm);
  TypeExecutionQCM execution = autre->Table<TXiExecutionQCM>().NouvelArticle();
  execution.NumeroQCM = numero;
  const uint32_t run = autre->Table<TXiExecutionQCM>().Creer(execution);

  const auto service = TServiceInvocable::CreerService<TServiceQCM>(FListe, *FImage.Ruz, *autre);
  TypeQCM change = autre->Table<TXiQCM>().Donnees(numero);
  change.Libelle = "Autre";
  // A count that differs from the stored 3, so that a value taken from the caller would show.
  change.NombreQuestionsTotal = 9;
  EXPECT_THROW(service->Modifier(numero, change), EOperationNonApplicable);
  // The label is checked along with the count: the change is refused as a whole, not stored in
  // part.
  EXPECT_EQ(autre->Table<TXiQCM>().Donnees(numero).Libelle, "Fractions");
  EXPECT_EQ(autre->Table<TXiQCM>().Donnees(numero).NombreQuestionsTotal, 3);

  const auto executions =
      TServiceInvocable::CreerService<TServiceExecutionQCM>(FListe, *FImage.Ruz, *autre);
  EXPECT_THROW(executions->GenererJeuQuestionPourRepondant(run, GRQ_Eleve, 1),
               EOperationNonApplicable);
  // The draw is refused before the pupil's row is created, so a later draw would not find one left
  // over from this attempt.
  EXPECT_EQ(autre->Table<TXiRelationExecutionQCMRepondant>().NombreArticles(), 0u);
}

}  // namespace
}  // namespace calvane
