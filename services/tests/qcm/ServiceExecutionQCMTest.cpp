// The respondents' runs of a quiz of 12 questions (one single choice of three answers, then
// short answers) on the homework-book school: draws, answers, closing and the lock of a run's
// settings; "now" is stepped and the draw fixed.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/qcm/Questionnaire.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "services/tests/cahierdetexte/BaseCahierDeTexteEssai.h"
#include "transport/services/SerialisateurNumeroArticle.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// Dates count in days, so the fraction is the time of day: 0.4375 × 24 = 10.5, half past ten. The
// clock, the run's opening and the expected start times share this value, which lets the tests
// compare dates exactly.
constexpr TDateTime kDebut = 45730.4375;
// A day has 1440 minutes, so adding 5 * kMinute to a date moves it by five minutes, while adding a
// plain 1 moves it by a whole day.
constexpr TDateTime kMinute = 1.0 / 1440;
constexpr TDateTime kSeconde = kMinute / 60;

// Builds the quiz file by hand. The category entry at its head is not a question: the draw numbers
// the multiple choice 0 and the first short answer 1, so each question's name carries its number
// in the file.
std::string QuizDouzeQuestions() {
  std::string quiz =
      "<quiz><question type=\"category\"><category><text>Fractions</text></category></question>"
      "<question type=\"multichoice\"><name><text>Q0</text></name><questiontext><text>Moitié ?"
      "</text></questiontext><defaultgrade>2</defaultgrade><single>true</single>"
      "<answer fraction=\"100\"><text>1/2</text></answer><answer fraction=\"0\"><text>1/3</text>"
      "</answer><answer fraction=\"0\"><text>1/4</text></answer></question>";
  // Runs from 1 to 11: eleven short answers which, with the choice question above, make the twelve
  // that the quiz row declares.
  for (int i = 1; i < 12; ++i)
    quiz += "<question type=\"shortanswer\"><name><text>Q" + std::to_string(i) +
            "</text></name><questiontext><text>1/2 + 1/2 ?</text></questiontext><defaultgrade>1"
            "</defaultgrade><answer fraction=\"100\"><text>1</text></answer></question>";
  return quiz + "</quiz>";
}

// Gives each test its own base, quiz file and clock. A test usually creates a run with Execution,
// draws with Tirer, answers with Repondre, then reads the stored row back through Ligne, Document
// or Reponses. The same pupil, FMartin, is the respondent throughout.
class ServiceExecutionQCM : public testing::Test {
 protected:
  // The order matters: the file kind is declared before its root folder is asked for, the folder
  // exists before the file is written, and the file row exists before the quiz row that points to
  // it.
  ServiceExecutionQCM() {
    // The new GUID in the name keeps two runs of the tests from sharing a folder, which the
    // destructor of the first would delete under the second.
    FDossier = fs::temp_directory_path() / ("execqcm_" + TQSFactoryGUID::CreateGUIDHexa());
    auto& fichiers = FEssai.Table<TXiFichierExterne>();
    fichiers.DeclarerGenre({kGenreFichierContenuQCM, FDossier.string(), "QCM", {}});
    const fs::path racine = fichiers.GetRepertoireRacine(kGenreFichierContenuQCM);
    fs::create_directories(racine);
    const std::string contenu = QuizDouzeQuestions();
    // Binary mode writes the string's bytes unchanged, so the size and checksum taken from the
    // same string below describe the file on disk. The temporary stream is closed at the end of
    // this statement, before the row is created.
    std::ofstream(racine / "fractions.xml", std::ios::binary) << contenu;
    // The path is relative to the root of the kind, where the file was just written.
    const uint32_t fichier = fichiers.Creer(TypeFichierExterne{
        0, static_cast<uint32_t>(kGenreFichierContenuQCM), "fractions.xml",
        static_cast<int64_t>(contenu.size()), TXiFichierExterne::ChecksumOctets(contenu)});
    TypeQCM qcm = FEssai.Table<TXiQCM>().NouvelArticle();
    qcm.Libelle = "Fractions";
    qcm.NumeroAuteur = qcm.NumeroProprietaire = FEssai.FDupont;
    qcm.NumeroFichierExterne = fichier;
    // Set by hand because the row goes straight into the table here; it has to agree with what
    // QuizDouzeQuestions writes.
    qcm.NombreQuestionsTotal = 12;
    FQCM = FEssai.Table<TXiQCM>().Creer(qcm);
    // The lambda reads the member at each call, so a test moves the service's clock just by
    // assigning FMaintenant.
    FEssai.FExecutions->FixerMaintenant([this] { return FMaintenant; });
    // The identity permutation: questions and answers in file order.
    FEssai.FExecutions->FixerTirage([](uint32_t) { return 0u; });
    // Prepares two places a run can hang from, a course content and a homework. The service treats
    // them differently once there are respondents: a run on a course content can be drawn again
    // and have its quiz settings changed.
    const uint32_t cahier = FEssai.Cahier(FEssai.FCours, 2);
    uint32_t contenuCours = 0;
    FEssai.FContenus->CreerDeCahierDeTexte(cahier, 0, "Cours", "", contenuCours, FLienContenu);
    uint32_t travail = 0;
    FEssai.FTravaux->CreerDeCahierDeTexte(cahier, G2_AFaire, "Exercices", essai::LundiBaseXiMrv(2),
                                          travail, FLienTravail);
  }
  // Runs before the members are destroyed, so the folder goes while the base still exists.
  ~ServiceExecutionQCM() override { fs::remove_all(FDossier); }

  // A run of the quiz on the homework (or the course content), with these settings.
  uint32_t Execution(bool ANavigation, TypeModeDiffusionCorrige ACorrige, double ADureeMinutes = 0,
                     int32_t ASoumises = 0, bool AContenu = false) {
    // Filled by the call below as its output parameter.
    uint32_t numero = 0;
    // Publication lasts seven days from kDebut. A duration of 0 minutes stands for no limit, and 0
    // questions asked means the whole quiz: the default draw presents all twelve.
    FEssai.FExecutions->Creer(FQCM, kDebut, kDebut + 7, MQZ_NoteSans, ANavigation, ACorrige,
                              TypeDuree::Minutes(ADureeMinutes), false, false, false, ASoumises,
                              false, 0, AContenu ? FLienContenu : FLienTravail, numero);
    return numero;
  }
  // Gives 0 when the pupil has no row in the run, which is the case until a draw has been made.
  uint32_t Repondant(uint32_t AExecution) {
    return FEssai.Table<TXiRelationExecutionQCMRepondant>().RelationDeRepondant(
        AExecution, GRQ_Eleve, FEssai.FMartin);
  }
  // Returns a copy of the row, so it is a snapshot: call it again after an action to see what
  // changed. It needs a draw first, as the row does not exist before.
  TypeRelationExecutionQCMRepondant Ligne(uint32_t AExecution) {
    return FEssai.Table<TXiRelationExecutionQCMRepondant>().Donnees(Repondant(AExecution));
  }
  // The answers are stored as compressed XML; this gives them back as plain text for an exact
  // comparison, or an empty string if no document can be read from them.
  std::string Document(uint32_t AExecution) {
    std::optional<TDocumentXml> document = LireDocumentXMLCompresse(Ligne(AExecution).Reponses);
    return document ? document->EnTexte() : "";
  }
  // Creates the pupil's row in the run and the list of questions presented to him; the helpers
  // that read the row depend on it.
  void Tirer(uint32_t AExecution) {
    FEssai.FExecutions->GenererJeuQuestionPourRepondant(AExecution, GRQ_Eleve, FEssai.FMartin);
  }
  // AQuestion is the number under which the question was presented. Under the fixture's identity
  // draw it is also its number in the file.
  void Repondre(uint32_t AExecution, int32_t AQuestion, std::vector<std::string> AReponse) {
    FEssai.FExecutions->RepondreALaQuestion(AExecution, GRQ_Eleve, FEssai.FMartin, AQuestion,
                                            AReponse);
  }
  // Reads the answers under one presented question, in stored order. An empty list means that
  // nothing was recorded there. Call it after a draw, since it takes the document as present.
  std::vector<std::string> Reponses(uint32_t AExecution, int32_t AQuestion) {
    std::vector<std::string> reponses;
    std::optional<TDocumentXml> document = LireDocumentXMLCompresse(Ligne(AExecution).Reponses);
    for (const TNoeudXml& reponse : document->ElementDocument().SelectionnerNoeuds(
             "question[@idpresente=\"" + std::to_string(AQuestion) + "\"]/reponse"))
      reponses.push_back(reponse.Texte());
    return reponses;
  }

  essai::TBaseCahierDeTexteEssai FEssai;
  fs::path FDossier;
  uint32_t FQCM = 0, FLienContenu = 0, FLienTravail = 0;
  // The current time as the service sees it; tests move it forward between actions.
  TDateTime FMaintenant = kDebut;
};

TEST_F(ServiceExecutionQCM, ADrawWritesOneQuestionPerPresentedQuestionWithItsItems) {
  const uint32_t execution = Execution(true, FBQ_CorrigeALaFin);
  Tirer(execution);
  const TypeRelationExecutionQCMRepondant ligne = Ligne(execution);
  EXPECT_EQ(ligne.EtatExecutionQCM, EQR_EnCours);
  EXPECT_EQ(ligne.DTDemarrage, kDebut);
  // A fresh draw sets the stop time equal to the start; the tests on closing show it move to the
  // moment of the closing.
  EXPECT_EQ(ligne.DTArret, kDebut);
  // The items of the choice question are its answers' places in the file, counted from 1, whereas
  // questions are counted from 0.
  std::string attendu =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reponses><question idpresente=\"0\" "
      "idfichier=\"0\" etat=\"0\"><item>1</item><item>2</item><item>3</item></question>";
  // Short answers have nothing to order, so their elements hold no item and close at once.
  for (int i = 1; i < 12; ++i)
    attendu += "<question idpresente=\"" + std::to_string(i) + "\" idfichier=\"" +
               std::to_string(i) + "\" etat=\"0\"/>";
  EXPECT_EQ(Document(execution), attendu + "</reponses>\n");
}

// Each draw takes the last of what remains: the questions, and the answers of the choice
// question, come in reverse file order.
TEST_F(ServiceExecutionQCM, AShuffledDrawFollowsTheDrawnOrderAndKeepsTheRunsCount) {
  // The argument is the number of entries still to draw, so the last index is returned: 11 out of
  // 12, then 10 out of 11, down to 0. The fixture's draw returns 0 and keeps the file order.
  FEssai.FExecutions->FixerTirage([](uint32_t ABorne) { return ABorne - 1; });
  uint32_t melangee = 0, partielle = 0;
  FEssai.FExecutions->Creer(FQCM, kDebut, kDebut + 7, MQZ_NoteSans, true, FBQ_CorrigeALaFin,
                            TypeDuree{}, true, true, false, 0, false, 0, FLienTravail, melangee);
  // Both shuffle flags are off here, yet three questions out of twelve are still picked by the
  // draw: 11, 10 and 9, not the first three of the file.
  FEssai.FExecutions->Creer(FQCM, kDebut, kDebut + 7, MQZ_NoteSans, true, FBQ_CorrigeALaFin,
                            TypeDuree{}, false, false, false, 3, false, 0, FLienTravail, partielle);
  Tirer(melangee);
  std::string attendu = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reponses>";
  // Presented 0 is file question 11 and presented 10 is file question 1, which leaves the choice
  // question, file number 0, for the last place.
  for (int i = 0; i < 11; ++i)
    attendu += "<question idpresente=\"" + std::to_string(i) + "\" idfichier=\"" +
               std::to_string(11 - i) + "\" etat=\"0\"/>";
  attendu +=
      "<question idpresente=\"11\" idfichier=\"0\" etat=\"0\"><item>3</item><item>2</item>"
      "<item>1</item></question></reponses>\n";
  EXPECT_EQ(Document(melangee), attendu);
  // Three questions asked: three drawn, in the drawn order.
  Tirer(partielle);
  EXPECT_EQ(Document(partielle),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reponses>"
            "<question idpresente=\"0\" idfichier=\"11\" etat=\"0\"/>"
            "<question idpresente=\"1\" idfichier=\"10\" etat=\"0\"/>"
            "<question idpresente=\"2\" idfichier=\"9\" etat=\"0\"/></reponses>\n");
}

TEST_F(ServiceExecutionQCM, MoreQuestionsAskedThanHeldGiveAnEmptyRootAndNoAnswerIsWritten) {
  // Thirteen questions are asked of a quiz that holds twelve.
  const uint32_t execution = Execution(true, FBQ_CorrigeALaFin, 0, 13);
  Tirer(execution);
  // The draw does not fail: it stores a row whose document has a root and no question.
  EXPECT_EQ(Document(execution), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<reponses/>\n");
  // No question element exists to receive an answer, so even 0 and 1, valid numbers in the quiz,
  // are refused like 12.
  for (const int32_t question : {0, 1, 12})
    EXPECT_THROW(Repondre(execution, question, {"1"}), EErreurEcritureReponse) << question;
}

TEST_F(ServiceExecutionQCM, AnAnswerBeforeAnyDrawRecordsNothing) {
  const uint32_t execution = Execution(true, FBQ_CorrigeALaFin);
  // The call returns without an exception and does not create the missing row, hence the 0 below.
  Repondre(execution, 0, {"1"});
  EXPECT_EQ(Repondant(execution), 0u);
}

TEST_F(ServiceExecutionQCM, AnAnswerIsTrimmedAndReplacedOnlyWhereTheSettingsAllowIt) {
  // An answer may be replaced when the respondent can navigate and the correction is not given
  // after each question. Either condition failing makes the first answer final.
  const struct {
    bool Navigation;
    TypeModeDiffusionCorrige Corrige;
    bool Remplacable;
  } cas[] = {{true, FBQ_CorrigeALaFin, true},
             {true, FBQ_CorrigeSans, true},
             {true, FBQ_CorrigeApresQuestion, false},
             {false, FBQ_CorrigeALaFin, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.Navigation) + " " + std::to_string(c.Corrige));
    // A new run for each case, so that an answer from the previous settings cannot block or hide
    // this one.
    const uint32_t execution = Execution(c.Navigation, c.Corrige);
    Tirer(execution);
    // Two values for one question are stored as two elements. The blanks, tab and newline around
    // the first are removed, giving "1" and "2".
    Repondre(execution, 1, {" \t1 \n", "2"});
    EXPECT_EQ(Reponses(execution, 1), (std::vector<std::string>{"1", "2"}));
    if (c.Remplacable) {
      // The new list replaces the old one entirely: "3" alone is left, not "1", "2", "3".
      Repondre(execution, 1, {"3"});
      EXPECT_EQ(Reponses(execution, 1), (std::vector<std::string>{"3"}));
    } else {
      EXPECT_THROW(Repondre(execution, 1, {"3"}), EErreurQuestionDejaRepondu);
      // The refusal comes before any write, so the first answer is intact.
      EXPECT_EQ(Reponses(execution, 1), (std::vector<std::string>{"1", "2"}));
    }
  }
}

// Once closed, the graded answers stay as they are and the stop time does not move.
TEST_F(ServiceExecutionQCM, AClosedRespondentsAnswersStay) {
  const uint32_t execution = Execution(true, FBQ_CorrigeALaFin);
  Tirer(execution);
  Repondre(execution, 1, {"1"});
  // The clock moves before the closing and again after it, so a stop time rewritten by a refused
  // answer would read nine minutes instead of five.
  FMaintenant = kDebut + 5 * kMinute;
  FEssai.FExecutions->CloturerPourRepondant(Repondant(execution), EQR_Termine);
  FMaintenant = kDebut + 9 * kMinute;
  EXPECT_THROW(Repondre(execution, 1, {"2"}), EErreurQuestionDejaRepondu);
  // Question 2 has no answer yet and these settings allow replacement, so the refusal comes from
  // the closed state alone, although the exception is the one for a question already answered.
  EXPECT_THROW(Repondre(execution, 2, {"1"}), EErreurQuestionDejaRepondu);
  EXPECT_EQ(Reponses(execution, 1), (std::vector<std::string>{"1"}));
  EXPECT_EQ(Reponses(execution, 2), (std::vector<std::string>{}));
  EXPECT_EQ(Ligne(execution).EtatExecutionQCM, EQR_Termine);
  EXPECT_EQ(Ligne(execution).DTArret, kDebut + 5 * kMinute);
}

TEST_F(ServiceExecutionQCM, PastTheLimitTheRunClosesOnceAndEveryAnswerIsRefused) {
  const uint32_t execution = Execution(true, FBQ_CorrigeALaFin, 30);
  Tirer(execution);
  // The limit itself is included: an answer at exactly thirty minutes is accepted and the run
  // stays open.
  FMaintenant = kDebut + 30 * kMinute;
  Repondre(execution, 0, {"1"});
  EXPECT_EQ(Ligne(execution).EtatExecutionQCM, EQR_EnCours);
  FMaintenant = kDebut + 30 * kMinute + kSeconde;
  // One second later the answer is refused, and that same call closes the pupil's run: the new
  // state has to outlive the exception, as the next checks show.
  EXPECT_THROW(Repondre(execution, 1, {"1"}), EErreurTempsDepasse);
  EXPECT_EQ(Ligne(execution).EtatExecutionQCM, EQR_DureeMaxDepassee);
  // The stop time is the moment of the refused attempt, not the thirty-minute limit.
  EXPECT_EQ(Ligne(execution).DTArret, kDebut + 30 * kMinute + kSeconde);
  EXPECT_EQ(Reponses(execution, 1), (std::vector<std::string>{}));
  FMaintenant = kDebut + 45 * kMinute;
  // A later attempt gets the same refusal as the first, not the one for a question already
  // answered, and leaves the stop time alone.
  EXPECT_THROW(Repondre(execution, 1, {"1"}), EErreurTempsDepasse);
  EXPECT_EQ(Ligne(execution).DTArret, kDebut + 30 * kMinute + kSeconde);
  // Without a limit, time never refuses an answer.
  const uint32_t libre = Execution(true, FBQ_CorrigeALaFin);
  Tirer(libre);
  // Four hundred days is also far beyond the seven days of publication: answering does not check
  // the end date either.
  FMaintenant = kDebut + 400;
  Repondre(libre, 0, {"1"});
  EXPECT_EQ(Reponses(libre, 0), (std::vector<std::string>{"1"}));
}

TEST_F(ServiceExecutionQCM, ASecondDrawIsRefusedExceptOnACourseContentRunWhichRestarts) {
  const uint32_t travail = Execution(true, FBQ_CorrigeALaFin);
  Tirer(travail);
  // The first draw is enough to forbid another on a homework, even though no question was
  // answered.
  EXPECT_THROW(Tirer(travail), EErreurQCMDejaRepondu);

  const uint32_t contenu = Execution(true, FBQ_CorrigeALaFin, 0, 0, true);
  Tirer(contenu);
  Repondre(contenu, 1, {"1"});
  FEssai.FExecutions->CloturerPourRepondant(Repondant(contenu), EQR_Termine);
  // A day later, so the new start time can be told from the first one.
  FMaintenant = kDebut + 1;
  Tirer(contenu);
  EXPECT_EQ(Ligne(contenu).EtatExecutionQCM, EQR_EnCours);
  EXPECT_EQ(Ligne(contenu).DTDemarrage, kDebut + 1);
  // The restart writes a new document: the answer given before the closing is gone, and the state
  // is in progress again.
  EXPECT_EQ(Reponses(contenu, 1), (std::vector<std::string>{}));
}

TEST_F(ServiceExecutionQCM, ARunWithRespondentsKeepsItsQuizSettings) {
  for (const bool contenu : {false, true}) {
    SCOPED_TRACE(contenu);
    const uint32_t execution = Execution(true, FBQ_CorrigeALaFin, 0, 0, contenu);
    Tirer(execution);
    TypeExecutionQCM ligne = FEssai.Table<TXiExecutionQCM>().Donnees(execution);
    // The publication dates and the publishing of the correction stay open to change on both kinds
    // of run, even with a respondent.
    ligne.DateFinPublication += 3;
    ligne.PublierCorrige = true;
    FEssai.FExecutions->Modifier(execution, ligne);
    EXPECT_TRUE(FEssai.Table<TXiExecutionQCM>().Donnees(execution).PublierCorrige);
    // The number of questions asked is a quiz setting: changing it on a homework would contradict
    // the questions already drawn for the pupil.
    ligne.NombreQuestionsSoumises = 5;
    if (contenu) {
      FEssai.FExecutions->Modifier(execution, ligne);
      EXPECT_EQ(FEssai.Table<TXiExecutionQCM>().Donnees(execution).NombreQuestionsSoumises, 5);
    } else {
      EXPECT_THROW(FEssai.FExecutions->Modifier(execution, ligne), EErreurQCMVerrouille);
      // The refused change leaves the stored count at 0, the value the run was created with.
      EXPECT_EQ(FEssai.Table<TXiExecutionQCM>().Donnees(execution).NombreQuestionsSoumises, 0);
    }
  }
}

// The message of the refusal E that AAppel raises; "<rien>" when it raises none.
template <class E, class F>
std::string MessageDe(F&& AAppel) {
  // Only E and its derived classes are caught; another exception escapes and fails the test. The
  // text returned when nothing is thrown is not empty, so a missing refusal cannot pass for a
  // refusal without message.
  try {
    AAppel();
  } catch (const E& e) {
    return e.what();
  }
  return "<rien>";
}

// The refusals name themselves by their class: what users read is the caller's choice.
// Over a link, the quiz, the textbook element, the assessment and the run travel as rows of
// their tables, not as local row numbers.
TEST_F(ServiceExecutionQCM, ItsRowNumbersTravelAsRowsOfTheirTables) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FEssai.FListe.GetProxy(IServiceExecutionQCM::IID).get());
  // Stops the test here, since the next line would go through a null pointer.
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  // Covers inputs and also an output: ANumeroCree, the number of the created run, needs its table
  // just as much on the way back.
  const struct {
    const char* Methode;
    const char* Parametre;
    const TXiClientServeur_* Table;
  } cas[] = {
      {"Creer", "ANumeroQCM", &FEssai.Table<TXiQCM>()},
      {"CreerDefault", "ANumeroQCM", &FEssai.Table<TXiQCM>()},
      {"Creer", "ANumeroRelationCDTElement", &FEssai.Table<TXiRelationCahierDeTexteElement>()},
      {"CreerDefault", "ANumeroRelationCDTElement",
       &FEssai.Table<TXiRelationCahierDeTexteElement>()},
      {"Creer", "ANumeroDevoir", &FEssai.Table<TXiDevoir>()},
      {"Creer", "ANumeroCree", &FEssai.Table<TXiExecutionQCM>()},
      {"RepondreALaQuestion", "ANumeroExecutionQCM", &FEssai.Table<TXiExecutionQCM>()},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    auto* numero = dynamic_cast<TSerialisateurNumeroArticle*>(
        description->GetInfoMethodeDeNom(c.Methode)->GetSerialisateurParametre(c.Parametre).get());
    // The cast gives null when the parameter is not sent as the row of a table, for instance as a
    // plain number.
    ASSERT_NE(numero, nullptr);
    // Compares addresses: it must be this base's own table, not merely one of the same type.
    EXPECT_EQ(numero->Table(), c.Table);
  }
}

// The respondent travels as a row of the table his kind names: a pupil or a responsible person.
TEST_F(ServiceExecutionQCM, TheRespondentTravelsAsARowOfTheTableOfHisKind) {
  auto* proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(
      FEssai.FListe.GetProxy(IServiceExecutionQCM::IID).get());
  ASSERT_NE(proxy, nullptr);
  const TRef<IInfoServiceInvocable> description = proxy->GetInfoServiceInvocable();
  for (const char* methode : {"RepondreALaQuestion", "GenererJeuQuestionPourRepondant"}) {
    SCOPED_TRACE(methode);
    auto* numero = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(
        description->GetInfoMethodeDeNom(methode)
            ->GetSerialisateurParametre("ANumeroRepondant")
            .get());
    ASSERT_NE(numero, nullptr);
    // The table cannot be known from the number alone, so the serializer names the neighbouring
    // parameter that carries the kind and picks the table from its value.
    EXPECT_EQ(numero->CheminGenre(), "AGenreRepondant");
    EXPECT_EQ(numero->TableDuGenre(GRQ_Eleve), &FEssai.Table<TXiEleve>());
    EXPECT_EQ(numero->TableDuGenre(GRQ_Responsable), &FEssai.Table<TXiResponsable>());
  }
}

TEST_F(ServiceExecutionQCM, RefusalsCarryNoMessage) {
  // These settings let one run produce all the refusals below: a correction after each question
  // makes answers final, and the limit allows a late one.
  const uint32_t execution = Execution(true, FBQ_CorrigeApresQuestion, 30);
  Tirer(execution);
  Repondre(execution, 1, {"1"});
  EXPECT_EQ(MessageDe<EErreurQCMDejaRepondu>([&] { Tirer(execution); }), "");
  EXPECT_EQ(MessageDe<EErreurQuestionDejaRepondu>([&] { Repondre(execution, 1, {"2"}); }), "");
  // No question was presented under 99, so there is nowhere to write.
  EXPECT_EQ(MessageDe<EErreurEcritureReponse>([&] { Repondre(execution, 99, {"2"}); }), "");
  TypeExecutionQCM ligne = FEssai.Table<TXiExecutionQCM>().Donnees(execution);
  ligne.MelangerLesQuestions = true;
  EXPECT_EQ(
      MessageDe<EErreurQCMVerrouille>([&] { FEssai.FExecutions->Modifier(execution, ligne); }), "");
  // Kept for the end because a late answer closes the run. Question 2 is still unanswered, so time
  // is the one reason for this refusal.
  FMaintenant = kDebut + 31 * kMinute;
  EXPECT_EQ(MessageDe<EErreurTempsDepasse>([&] { Repondre(execution, 2, {"1"}); }), "");
}

}  // namespace
}  // namespace calvane
