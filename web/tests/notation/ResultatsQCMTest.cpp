// The results of quiz runs: which runs may be shown together, each pupil's answers, score, time
// and feeling, and the set's totals, through the registry and on the results table itself.

#include <gtest/gtest.h>

#include <boost/json.hpp>
#include <map>
#include <string>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "web/notation/TableAffMrv_ResultatsQCM.h"
#include "web/notation/UtilitaireHttpQCM.h"
#include "web/tests/PersonnesWebEssai.h"
#include "web/tests/RegistreWebEssai.h"

namespace calvane {
namespace {

// Two short answers worth 2 points each.
constexpr const char* KSolutions =
    "<solutions>"
    "<question id=\"0\" grade=\"2\" format=\"shortanswer\"><reponse value=\"Etna\"/></question>"
    "<question id=\"1\" grade=\"2\" format=\"shortanswer\"><reponse value=\"Vésuve\"/></question>"
    "</solutions>";

// The constructor body runs after the member initializers below, so the quiz it creates goes into
// a base that already exists. Each test then adds runs and respondents, and reads the results
// either from a table built by Table or from a web request made by Appel.
class ResultatsQCMTest : public ::testing::Test {
 protected:
  ResultatsQCMTest() {
    CreerLignesSpecialesWebEssai(*FBase);
    FQCM = Questionnaire(2);
  }
  static TypeXMLCompresse Champ(const std::string& ATexte) {
    TypeXMLCompresse champ;
    EcrireDocumentXMLCompresse(champ, TDocumentXml::Charger(ATexte));
    return champ;
  }
  // The solutions always hold the same two questions; AQuestions only sets the total stored on the
  // row. Questionnaire(0) therefore differs from the fixture's quiz by its total, its ident and
  // its label.
  uint32_t Questionnaire(int32_t AQuestions) {
    TypeQCM qcm = TableDeBase<TXiQCM>(*FBase).NouvelArticle();
    qcm.Ident = 100 + ++FIdents;
    qcm.Libelle = "Volcans " + std::to_string(FIdents);
    qcm.NombreQuestionsTotal = AQuestions;
    qcm.Solutions = Champ(KSolutions);
    // Owner and file are not this test's subject: the row goes in unchecked.
    return TableDeBase<TXiQCM>(*FBase).TCustomXi::Creer(&qcm);
  }
  // The run belongs to the fixture's quiz FQCM. To attach one to another quiz, copy a row and
  // change NumeroQCM, as the selection test does.
  uint32_t Execution(int32_t ASoumises, TypeModeQuestionnaire AMode = MQZ_NoteDevoir) {
    TypeExecutionQCM execution = TableDeBase<TXiExecutionQCM>(*FBase).NouvelArticle();
    execution.Ident = 100 + ++FIdents;
    execution.NumeroQCM = FQCM;
    execution.NombreQuestionsSoumises = ASoumises;
    execution.ModeQuestionnaire = AMode;
    execution.RessentiRepondant = true;
    return TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&execution);
  }
  // ADuree is in days, so 10 minutes is written 10 / 1440.0. With an empty AReponses the answers
  // field keeps what NouvelArticle gave it.
  void Repondant(uint32_t AExecution, uint32_t AEleve, const std::string& AReponses,
                 int32_t ARessenti, TDateTime ADuree = 0) {
    TypeRelationExecutionQCMRepondant relation =
        TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).NouvelArticle();
    relation.Ident = 100 + ++FIdents;
    relation.NumeroExecutionQCM = AExecution;
    relation.NumeroRepondant = AEleve;
    relation.DTDemarrage = 46000;
    relation.DTArret = 46000 + ADuree;
    relation.RessentiRepondant = ARessenti;
    if (!AReponses.empty()) relation.Reponses = Champ(AReponses);
    TableDeBase<TXiRelationExecutionQCMRepondant>(*FBase).TCustomXi::Creer(&relation);
  }
  // The same index serves as presented position and as position in the file, so questions are
  // answered in file order here. The text goes into the XML unescaped and must hold no markup
  // characters.
  static std::string Reponse(int32_t AIndice, const std::string& ATexte) {
    return "<question idpresente=\"" + std::to_string(AIndice) + "\" idfichier=\"" +
           std::to_string(AIndice) + "\" etat=\"1\"><reponse>" + ATexte + "</reponse></question>";
  }
  // The results of the runs for the pupils given, run by run.
  TAffichageResultatsQCM Table(std::map<uint32_t, std::vector<uint32_t>> AEleves) {
    // The map is captured by copy because the table calls the function after Table has returned. A
    // captured copy is const in the lambda, hence find rather than the index operator; a run
    // missing from the map has no pupils.
    return TAffichageResultatsQCM(
        *FBase, false, [AEleves](uint32_t AExecution) -> std::vector<uint32_t> {
          const auto trouve = AEleves.find(AExecution);
          return trouve == AEleves.end() ? std::vector<uint32_t>{} : trouve->second;
        });
  }
  // The quiz or run named by its Ident, as the lists name it.
  boost::json::object Appel(uint32_t ANumero, int AGenre) {
    // Requests name an element by its Ident, while the tests hold row numbers, so the number is
    // converted first. Any genre other than KGenreHttpExecutionQCM is looked up among the quizzes.
    const uint32_t ident = AGenre == KGenreHttpExecutionQCM
                               ? TableDeBase<TXiExecutionQCM>(*FBase).IdentDeNumero(ANumero)
                               : TableDeBase<TXiQCM>(*FBase).IdentDeNumero(ANumero);
    auto session = FRegistre.SessionWeb(Espace_Professeur, 5, {});
    const auto appel = FRegistre.AppelWeb(
        *session, "ResultatsQCM",
        TRegistreWebEssai::SigneeWeb(TypeGenreOngletInternet::Onglet_Accueil,
                                     {{"element", {{"N", std::to_string(ident)}, {"G", AGenre}}}}));
    // A refused selection is not an error here: it comes back as a "message" in the data, which
    // the tests read. A real error is reported with the whole response.
    EXPECT_FALSE(appel.Erreur()) << boost::json::serialize(appel.Reponse);
    return appel.Donnees();
  }

  // Declaration order matters: FPersonnes and FRegistre are built from FBase, and FRegistre from
  // FHorloge too, so they must come after them and are destroyed before them.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TPersonnesWebEssai FPersonnes{*FBase};
  THorlogeWebEssai FHorloge;
  TRegistreWebEssai FRegistre{*FBase, FHorloge};
  uint32_t FQCM = 0;
  // Shared by quizzes, runs and respondents: each Ident is 100 plus the next value, so no two rows
  // made here carry the same one.
  uint32_t FIdents = 0;
};

TEST_F(ResultatsQCMTest, SelectionsThatCannotBeShownTogetherAnswerTheirMessage) {
  // The quiz has no run yet, so the request has nothing to show.
  EXPECT_EQ(Appel(FQCM, 55).at("message"), "Il n'y a aucun résultat à afficher");
  const uint32_t premiere = Execution(2);
  // Next to a run that submits both questions, this one submits a single question out of two.
  // Asking for the quiz as a whole now gets the message about points.
  Execution(1);
  EXPECT_EQ(Appel(FQCM, 55).at("message"),
            "Cette option n'est disponible que quand toutes les questions ont le même nombre de "
            "points");
  std::string message;
  // No pupils are given: the selection is judged on the runs and their quizzes, and a run without
  // pupils can still be accepted.
  const TAffichageResultatsQCM table = Table({});
  const uint32_t sansNote = Execution(2, MQZ_NoteSans);
  EXPECT_FALSE(table.VerifierSelection({premiere, sansNote}, message));
  EXPECT_EQ(message, "Les exécutions doivent avoir le même type de notation");
  EXPECT_TRUE(table.VerifierSelection({premiere}, message));
  const uint32_t vide = Questionnaire(0);
  // Copying the first run keeps its grading mode and its submitted count, so the Ident and the
  // quiz are the two differences and the grading type cannot be the reason for the refusal.
  TypeExecutionQCM autre = TableDeBase<TXiExecutionQCM>(*FBase).Donnees(premiere);
  autre.Ident = 100 + ++FIdents;
  autre.NumeroQCM = vide;
  const uint32_t deVide = TableDeBase<TXiExecutionQCM>(*FBase).TCustomXi::Creer(&autre);
  // For a mixed selection the message about a single exercise wins over the one about nothing to
  // show, which the same run gets when it is selected alone below.
  EXPECT_FALSE(table.VerifierSelection({premiere, deVide}, message));
  EXPECT_EQ(message, "Sélectionnez un seul exercice pour afficher ses informations");
  // The run still claims 2 submitted questions; it is the quiz's total of 0 that leaves nothing to
  // show.
  EXPECT_FALSE(table.VerifierSelection({deVide}, message));
  EXPECT_EQ(message, "Il n'y a aucun résultat à afficher");
}

TEST_F(ResultatsQCMTest, EachPupilsAnswersScoreTimeAndTheSetsFeeling) {
  const uint32_t execution = Execution(2);
  // 1 day 2 h 5 min 59 s.
  Repondant(execution, 1, "<reponses>" + Reponse(0, "Etna") + Reponse(1, "Fuji") + "</reponses>", 2,
            1 + (2 * 3600 + 5 * 60 + 59) / 86400.0);
  Repondant(execution, 2, "<reponses>" + Reponse(0, "Etna") + Reponse(1, "Vésuve") + "</reponses>",
            0, 10 / 1440.0);
  Repondant(execution, 3, "<reponses>" + Reponse(0, "Pelée") + "</reponses>", 5, 20 / 1440.0);
  // Pupil 4 is concerned by the run but has no respondent row, which makes him the one who never
  // started.
  TAffichageResultatsQCM table = Table({{execution, {1, 2, 3, 4}}});
  table.Remplir({execution});
  ASSERT_EQ(table.Lignes().size(), 4u);
  const TypeLigneResultat& premier = table.Lignes()[0];
  // One day is 1440 minutes and 2 h 5 min is 125, which makes 1565; the 59 seconds are dropped,
  // not rounded up.
  EXPECT_EQ(premier.DureeDeReponseMinutes, 1565);
  EXPECT_DOUBLE_EQ(premier.NoteQCM.ToDouble(), 2);
  EXPECT_EQ(premier.InfosReponseParQuestion.at(0).Qualificatif, qrBonne);
  EXPECT_EQ(premier.InfosReponseParQuestion.at(1).Qualificatif, qrFausse);
  EXPECT_DOUBLE_EQ(table.Lignes()[1].NoteQCM.ToDouble(), 4);
  // A pupil concerned who never started: no score, no time, no answer.
  const TypeLigneResultat& absent = table.Lignes()[3];
  // A numerator of -1 marks the lack of a score and keeps it apart from a real score of 0, such as
  // that of the third pupil.
  EXPECT_EQ(absent.NoteQCM.Numerateur, -1);
  EXPECT_EQ(absent.DureeDeReponseMinutes, 0);
  EXPECT_TRUE(absent.InfosReponseParQuestion.empty());
  // Without the stars option the feelings 2, 0 and 5 count the positive ones.
  EXPECT_EQ(table.Ressenti(), 2);
  // The count includes the pupil who never started, unlike the average on the next line.
  EXPECT_EQ(table.NombreEleves(), 4);
  // The scores 2, 4 and 0 are averaged over the three pupils who have one: 6 / 3 = 2. Counting the
  // absent pupil as 0 would give 1.5.
  EXPECT_DOUBLE_EQ(table.MoyenneNote(), 2);
  ASSERT_EQ(table.TotauxParQuestion().size(), 2u);
  // Etna was given twice and Pelée once at the first question. At the second, Vésuve was given
  // once, and the third pupil left it unanswered.
  EXPECT_EQ(table.TotauxParQuestion()[0][qrBonne], 2);
  EXPECT_EQ(table.TotauxParQuestion()[0][qrFausse], 1);
  EXPECT_EQ(table.TotauxParQuestion()[1][qrBonne], 1);
  EXPECT_EQ(table.PointsParQuestion(), (std::vector<uint16_t>{2, 2}));
}

// Four pupils of one run: ZOE right at the first question and wrong at the second (2 points,
// 30 min, feeling 1), ADAM right at both (4 points, 10 min, feeling 5), MARC wrong at the first
// only (0 point, 20 min, feeling 3), DAVID never started. Each mode orders a fresh table.
TEST_F(ResultatsQCMTest, EachSortModeOrdersTheRowsAndNumbersThem) {
  const uint32_t zoe = FPersonnes.Eleve("ZOE");
  const uint32_t adam = FPersonnes.Eleve("ADAM");
  const uint32_t marc = FPersonnes.Eleve("MARC");
  const uint32_t david = FPersonnes.Eleve("DAVID");
  const uint32_t execution = Execution(2);
  Repondant(execution, zoe, "<reponses>" + Reponse(0, "Etna") + Reponse(1, "Fuji") + "</reponses>",
            1, 30 / 1440.0);
  Repondant(execution, adam,
            "<reponses>" + Reponse(0, "Etna") + Reponse(1, "Vésuve") + "</reponses>", 5,
            10 / 1440.0);
  Repondant(execution, marc, "<reponses>" + Reponse(0, "Pelée") + "</reponses>", 3, 20 / 1440.0);
  const std::map<uint32_t, std::string> noms{
      {zoe, "ZOE"}, {adam, "ADAM"}, {marc, "MARC"}, {david, "DAVID"}};
  struct Cas {
    int32_t Mode;
    int32_t Question;
    std::vector<std::string> Attendu;
  };
  // Mode 3 follows the scores 4, 2, 0 and none, downwards. Mode 4 follows the minutes upwards, so
  // DAVID's 0 comes before 10, 20 and 30. Mode 5 follows the feelings 5, 3, 1 downwards, with
  // DAVID last for want of one.
  const Cas cas[] = {
      {0, 0, {"ADAM", "DAVID", "MARC", "ZOE"}},
      // No answer to the second question counts -1: MARC and DAVID keep their order.
      {2, 1, {"ADAM", "ZOE", "DAVID", "MARC"}},
      // A wrong answer counts its 0 points, above no answer.
      {2, 0, {"ADAM", "ZOE", "MARC", "DAVID"}},
      {3, 0, {"ADAM", "ZOE", "MARC", "DAVID"}},
      {4, 0, {"DAVID", "ADAM", "MARC", "ZOE"}},
      {5, 0, {"ADAM", "MARC", "ZOE", "DAVID"}},
      // Not a mode: the order of the fill stays.
      {6, 0, {"ADAM", "DAVID", "MARC", "ZOE"}},
  };
  for (const Cas& c : cas) {
    // The pupils are given in an order that matches none of the expected ones, so a table that
    // kept it would fail each case.
    TAffichageResultatsQCM table = Table({{execution, {zoe, adam, marc, david}}});
    table.Remplir({execution});
    table.Trier(c.Mode, c.Question);
    std::vector<std::string> ordre;
    for (const TypeLigneResultat& ligne : table.Lignes()) {
      // The size of ordre before the push is the row's position, so ChampTri must run 0, 1, 2, 3
      // after the sort.
      EXPECT_EQ(ligne.ChampTri, static_cast<int32_t>(ordre.size())) << c.Mode;
      ordre.push_back(noms.at(ligne.NumeroEleve));
    }
    EXPECT_EQ(ordre, c.Attendu) << "mode " << c.Mode << " question " << c.Question;
    // A value that is not a mode reads back as mode 0.
    EXPECT_EQ(table.ModeTri(), c.Mode == 6 ? 0 : c.Mode);
  }
}

TEST_F(ResultatsQCMTest, MinutesDropTheSecondsAndFractionsAddExactly) {
  EXPECT_EQ(DureeEnMinutesQCM(46000, 46000 + 1 + (2 * 3600 + 5 * 60 + 59) / 86400.0), 1565);
  EXPECT_EQ(DureeEnMinutesQCM(46000, 46000 + 59 / 86400.0), 0);
  // An end before the start gives 0, not a negative duration.
  EXPECT_EQ(DureeEnMinutesQCM(46000, 45999), 0);
  // The denominator comes first in these pairs: 2/3 + 1/4 = 8/12 + 3/12 = 11/12, with no rounding
  // on the way.
  const TFraction somme = SommeFractionsExacte({{3, 2}, {4, 1}});
  EXPECT_EQ(somme.Numerateur, 2 * 4 + 1 * 3);
  EXPECT_EQ(somme.Denominateur, 12u);
}

// A run nobody is concerned by still answers its questions' points and empty totals.
TEST_F(ResultatsQCMTest, TheAnswerListsEachQuestionWithItsPointsAndQualifierTotals) {
  const uint32_t execution = Execution(2);
  const boost::json::object donnees = Appel(execution, KGenreHttpExecutionQCM);
  // A refusal would carry a message instead of the lists, and the lookups below would then throw;
  // stopping here prints the answer.
  ASSERT_FALSE(donnees.contains("message")) << boost::json::serialize(donnees);
  EXPECT_TRUE(donnees.at("listeEleves").as_array().empty());
  const boost::json::array& questions = donnees.at("listeQuestions").as_array();
  ASSERT_EQ(questions.size(), 2u);
  // P counts from 0, so the second question carries 1.
  EXPECT_EQ(questions[1].at("P"), 1);
  EXPECT_EQ(questions[1].at("ptsQuest"), 2);
  ASSERT_EQ(questions[1].at("listeQualif").as_array().size(), 4u);
  EXPECT_EQ(questions[1].at("listeQualif").as_array()[3].at("total"), 0);
  // The average is sent as text with two decimals, and a run without any score answers zero rather
  // than failing on an empty division.
  EXPECT_EQ(donnees.at("MoyenneNoteQCM"), "0.00");
  EXPECT_EQ(donnees.at("AfficherColNoteQCM"), true);
  EXPECT_EQ(donnees.at("AfficherColRessenti"), true);
  EXPECT_EQ(donnees.at("NombreDEleves"), 0);
}

}  // namespace
}  // namespace calvane
