/*
 * Checks the JSON that a quiz's questions become for a teacher and for a pupil, above all when the
 * right answers are included. The fixture writes a question file to a temporary folder and stores
 * a quiz row that points at it; each test then adds a run and a respondent's recorded answers as
 * needed. QuestionsToJSON finds the questions either from the quiz number or from the run, and
 * what it lists depends on the kind of run, its correction settings and the respondent's state.
 * The last test converts one question directly, without the stored quiz.
 */
#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <filesystem>
#include <fstream>
#include <string>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_QCMEditeur.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/qcm/Question.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/WebEssai.h"
#include "web/tests/notation/QuestionsQCMEssai.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// The helpers create the rows and the tests call FUtilitaire on them. Rows are written through
// TCustomXi::Creer where the table's own checks would ask for related data that does not matter
// here.
class UtilitaireHttpQCMQuestionsTest : public ::testing::Test {
 protected:
  UtilitaireHttpQCMQuestionsTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    // Clears what an interrupted earlier run may have left, so the folder holds just the file
    // written below.
    fs::remove_all(FRacine);
    fs::create_directories(FRacine / "QCM");
    auto& fichiers = TableDeBase<TXiFichierExterne>(*FBase);
    // The genre ties the file row to this root and its QCM subfolder, so volcans.xml must be
    // written under that same path.
    fichiers.DeclarerGenre({kGenreFichierQuestionsHttpEssai, FRacine.string(), "QCM"});
    auto& editeurs = TableDeBase<TXiQCMEditeur>(*FBase);
    const uint32_t editeur = editeurs.Creer(TypeQCMEditeur{0, "Éditions du Lac"});
    // The content carries the publisher's Ident, so the publisher has to be created first; the
    // teacher's view then shows its name on the first question.
    const std::string contenu = ContenuQuestionsHttpEssai(editeurs.Donnees(editeur).Ident);
    // Binary mode keeps the bytes equal to the string whose size and checksum are stored in the
    // row. The temporary stream closes at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(FRacine / "QCM" / "volcans.xml", std::ios::binary) << contenu;
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Libelle = "Les volcans";
    qcm.NumeroFichierExterne = fichiers.Creer(TypeFichierExterne{
        0, kGenreFichierQuestionsHttpEssai, "volcans.xml", static_cast<int64_t>(contenu.size()),
        TXiFichierExterne::ChecksumOctets(contenu)});
    qcm.NombreQuestionsTotal = 4;
    // The quiz's owner and content file are not under test: written without its checks.
    qcm.Ident = TableDeBase<TXiQCM>(*FBase).NouvelIdent();
    FQCM = TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
    // Draws that take the last item left: every order reversed.
    FUtilitaire->SetTirage([](uint32_t ABorne) { return ABorne - 1; });
  }
  ~UtilitaireHttpQCMQuestionsTest() override { fs::remove_all(FRacine); }

  // An assessment run, or a homework one; open from day 45990 to day 46010.
  uint32_t ExecutionQuestions(bool ADevoir, bool APublierCorrige, TypeModeDiffusionCorrige AMode) {
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    execution.Ident = ++FIdents;
    execution.NumeroQCM = FQCM;
    // The link decides the kind of run: a homework number makes it an assessment, a link to a
    // diary element makes it work to do at home. The assessment's number refers to no stored row.
    if (ADevoir) {
      execution.NumeroDevoir = ++FIdents;
    } else {
      auto& cahiers = TableDeBase<TXiCahierDeTexte>(*FBase);
      auto& liens = TableDeBase<TXiRelationCahierDeTexteElement>(*FBase);
      TypeRelationCahierDeTexteElement lien = liens.NouvelArticle();
      lien.NumeroCahierDeTexte = cahiers.Creer(cahiers.NouvelArticle());
      lien.GenreElementCDT = tGECDT_TravailAFaire;
      auto& travaux = TableDeBase<TXiTravailAFaire>(*FBase);
      // The first row created takes number 1, which the link uses below. A test that makes several
      // homework runs reuses that row, while each run gets its own diary and link.
      if (!travaux.ArticleExiste(1)) travaux.Creer(travaux.NouvelArticle());
      lien.NumeroElementCDT = 1;
      execution.NumeroRelationCDTElement = liens.Creer(lien);
    }
    execution.DateDebutPublication = 45990;
    execution.DateFinPublication = 46010;
    execution.PublierCorrige = APublierCorrige;
    execution.ModeDiffusionCorrige = AMode;
    // Two of the quiz's four questions are submitted, matching the two recorded for the respondent
    // below.
    execution.NombreQuestionsSoumises = 2;
    return TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&execution);
  }
  // Question 1 (the short answer) then question 0 (the choice, shown Lyon then Paris).
  uint32_t RepondantQuestions(uint32_t AExecution, TypeEtatExecutionQCMPourRepondant AEtat,
                              TDateTime ADemarrage = 0, TDateTime AArret = 0) {
    TypeRelationExecutionQCMRepondant relation =
        TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelArticle();
    // The respondent's own row is not under test: written without the table's checks.
    relation.Ident = TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelIdent();
    relation.NumeroExecutionQCM = AExecution;
    // Pupil 7 is the one the tests pass to QuestionsToJSON; asking for another number gives the
    // view of someone who never started.
    relation.NumeroRepondant = 7;
    relation.EtatExecutionQCM = AEtat;
    relation.DTDemarrage = ADemarrage;
    relation.DTArret = AArret;
    // The presented position and the position in the file are crossed on purpose, so confusing
    // them would change the results. Items count from 1: item 2 is Lyon and item 1 is Paris. The
    // state is 1 for the answered question and 0 for the other.
    EcrireDocumentXMLCompresse(
        relation.Reponses,
        TDocumentXml::Charger("<reponses><question idpresente=\"0\" idfichier=\"1\" etat=\"1\">"
                              "<reponse>Etna</reponse></question>"
                              "<question idpresente=\"1\" idfichier=\"0\" etat=\"0\">"
                              "<item>2</item><item>1</item></question></reponses>"));
    return TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).TCustomXi::Creer(&relation);
  }
  // The result refers into the object passed in. A temporary may be used within one statement, but
  // a reference that is kept needs a named object.
  static const boost::json::array& Liste(const boost::json::object& AObjet) {
    return AObjet.at("listeQuestions").as_array();
  }

  // One folder per case: the cases of this suite run in several test processes at once.
  const fs::path FRacine =
      fs::path(testing::TempDir()) /
      ("utilitaire_http_qcm_questions_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  THorlogeWebEssai FHorloge;
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXmlDonnee FXmlDonnee{*FBase};
  // Built from the base, the XML data and the clock, so it must stay declared after those three.
  TRef<TUtilitaireHttpQCM> FUtilitaire = Creer<TUtilitaireHttpQCM>(*FBase, FXmlDonnee, FHorloge);
  uint32_t FQCM = 0;
  uint32_t FIdents = 900;
};

TEST_F(UtilitaireHttpQCMQuestionsTest, TheTeacherSeesEveryQuestionWithItsCorrections) {
  // The quiz is named directly, with no run and no respondent, which gives the teacher's view.
  const std::optional<boost::json::object> questions =
      FUtilitaire->QuestionsToJSON(FQCM, 0, 0, 0, false, nullptr);
  ASSERT_TRUE(questions);
  // Comparing the serialized text also fixes the order of the keys and the type of each value: N
  // is text, P is a number, and bonneReponse is a boolean for a choice but the matching text for
  // an association.
  EXPECT_EQ(
      boost::json::serialize(*questions),
      "{\"L\":\"Les volcans\",\"N\":\"1\",\"G\":55,\"nbQuestion\":4,\"listeQuestions\":["
      "{\"G\":1,\"L\":\"Capitale\",\"enonce\":{\"_T\":21,\"V\":\"<p>Capitale ?</p>\"},"
      "\"note\":2,\"editeur\":{\"L\":\"Éditions du Lac\",\"N\":\"1\"},\"P\":0,"
      "\"listeReponses\":[{\"L\":\"Paris\",\"P\":0,\"association\":\"\",\"feedback\":\"Oui\","
      "\"bonneReponse\":true},{\"L\":\"Lyon\",\"P\":1,\"association\":\"\",\"feedback\":"
      "\"Non\",\"bonneReponse\":false}]},"
      "{\"G\":5,\"L\":\"Volcan\",\"enonce\":{\"_T\":21,\"V\":\"Un volcan ?\"},\"note\":1,"
      "\"P\":1,\"listeReponses\":[{\"L\":\"Etna\",\"P\":0,\"association\":\"\",\"feedback\":"
      "\"\",\"bonneReponse\":true}]},"
      "{\"G\":6,\"L\":\"Cris\",\"enonce\":{\"_T\":21,\"V\":\"\"},\"note\":1,\"P\":2,"
      "\"listeReponses\":[{\"L\":\"Chien\",\"P\":0,\"association\":\"Aboie\",\"feedback\":"
      "\"\",\"bonneReponse\":\"Aboie\"},{\"L\":\"Chat\",\"P\":1,\"association\":\"Miaule\","
      "\"feedback\":\"\",\"bonneReponse\":\"Miaule\"}]},"
      "{\"G\":7,\"L\":\"Trou\",\"enonce\":{\"_T\":21,\"V\":\"Le {1:SHORTANSWER:=chat} dort\"},"
      "\"note\":1,\"P\":3,\"listeReponses\":[],\"enonceOriginel\":{\"_T\":21,\"V\":"
      "\"Le {1:SHORTANSWER:=chat} dort\"}}],\"typeNumerotation\":1}");
  // An unknown quiz gives no object at all, unlike a pupil's view with nothing to show, which is
  // an object with an empty list.
  EXPECT_FALSE(FUtilitaire->QuestionsToJSON(9999, 0, 0, 0, false, nullptr));
}

TEST_F(UtilitaireHttpQCMQuestionsTest, ADrawOfTheQuizDealsTheMatchingAndKeepsTheStoredAnswers) {
  const boost::json::object questions = *FUtilitaire->QuestionsToJSON(FQCM, 0, 0, 0, true, nullptr);
  const boost::json::array& liste = Liste(questions);
  ASSERT_EQ(liste.size(), 4u);
  // In order (the quiz does not shuffle); the matching's associations reversed, each
  // answer's right association taken from the stored question.
  const boost::json::array& association = liste[2].as_object().at("listeReponses").as_array();
  // Chien comes first and is shown Miaule, yet its right answer stays Aboie: the deal moves the
  // displayed texts and leaves the key as stored.
  EXPECT_EQ(association[0].as_object().at("association"), "Miaule");
  EXPECT_EQ(association[0].as_object().at("bonneReponse"), "Aboie");
  // The cloze hides its hole and shows the stored statement with the corrections.
  EXPECT_EQ(liste[3].as_object().at("enonce").as_object().at("V"), "Le {#} dort");
  EXPECT_EQ(liste[3].as_object().at("enonceOriginel").as_object().at("V"),
            "Le {1:SHORTANSWER:=chat} dort");
}

TEST_F(UtilitaireHttpQCMQuestionsTest, APupilAnsweringSeesOnlyTheAskedQuestionWithoutCorrections) {
  const uint32_t execution = ExecutionQuestions(false, false, FBQ_CorrigeSans);
  RepondantQuestions(execution, EQR_EnCours, 46000.0 + 23.0 / 24 + 50.0 / 1440,
                     46001.0 + 10.0 / 1440);
  // The quiz number is 0 because the run leads to the quiz. Index 1 is the presented position,
  // which stands for question 0 of the file, the choice.
  const boost::json::object enCours =
      *FUtilitaire->QuestionsToJSON(0, execution, 7, 1, true, nullptr);
  EXPECT_EQ(enCours.at("L"), "Les volcans");
  // This counts the questions the run submits, not the four in the quiz nor the single one listed.
  EXPECT_EQ(enCours.at("nbQuestion"), 2);
  EXPECT_EQ(enCours.at("etatCloture"), EQR_EnCours);
  // From 23:50 to 0:10 the next day.
  EXPECT_EQ(enCours.at("secEcoulees"), 1200);
  ASSERT_EQ(Liste(enCours).size(), 1u);
  const boost::json::object& choix = Liste(enCours)[0].as_object();
  // P is the position presented to the pupil, although this question is number 0 in the file.
  EXPECT_EQ(choix.at("P"), 1);
  // Shown in the order recorded for him, without the right answers.
  const boost::json::array& reponses = choix.at("listeReponses").as_array();
  EXPECT_EQ(reponses[0].as_object().at("L"), "Lyon");
  // The choices themselves must stay, since the pupil picks among them; just the keys that would
  // tell him the answer are left out.
  EXPECT_FALSE(reponses[0].as_object().contains("bonneReponse"));
  EXPECT_FALSE(reponses[0].as_object().contains("feedback"));
  // This question was recorded with state 0, as not answered, so it carries no answer of his; the
  // short answer below, recorded with state 1, does.
  EXPECT_FALSE(choix.contains("reponsesRepondant"));

  // The short answer he answered: its accepted answers never reach him.
  const boost::json::object courte =
      *FUtilitaire->QuestionsToJSON(0, execution, 7, 0, true, nullptr);
  ASSERT_EQ(Liste(courte).size(), 1u);
  // For a short answer the whole list goes, because its entries are the accepted answers.
  EXPECT_FALSE(Liste(courte)[0].as_object().contains("listeReponses"));
  EXPECT_EQ(Liste(courte)[0].as_object().at("reponsesRepondant"), boost::json::array{"Etna"});
  // Past the questions asked, or with no index, nothing is listed.
  EXPECT_TRUE(Liste(*FUtilitaire->QuestionsToJSON(0, execution, 7, 2, true, nullptr)).empty());
  const boost::json::object sansIndice =
      *FUtilitaire->QuestionsToJSON(0, execution, 7, -1, true, nullptr);
  EXPECT_TRUE(Liste(sansIndice).empty());
  EXPECT_EQ(sansIndice.at("etatCloture"), EQR_EnCours);
  // A pupil who never started the run sees nothing of it.
  const boost::json::object absent =
      *FUtilitaire->QuestionsToJSON(0, execution, 8, 0, true, nullptr);
  EXPECT_TRUE(Liste(absent).empty());
  // With no respondent row for pupil 8 there is no state to report, so the key itself is missing.
  EXPECT_FALSE(absent.contains("etatCloture"));
}

// Runs whose corrections a pupil may see once done: while he is still answering, the question
// he asks comes without them, the short answer without its accepted answers.
TEST_F(UtilitaireHttpQCMQuestionsTest, APupilStillAnsweringReadsNoCorrectionOfARunThatShowsThem) {
  struct Cas {
    const char* Nom;
    bool Devoir;
    bool PublierCorrige;
    TypeModeDiffusionCorrige Mode;
  };
  // Each case enables corrections in a different way: two modes for homework, and the published
  // flag for an assessment whose mode alone would show none.
  const Cas cas[] = {
      {"homework, corrected at the end", false, false, FBQ_CorrigeALaFin},
      {"homework, corrected after each question", false, false, FBQ_CorrigeApresQuestion},
      {"assessment, correction published", true, true, FBQ_CorrigeSans}};
  for (const Cas& un : cas) {
    SCOPED_TRACE(un.Nom);
    // Each case gets its own run and its own respondent row, so one case cannot affect the next
    // although the pupil is the same.
    const uint32_t execution = ExecutionQuestions(un.Devoir, un.PublierCorrige, un.Mode);
    RepondantQuestions(execution, EQR_EnCours);
    const boost::json::object choix =
        *FUtilitaire->QuestionsToJSON(0, execution, 7, 1, true, nullptr);
    // A failure here leaves the whole test, which keeps the lookups below from reading an empty
    // list.
    ASSERT_EQ(Liste(choix).size(), 1u);
    for (const boost::json::value& reponse :
         Liste(choix)[0].as_object().at("listeReponses").as_array()) {
      EXPECT_FALSE(reponse.as_object().contains("bonneReponse"));
      EXPECT_FALSE(reponse.as_object().contains("feedback"));
    }
    const boost::json::object courte =
        *FUtilitaire->QuestionsToJSON(0, execution, 7, 0, true, nullptr);
    ASSERT_EQ(Liste(courte).size(), 1u);
    EXPECT_FALSE(Liste(courte)[0].as_object().contains("listeReponses"));
  }
}

TEST_F(UtilitaireHttpQCMQuestionsTest,
       AFinishedAssessmentListsItsQuestionsOnceItsCorrectionIsPublished) {
  // For an assessment the published flag decides, not the mode: this run has a mode that corrects
  // at the end but is not published, and lists nothing. The next one has the opposite settings and
  // shows its corrections.
  const uint32_t cache = ExecutionQuestions(true, false, FBQ_CorrigeALaFin);
  RepondantQuestions(cache, EQR_Termine);
  EXPECT_TRUE(Liste(*FUtilitaire->QuestionsToJSON(0, cache, 7, 0, true, nullptr)).empty());

  const uint32_t publie = ExecutionQuestions(true, true, FBQ_CorrigeSans);
  // Running out of time counts as finished, just like the normal end used for the other runs.
  RepondantQuestions(publie, EQR_DureeMaxDepassee);
  boost::json::array collections;
  // Index 0 does not restrict the list here: once finished, the pupil gets both questions of the
  // run.
  const boost::json::object corrige =
      *FUtilitaire->QuestionsToJSON(0, publie, 7, 0, true, &collections);
  const boost::json::array& liste = Liste(corrige);
  ASSERT_EQ(liste.size(), 2u);
  const boost::json::object& courte = liste[0].as_object();
  EXPECT_EQ(courte.at("P"), 0);
  EXPECT_EQ(courte.at("listeReponses").as_array()[0].as_object().at("bonneReponse"), true);
  EXPECT_EQ(courte.at("reponsesRepondant"), boost::json::array{"Etna"});
  const boost::json::array& choix = liste[1].as_object().at("listeReponses").as_array();
  // The recorded order still applies in the corrected view: Lyon, the wrong choice, comes before
  // Paris, and each keeps its own correction.
  EXPECT_EQ(choix[0].as_object().at("L"), "Lyon");
  EXPECT_EQ(choix[0].as_object().at("bonneReponse"), false);
  EXPECT_EQ(choix[1].as_object().at("bonneReponse"), true);
  EXPECT_EQ(choix[1].as_object().at("feedback"), "Oui");
  EXPECT_FALSE(liste[1].as_object().contains("reponsesRepondant"));

  // A homework run shows a finished pupil everything, corrections as its mode says.
  const uint32_t maison = ExecutionQuestions(false, false, FBQ_CorrigeSans);
  RepondantQuestions(maison, EQR_Termine);
  // The assessment that was not published listed nothing, whereas homework lists both questions,
  // and the mode without correction merely removes the accepted answers.
  const boost::json::object sansCorrige =
      *FUtilitaire->QuestionsToJSON(0, maison, 7, 0, true, nullptr);
  ASSERT_EQ(Liste(sansCorrige).size(), 2u);
  EXPECT_FALSE(Liste(sansCorrige)[0].as_object().contains("listeReponses"));
}

TEST_F(UtilitaireHttpQCMQuestionsTest, APictureGoesToTheCollectionsWhenThereAreSome) {
  // A quiz of one description with a 1x1 picture.
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5Erk"
      "Jggg==";
  // Built in memory, with no publisher and no quiz file, so the conversion is tested on its own.
  TQuestion question;
  question.FType = GEQ_Essay;
  question.FNameID = "Image";
  question.SetImageBase64(png);
  boost::json::array collections;
  // The position is passed by the caller and comes back unchanged as P. The picture is added to
  // the collections, and the question keeps an object in its place.
  const boost::json::object avec =
      FUtilitaire->QuestionToJSON(question, 5, &collections, nullptr, nullptr, false);
  ASSERT_EQ(collections.size(), 1u);
  EXPECT_TRUE(avec.at("image").is_object());
  EXPECT_EQ(avec.at("P"), 5);
  EXPECT_FALSE(avec.contains("editeur"));
  const boost::json::object sans =
      FUtilitaire->QuestionToJSON(question, 5, nullptr, nullptr, nullptr, false);
  // Without collections the base64 text stays in the question, broken with CRLF after 76
  // characters. This text is shorter than two full lines, so there is one break and none at the
  // end.
  EXPECT_EQ(sans.at("image").as_string(), png.substr(0, 76) + "\r\n" + png.substr(76));
}

}  // namespace
}  // namespace calvane
