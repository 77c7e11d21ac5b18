/*
 * Checks the runs of quizzes: how answers are evaluated and marked, points, time limits, locking,
 * the pupils a run concerns, and the stored form of the XML documents. A quiz holds a compressed
 * document of solutions, a run points to its quiz and possibly to an assessment or to a lesson
 * book link, and a respondent row holds the compressed answers of one person to one run. An
 * answered question carries the index of its solution, so marking joins the two documents. A
 * second fixture extends the first with classes, pupils and a service, for the queries that must
 * find the pupils behind a run. The clock reads a field that tests set.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

// The kind declared for the folder and the kind stored in the file row must be the same, so both
// take it from here.
constexpr int32_t kGenreFichierQCMRequetes = 15;

TypeXMLCompresse ChampXMLQCM(const std::string& ATexte) {
  TypeXMLCompresse champ;
  // Test documents are written as readable text, then parsed and stored by the same writer that
  // the compression tests at the end check against its reader.
  EcrireDocumentXMLCompresse(champ, TDocumentXml::Charger(ATexte));
  return champ;
}

// A multiple choice of 2 points whose right answers stand at file positions
// 1 and 3 (values 50, 0, 50), a short answer of 2 points, a cloze of 4
// fields worth 4 points, then a description.
const char* const kSolutionsQCMEssai =
    "<solutions>"
    "<question id=\"0\" grade=\"2\" format=\"multichoice\">"
    "<reponse value=\"50\"/><reponse value=\"0\"/><reponse value=\"50\"/></question>"
    "<question id=\"1\" grade=\"2\" format=\"shortanswer\">"
    "<reponse value=\"Le Mont Blanc\"/><reponse value=\"Mont-Blanc\"/></question>"
    "<question id=\"2\" grade=\"4\" format=\"cloze\">"
    "<reponse value=\"un\"/><reponse value=\"deux\"/><reponse value=\"trois\"/>"
    "<reponse value=\"quatre\"/></question>"
    "<question id=\"3\" grade=\"2\" format=\"description\"/>"
    "</solutions>";

class RequetesExecutionQCMTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesExecutionQCMTest() {
    FQCM = QCM(kSolutionsQCMEssai, 4);
    // This run has neither assessment nor link nor time limit. The tests use it as a revision run
    // and as a run that cannot expire.
    FExecution = Execution(FQCM);
    // The clock reads the field when it is called, so a test moves the time by assigning
    // FMaintenant, with no need to install the clock again.
    Q().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesExecutionQCM& Q() { return Requetes<TRequetesExecutionQCM>(); }

  // The number of questions is given apart from the solutions, so a test can make the two
  // disagree, for instance two questions with one solution.
  uint32_t QCM(const std::string& ASolutions, int32_t ANombre, int32_t ASoumises = 0) {
    TypeQCM qcm = Table<TXiQCM>().NouvelArticle();
    // The count of stored quizzes goes into the label, so quizzes created one after the other have
    // different labels.
    qcm.Libelle = "Quiz " + std::to_string(Table<TXiQCM>().NombreArticles());
    qcm.NumeroFichierExterne = FichierQCM();
    qcm.NumeroAuteur = qcm.NumeroProprietaire = Auteur();
    qcm.NombreQuestionsTotal = ANombre;
    qcm.NombreQuestionsSoumises = ASoumises;
    qcm.Solutions = ChampXMLQCM(ASolutions);
    return Table<TXiQCM>().Creer(qcm);
  }
  // The content file and the teacher of every quiz of the fixture.
  uint32_t FichierQCM() {
    // Created at the first call and reused afterwards. The kind is declared before the file row
    // that refers to it.
    if (FFichierQCM != 0) return FFichierQCM;
    auto& fichiers = Table<TXiFichierExterne>();
    fichiers.DeclarerGenre({kGenreFichierQCMRequetes, testing::TempDir(), "QCM"});
    return FFichierQCM =
               fichiers.Creer(TypeFichierExterne{0, kGenreFichierQCMRequetes, "quiz.xml", 0, ""});
  }
  uint32_t Auteur() {
    if (FAuteur != 0) return FAuteur;
    auto& professeurs = Table<TXiProfesseur>();
    TypeProfesseur professeur = professeurs.NouvelArticle();
    // The Ident is set by hand and the row goes through TCustomXi's Creer, which leaves out the
    // checks of the teachers table.
    professeur.Ident = professeurs.NouvelIdent();
    professeur.Nom = "AUTEUR";
    return FAuteur = professeurs.TCustomXi::Creer(&professeur);
  }
  // A 0 leaves out the assessment, the link or the time limit, so a call with the quiz alone gives
  // a run bound to nothing.
  uint32_t Execution(uint32_t AQCM, uint32_t ADevoir = 0, uint32_t ALien = 0,
                     double ADureeMinutes = 0) {
    TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = AQCM;
    execution.NumeroDevoir = ADevoir;
    execution.NumeroRelationCDTElement = ALien;
    execution.DureeMaxQCM = TypeDuree::Minutes(ADureeMinutes);
    return Table<TXiExecutionQCM>().Creer(execution);
  }
  // A new pupil is created for each call, with a counter in the name, so one run can receive
  // several respondents. Empty answers leave the field unwritten, which stands for a respondent
  // without an answers document, not for an empty one.
  uint32_t Repondant(uint32_t AExecution, const std::string& AReponses, TDateTime ADemarrage = 0) {
    TypeRelationExecutionQCMRepondant relation =
        Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    relation.NumeroExecutionQCM = AExecution;
    relation.NumeroRepondant = NouvelEleve("REPONDANT " + std::to_string(++FDernierRepondant));
    relation.DTDemarrage = ADemarrage;
    if (!AReponses.empty()) relation.Reponses = ChampXMLQCM(AReponses);
    return Table<TXiRelationExecutionQCMRepondant>().Creer(relation);
  }
  // One question element of an answers document.
  static std::string Question(int32_t APresente, int32_t AFichier, int32_t AEtat,
                              const std::vector<std::string>& AReponses,
                              const std::vector<std::string>& AItems = {}) {
    // APresente is the position shown to the pupil, AFichier the index of the question in the
    // solutions, and AEtat is 1 once answered. The items give the order in which the proposed
    // answers were shown, as positions in the file counted from 1.
    std::string texte = "<question idpresente=\"" + std::to_string(APresente) + "\" idfichier=\"" +
                        std::to_string(AFichier) + "\" etat=\"" + std::to_string(AEtat) + "\">";
    for (const std::string& item : AItems) texte += "<item>" + item + "</item>";
    for (const std::string& reponse : AReponses) texte += "<reponse>" + reponse + "</reponse>";
    return texte + "</question>";
  }
  static std::string Reponses(const std::string& AQuestions) {
    return "<reponses>" + AQuestions + "</reponses>";
  }
  // Evaluates one question against the quiz's solutions.
  bool Evaluer(const std::string& AQuestion, TypeResultatQuestion& AResultat, TFraction& AFraction,
               uint16_t& ABareme) {
    // The document is kept in a variable because the element passed below belongs to it.
    const TDocumentXml document = TDocumentXml::Charger(AQuestion);
    int32_t fichier = -1;
    return TRequetesExecutionQCM::EvaluerReponse(document.ElementDocument(), Q().SolutionsQCM(FQCM),
                                                 AResultat, fichier, ABareme, AFraction);
  }

  uint32_t FQCM = 0;
  uint32_t FExecution = 0;
  uint32_t FFichierQCM = 0;
  uint32_t FAuteur = 0;
  uint32_t FDernierRepondant = 0;
  TDateTime FMaintenant = EncoderDate(2026, 1, 12);
};

TEST_F(RequetesExecutionQCMTest, EachKindOfQuestionIsEvaluatedByItsRule) {
  struct TCas {
    const char* Nom;
    std::string Question;
    // Attendu is the value returned. It is true for an answered question that has a solution
    // entry, even when it cannot be evaluated, and false when the question is not answered yet or
    // its file index leads to no solution.
    bool Attendu;
    TypeResultatQuestion Resultat;
    int32_t Numerateur;
    uint64_t Denominateur;
  };
  // Shown in the order 3, 1, 2: shown 1 is file 3, shown 2 is file 1.
  const std::vector<std::string> ordre{"3", "1", "2"};
  // Fractions are expected unreduced: the points times the number of right items, over the number
  // of items. Both right answers of two, for 2 points, give 4/2; three cloze fields of four, for 4
  // points, give 12/4. A multiple choice is all or nothing, a cloze can be partial. In the first
  // case shown 1 and 2 lead to file positions 3 and 1, the two worth 50.
  const TCas cas[] = {
      {"both right answers", Question(0, 0, 1, {"1", "2"}, ordre), true, RQ_Juste, 4, 2},
      {"a right and a wrong answer", Question(0, 0, 1, {"1", "3"}, ordre), true, RQ_Faux, 0, 1},
      {"one right answer of two", Question(0, 0, 1, {"2"}, ordre), true, RQ_Faux, 0, 1},
      {"one right answer given twice", Question(0, 0, 1, {"1", "1"}, ordre), true, RQ_Faux, 0, 1},
      {"an answer order that is not a number", Question(0, 0, 1, {"1"}, {"x"}), true, RQ_NonEvalue,
       0, 1},
      {"spaces do not count", Question(1, 1, 1, {"  Le  Mont   Blanc "}), true, RQ_Juste, 2, 1},
      {"the second accepted answer", Question(1, 1, 1, {"Mont-Blanc"}), true, RQ_Juste, 2, 1},
      {"letter case counts", Question(1, 1, 1, {"le mont blanc"}), true, RQ_Faux, 0, 1},
      {"two responses to a short answer", Question(1, 1, 1, {"Mont-Blanc", "x"}), true,
       RQ_NonEvalue, 0, 1},
      {"three cloze fields of four", Question(2, 2, 1, {"un", "deux", "x", "quatre"}), true,
       RQ_Partiel, 12, 4},
      {"every cloze field", Question(2, 2, 1, {"un", "deux", "trois", "quatre"}), true, RQ_Juste,
       16, 4},
      {"no cloze field right", Question(2, 2, 1, {"x", "y"}), true, RQ_Faux, 0, 1},
      {"a description is never evaluated", Question(3, 3, 1, {"texte"}), true, RQ_NonEvalue, 0, 1},
      {"answered without a response", Question(1, 1, 1, {}), true, RQ_NonEvalue, 0, 1},
      {"not answered yet", Question(1, 1, 0, {"Mont-Blanc"}), false, RQ_NonEvalue, 0, 1},
      {"a file index past the solutions", Question(0, 4, 1, {"1"}, ordre), false, RQ_NonEvalue, 0,
       1},
      {"a file index that is not a number",
       "<question idpresente=\"0\" idfichier=\"a\" etat=\"1\"><reponse>1</reponse></question>",
       false, RQ_NonEvalue, 0, 1},
  };
  for (const TCas& un : cas) {
    // The results start with values that would look like success, and no case expects 7/7, so an
    // evaluation that forgets to set them is noticed.
    TypeResultatQuestion resultat = RQ_Juste;
    TFraction fraction{7, 7};
    uint16_t bareme = 0;
    EXPECT_EQ(Evaluer(un.Question, resultat, fraction, bareme), un.Attendu) << un.Nom;
    EXPECT_EQ(resultat, un.Resultat) << un.Nom;
    EXPECT_EQ(fraction.Numerateur, un.Numerateur) << un.Nom;
    EXPECT_EQ(fraction.Denominateur, un.Denominateur) << un.Nom;
  }
}

TEST_F(RequetesExecutionQCMTest, MarkSumsTheFractionsOverTheProductOfTheirDenominators) {
  // 2/1 for a short answer, 3/3 for a choice of three right answers worth
  // 1 point, 4/4 for a cloze of four fields worth 1 point.
  const uint32_t qcm = QCM(
      "<solutions>"
      "<question id=\"0\" grade=\"2\" format=\"shortanswer\"><reponse value=\"oui\"/></question>"
      "<question id=\"1\" grade=\"1\" format=\"multichoice\"><reponse value=\"33\"/>"
      "<reponse value=\"33\"/><reponse value=\"33\"/></question>"
      "<question id=\"2\" grade=\"1\" format=\"cloze\"><reponse value=\"a\"/>"
      "<reponse value=\"b\"/><reponse value=\"c\"/><reponse value=\"d\"/></question>"
      "<question id=\"3\" grade=\"1\" format=\"cloze\"><reponse value=\"a\"/>"
      "<reponse value=\"b\"/><reponse value=\"c\"/></question>"
      "</solutions>",
      4);
  const uint32_t execution = Execution(qcm);
  const uint32_t quatre = Repondant(
      execution,
      Reponses(Question(0, 0, 1, {"oui"}) + Question(1, 1, 1, {"1", "2", "3"}, {"1", "2", "3"}) +
               Question(2, 2, 1, {"a", "b", "c", "d"}) + Question(3, 3, 0, {})));
  // The denominators 1, 3 and 4 multiply to 12, and the sum is (24 + 12 + 12) / 12 = 4 points. The
  // fourth question is not answered and adds nothing. Whole points stand above the low byte of a
  // mark, hence 4 * 256.
  EXPECT_EQ(Q().NoteRepondant(quatre), 4 * 256);
  // Two cloze fields right of three, worth 1 point: 2/3 gives 66 hundredths.
  const uint32_t deuxTiers = Repondant(execution, Reponses(Question(0, 3, 1, {"a", "b", "x"})));
  // The hundredths are in the low byte, so 66 means 0.66 and not 66 points. Two thirds are cut and
  // not rounded up to 67. The question is the fourth of the file, shown first.
  EXPECT_EQ(Q().NoteRepondant(deuxTiers), 66);
  // Answered without any right response: no fraction, mark 0.
  const uint32_t rien = Repondant(execution, Reponses(Question(0, 0, 1, {"non"})));
  EXPECT_EQ(Q().NoteRepondant(rien), 0);
  // No answers document at all.
  EXPECT_EQ(Q().NoteRepondant(Repondant(execution, "")), 0);
  // A respondent row that does not exist gives a value of its own, distinct from the 0 of somebody
  // who earned nothing.
  EXPECT_EQ(Q().NoteRepondant(9999), 0xFFFF);
}

TEST_F(RequetesExecutionQCMTest, MarkStaysExactWhenTheDenominatorsMultiplyPastThirtyTwoBits) {
  // Seven cloze questions of 20 points, all right, with 7, 11, 13, 17, 19,
  // 23 and 29 fields: 140 points, whereas the product of the denominators
  // times the points does not fit a 32-bit numerator.
  const int32_t champs[] = {7, 11, 13, 17, 19, 23, 29};
  std::string solutions = "<solutions>";
  std::string reponses;
  for (int32_t i = 0; i < 7; ++i) {
    solutions += "<question id=\"" + std::to_string(i) + "\" grade=\"20\" format=\"cloze\">";
    // The answers repeat the texts c0, c1 and so on of the solutions, so each field is right and
    // each question gives its full 20 points.
    std::vector<std::string> textes;
    for (int32_t champ = 0; champ < champs[i]; ++champ) {
      solutions += "<reponse value=\"c" + std::to_string(champ) + "\"/>";
      textes.push_back("c" + std::to_string(champ));
    }
    solutions += "</question>";
    reponses += Question(i, i, 1, textes);
  }
  const uint32_t execution = Execution(QCM(solutions + "</solutions>", 7));
  // The seven numbers of fields multiply to 215,656,441, which still fits 32 bits. Times 140
  // points this makes 30,191,901,740, about seven times what 32 bits hold, so the sum needs a
  // wider type to end at exactly 140.
  EXPECT_EQ(Q().NoteRepondant(Repondant(execution, Reponses(reponses))), 140 * 256);
}

TEST_F(RequetesExecutionQCMTest, ResultsAreCountedPerKindOfResult) {
  const uint32_t relation =
      Repondant(FExecution, Reponses(Question(0, 0, 1, {"1", "2"}, {"3", "1", "2"}) +
                                     Question(1, 1, 1, {"faux"}) + Question(2, 2, 1, {"un", "x"}) +
                                     Question(3, 1, 1, {}) + Question(4, 2, 0, {})));
  // Five questions give four counts: the choice is right, the short answer wrong, the cloze
  // partial with one field of four, and the fourth was answered without a response. The fifth is
  // not answered yet and is counted nowhere.
  std::array<int32_t, 4> nombres{};
  ASSERT_TRUE(Q().CompterResultats(relation, nombres));
  EXPECT_EQ(nombres, (std::array<int32_t, 4>{1, 1, 1, 1}));
  // Without an answers document the call fails and also clears the array, which still held the
  // ones of the first call.
  EXPECT_FALSE(Q().CompterResultats(Repondant(FExecution, ""), nombres));
  EXPECT_EQ(nombres, (std::array<int32_t, 4>{0, 0, 0, 0}));
  EXPECT_FALSE(Q().CompterResultats(0, nombres));
}

TEST_F(RequetesExecutionQCMTest, QuestionsAreFoundByTheirPresentedPosition) {
  // The order shown differs from the order of the file: positions 0 to 3 show the file questions
  // 2, 0, 1 and 3. The last position is written twice on purpose, to make it ambiguous.
  const uint32_t relation = Repondant(
      FExecution,
      Reponses(Question(0, 2, 1, {"un", "deux"}) + Question(1, 0, 0, {}, {"2", "3", "1"}) +
               Question(2, 1, 0, {}) + Question(3, 3, 1, {"a"}) + Question(3, 3, 1, {"b"})));
  // Positions 1 and 2 are both unanswered, and the first of them in the order shown is the next
  // one.
  EXPECT_EQ(Q().IndiceProchaineQuestion(relation), 1);
  std::vector<int32_t> permutation;
  int32_t fichier = 0;
  ASSERT_TRUE(Q().TirageQuestion(relation, 1, permutation, fichier));
  EXPECT_EQ(fichier, 0);
  // Items are counted from 1 in the document and from 0 in the result: 2, 3, 1 becomes 1, 2, 0.
  EXPECT_EQ(permutation, (std::vector<int32_t>{1, 2, 0}));
  // No question is shown at position 7. The file index then comes back as -1, so it cannot be
  // mistaken for question 0 found just before.
  EXPECT_FALSE(Q().TirageQuestion(relation, 7, permutation, fichier));
  EXPECT_EQ(fichier, -1);

  std::vector<std::string> reponses;
  ASSERT_TRUE(Q().ReponsesQuestion(relation, 0, reponses));
  EXPECT_EQ(reponses, (std::vector<std::string>{"un", "deux"}));
  // Not answered yet, and presented twice.
  EXPECT_FALSE(Q().ReponsesQuestion(relation, 1, reponses));
  // Two elements claim position 3, and neither is chosen. The list that held two responses from
  // the first call must come back empty.
  EXPECT_FALSE(Q().ReponsesQuestion(relation, 3, reponses));
  EXPECT_TRUE(reponses.empty());

  const uint32_t fini = Repondant(FExecution, Reponses(Question(0, 0, 1, {"1"})));
  // The result -1 has two causes that the caller cannot tell apart: all the questions are
  // answered, or there is no answers document.
  EXPECT_EQ(Q().IndiceProchaineQuestion(fini), -1);
  EXPECT_EQ(Q().IndiceProchaineQuestion(Repondant(FExecution, "")), -1);
}

TEST_F(RequetesExecutionQCMTest, PointsOfAQuizNeedEveryQuestionInTheSummary) {
  EXPECT_EQ(Q().BaremesQCM(FQCM), (std::vector<uint16_t>{2, 2, 4, 2}));
  // The description counts with its 2 points although it is not evaluated: 2 + 2 + 4 + 2 = 10. The
  // total for two questions below adds the first two, 2 + 2.
  EXPECT_EQ(Q().TotalPointsQCM(FQCM), 10);
  EXPECT_EQ(Q().TotalPoints(FQCM, 2), 4);
  EXPECT_FALSE(Q().BaremeUniforme(FQCM));

  const uint32_t uniforme =
      QCM("<solutions><question id=\"0\" grade=\"3\"/><question id=\"1\" grade=\"3\"/>"
          "<question id=\"2\" grade=\"3\"/></solutions>",
          3, 2);
  EXPECT_TRUE(Q().BaremeUniforme(uniforme));
  // The quiz has three questions of 3 points but submits two of them, so a pupil can earn 6 and
  // not 9.
  EXPECT_EQ(Q().TotalPointsSoumis(uniforme), 6);
  TypeExecutionQCM execution = Table<TXiExecutionQCM>().Donnees(Execution(uniforme));
  // The run sets its own number of questions, which comes before the 2 of the quiz: one question
  // of 3 points.
  execution.NombreQuestionsSoumises = 1;
  const uint32_t uneQuestion = Table<TXiExecutionQCM>().Creer(execution);
  EXPECT_EQ(Q().TotalPointsExecution(uneQuestion), 3);
  EXPECT_EQ(Q().TotalPointsExecution(9999), 0);

  // The summary lacks a question of the quiz: no total.
  const uint32_t incomplet = QCM("<solutions><question id=\"0\" grade=\"3\"/></solutions>", 2);
  // The quiz announces two questions and the solutions hold one. The answer is 0, not the 3 points
  // that can be read, so a partial total is not taken for the real one.
  EXPECT_EQ(Q().TotalPointsQCM(incomplet), 0);
  EXPECT_FALSE(Q().BaremeUniforme(incomplet));
  // A grade that is not a number stops the grades and the sum.
  const uint32_t illisible =
      QCM("<solutions><question id=\"0\" grade=\"3\"/><question id=\"1\" grade=\"x\"/>"
          "<question id=\"2\" grade=\"5\"/></solutions>",
          3);
  // The third grade, 5, is readable, but reading stopped at the second one, so it stays at 0 and
  // the total is 3. The vector keeps one entry for each question of the quiz.
  EXPECT_EQ(Q().BaremesQCM(illisible), (std::vector<uint16_t>{3, 0, 0}));
  EXPECT_EQ(Q().TotalPointsQCM(illisible), 3);
  EXPECT_FALSE(Q().BaremeUniforme(illisible));
  // A quiz of no question.
  EXPECT_TRUE(Q().BaremeUniforme(QCM("<solutions/>", 0)));
  EXPECT_FALSE(Q().BaremeUniforme(9999));
}

TEST_F(RequetesExecutionQCMTest, TimeLimitCountsWholeMinutesFromTheStart) {
  const TDateTime debut = EncoderDate(2026, 1, 12);
  const uint32_t trenteMinutes = Execution(FQCM, 0, 0, 30);
  const uint32_t relation = Repondant(trenteMinutes, "", debut);
  // 1801 seconds as a fraction of a day, one second past the limit, is enough to exceed it.
  FMaintenant = debut + (30 * 60 + 1) / 86400.0;
  EXPECT_TRUE(Q().DureeDepassee(relation));
  FMaintenant = debut + 29 / 1440.0;
  EXPECT_FALSE(Q().DureeDepassee(relation));
  // Exactly thirty minutes, which a day's fraction holds only approximately.
  FMaintenant = debut + 30 / 1440.0;
  EXPECT_FALSE(Q().DureeDepassee(relation));
  FMaintenant = debut + 30 * 60 / 86400.0;
  EXPECT_FALSE(Q().DureeDepassee(relation));
  // 45 minutes are exactly 1/32 of a day: reaching the limit is not passing it.
  const uint32_t exacte = Repondant(Execution(FQCM, 0, 0, 45), "", debut);
  FMaintenant = debut + 1.0 / 32;
  EXPECT_FALSE(Q().DureeDepassee(exacte));
  FMaintenant = debut + 1;
  // This run was created without a time limit, so even a whole day after the start it is not over
  // time.
  EXPECT_FALSE(Q().DureeDepassee(Repondant(FExecution, "", debut)));
  EXPECT_FALSE(Q().DureeDepassee(9999));
}

TEST_F(RequetesExecutionQCMTest, ARunIsLockedOnceAnsweredUnlessItIsRevisionMaterial) {
  TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
  uint32_t entree = Table<TXiCahierDeTexte>().Creer(cahier);
  TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
  travail.Date = EncoderDate(2026, 2, 2);
  const uint32_t devoirMaison = Table<TXiTravailAFaire>().Creer(travail);
  // The entry is captured by reference, so links made after entree is assigned again further down
  // go to the new entry.
  auto lien = [&](TypeGenreElementCDT AGenre, uint32_t AElement) {
    TypeRelationCahierDeTexteElement relation =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    relation.NumeroCahierDeTexte = entree;
    relation.GenreElementCDT = AGenre;
    relation.NumeroElementCDT = AElement;
    return Table<TXiRelationCahierDeTexteElement>().Creer(relation);
  };
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Ident = Table<TXiProfesseur>().NouvelIdent();
  professeur.Nom = "P1";
  TypeService service = Table<TXiService>().NouvelArticle();
  service.GenreService = GS_Matiere;
  service.NumeroMatiere = NouvelleMatiere("Maths");
  service.NumeroClasse = NouvelleClasse("3A");
  // The teacher's own logins are not under test: written without its checks.
  service.NumeroProfesseur = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
  devoir.NumeroService = Table<TXiService>().Creer(service);
  devoir.DateDevoir = EncoderDate(2026, 1, 20);
  // From here there is one run for each situation: an assessment, a homework, a lesson content,
  // and a link that does not exist.
  const uint32_t evaluation = Execution(FQCM, Table<TXiDevoir>().Creer(devoir));
  const uint32_t maison = Execution(FQCM, 0, lien(tGECDT_TravailAFaire, devoirMaison));
  const uint32_t lienContenu =
      lien(tGECDT_ContenuDeCours,
           Table<TXiContenuDeCours>().Creer(Table<TXiContenuDeCours>().NouvelArticle()));
  const uint32_t revision = Execution(FQCM, 0, lienContenu);
  // A link that went away after the run was attached to it.
  TypeExecutionQCM sansLien = Table<TXiExecutionQCM>().NouvelArticle();
  sansLien.NumeroQCM = FQCM;
  sansLien.NumeroRelationCDTElement = 9999;
  // Stored through TCustomXi, past the Creer of the runs table, since the row names link 9999,
  // which does not exist.
  const uint32_t orpheline = Table<TXiExecutionQCM>().TCustomXi::Creer(&sansLien);

  // Four runs already exist besides the fixture's own, but nobody has answered yet, so the quiz is
  // still free.
  EXPECT_FALSE(Q().QCMVerrouille(FQCM));
  // The respondents have no answers document: the existence of the row is enough to lock a run.
  for (uint32_t execution : {evaluation, maison, revision, orpheline}) Repondant(execution, "");
  EXPECT_TRUE(Q().ExecutionVerrouillee(evaluation));
  EXPECT_TRUE(Q().ExecutionVerrouillee(maison));
  EXPECT_FALSE(Q().ExecutionVerrouillee(revision));
  // A run whose link has gone is still revision material.
  EXPECT_TRUE(Q().EstDeRevision(orpheline));
  EXPECT_FALSE(Q().ExecutionVerrouillee(orpheline));
  // Nobody answered this run, and it is bound to neither assessment nor homework.
  EXPECT_FALSE(Q().ExecutionVerrouillee(FExecution));
  // One locked run is enough to lock the quiz, even though others of its runs are not locked.
  EXPECT_TRUE(Q().QCMVerrouille(FQCM));
  EXPECT_TRUE(Q().EstTravailAFaire(maison));
  EXPECT_FALSE(Q().EstTravailAFaire(revision));
  EXPECT_FALSE(Q().EstTravailAFaire(evaluation));
  // An assessment has one run at most; runs without one are outside the rule.
  EXPECT_EQ(Table<TXiExecutionQCM>().ExecutionDeDevoir(
                Table<TXiExecutionQCM>().Donnees(evaluation).NumeroDevoir),
            evaluation);
  // The copy names the same assessment as the run it comes from, so it is refused. The copy of
  // FExecution names assessment 0, which any number of runs may share.
  EXPECT_ANY_THROW(Table<TXiExecutionQCM>().Creer(Table<TXiExecutionQCM>().Donnees(evaluation)));
  EXPECT_NE(Table<TXiExecutionQCM>().Creer(Table<TXiExecutionQCM>().Donnees(FExecution)), 0u);
  // The date comes from what the run is attached to: the day of the assessment or the day the
  // homework is due. Revision material has no such day and gives 0, as does a run that does not
  // exist.
  EXPECT_EQ(Q().DateTravailExecution(evaluation), EncoderDate(2026, 1, 20));
  EXPECT_EQ(Q().DateTravailExecution(maison), EncoderDate(2026, 2, 2));
  EXPECT_EQ(Q().DateTravailExecution(revision), 0);
  EXPECT_EQ(Q().DateTravailExecution(9999), 0);

  // The runs of a homework and of a lesson content, through their links.
  uint32_t lienTrouve = 0;
  EXPECT_EQ(Q().ExecutionDeTravailAFaire(devoirMaison, lienTrouve), maison);
  EXPECT_EQ(lienTrouve, Table<TXiExecutionQCM>().Donnees(maison).NumeroRelationCDTElement);
  // The link is an output too and returns to 0, so the one found by the previous call does not
  // remain.
  EXPECT_EQ(Q().ExecutionDeTravailAFaire(9999, lienTrouve), 0u);
  EXPECT_EQ(lienTrouve, 0u);
  // An entry holds a content once: its second run is handed out in another entry.
  entree = Table<TXiCahierDeTexte>().Creer(cahier);
  // The 1 is the number of the lesson content created above, the first of its table. Another entry
  // is needed because the existing one already holds this content.
  const uint32_t autreContenu = Execution(FQCM, 0, lien(tGECDT_ContenuDeCours, 1));
  EXPECT_EQ(Q().ExecutionsDeContenuDeCours(1), (std::vector<uint32_t>{revision, autreContenu}));
  EXPECT_TRUE(Q().ExecutionsDeContenuDeCours(2).empty());
}

// Pupils of 3A all year (Martin, Durand) and of 3B (Petit); a maths service of 3A with an
// assessment whose quiz run is published in January; a weekly course of 3A whose lesson of
// week 5 sets a homework with a quiz run.
class ElevesDesExecutionsQCMTest : public RequetesExecutionQCMTest {
 protected:
  // The constructor of the first fixture has already run, so the quiz exists when Devoir is called
  // on the last line. That call also needs FService, so it has to stay after the creation of the
  // service.
  ElevesDesExecutionsQCMTest() {
    F3A = NouvelleClasse("3A");
    F3B = NouvelleClasse("3B");
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    FPetit = NouvelEleve("PETIT");
    Membre(FMartin, TypeGenreRessource::Classe, F3A);
    Membre(FDurand, TypeGenreRessource::Classe, F3A);
    Membre(FPetit, TypeGenreRessource::Classe, F3B);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = Table<TXiProfesseur>().NouvelIdent();
    professeur.Nom = "DUPONT";
    FDupont = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    TypeService service = Table<TXiService>().NouvelArticle();
    service.Ident = Table<TXiService>().NouvelIdent();
    // The service is stored through TCustomXi's Creer, so its identifier and its parent are set by
    // hand. It is its own parent, as a service that is no share of a group.
    service.IdentServicePere = service.Ident;
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = NouvelleMatiere("MATHS");
    service.NumeroProfesseur = FDupont;
    service.NumeroClasse = F3A;
    FService = Table<TXiService>().TCustomXi::Creer(&service);
    FDevoirJanvier = Devoir(EncoderDate(2026, 1, 10), EncoderDate(2026, 1, 20));
  }

  // An assessment of the service with its quiz run published over the days.
  uint32_t Devoir(TDateTime ADebut, TDateTime AFin) {
    TypeDevoir devoir = Table<TXiDevoir>().NouvelArticle();
    devoir.NumeroService = FService;
    devoir.DateDevoir = ADebut;
    const uint32_t numero = Table<TXiDevoir>().Creer(devoir);
    TypeRelationDevoirService lien = Table<TXiRelationDevoirService>().NouvelArticle();
    lien.NumeroDevoir = numero;
    lien.NumeroService = FService;
    // The assessment is linked to its service here, in the same way as the link table expects for
    // any other service that counts it.
    Table<TXiRelationDevoirService>().Creer(lien);
    TypeExecutionQCM execution = Table<TXiExecutionQCM>().NouvelArticle();
    execution.NumeroQCM = FQCM;
    execution.NumeroDevoir = numero;
    // Hours are fractions of a day: publication opens at 8:00 on the first day and closes at 18:00
    // on the last one.
    execution.DateDebutPublication = ADebut + 8.0 / 24;
    execution.DateFinPublication = AFin + 18.0 / 24;
    // The number returned is that of the run, not of the assessment, and FDevoirJanvier therefore
    // holds a run.
    return Table<TXiExecutionQCM>().Creer(execution);
  }
  // Unlike Repondant, this takes an existing person, with its kind and state, and stores no
  // answers. The number is read together with the kind, since a pupil and a guardian may have the
  // same one.
  uint32_t Repondre(uint32_t AExecution, TypeGenreRepondantQuestionnaire AGenre,
                    uint32_t ARepondant, TypeEtatExecutionQCMPourRepondant AEtat) {
    TypeRelationExecutionQCMRepondant relation =
        Table<TXiRelationExecutionQCMRepondant>().NouvelArticle();
    relation.NumeroExecutionQCM = AExecution;
    relation.GenreRepondant = AGenre;
    relation.NumeroRepondant = ARepondant;
    relation.EtatExecutionQCM = AEtat;
    return Table<TXiRelationExecutionQCMRepondant>().Creer(relation);
  }
  // The quiz run of a homework for everybody, set in the course's lesson of week 5.
  uint32_t ExecutionDeTravail() {
    // The run is reached through a chain, and each row needs the number of the one before: course,
    // lesson book entry, homework, link, run. The class linked to the course is what leads from
    // the homework to the pupils of 3A.
    const uint32_t cours = NouveauCours(essai::kLundiBaseXiMrv, essai::SemainesBaseXiMrv(1, 30));
    Lien(cours, TypeGenreRessource::Classe, F3A);
    Lien(cours, TypeGenreRessource::Professeur, FDupont);
    TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
    cahier.NumeroCours = cours;
    cahier.Domaine.AjouterSemaine(5);
    uint32_t entree = Table<TXiCahierDeTexte>().Creer(cahier);
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    // The homework is due on the Monday of the week after the lesson that sets it.
    travail.Date = essai::LundiBaseXiMrv(6);
    TypeRelationCahierDeTexteElement relation =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    relation.NumeroCahierDeTexte = entree;
    relation.GenreElementCDT = tGECDT_TravailAFaire;
    relation.NumeroElementCDT = Table<TXiTravailAFaire>().Creer(travail);
    return Execution(FQCM, 0, Table<TXiRelationCahierDeTexteElement>().Creer(relation));
  }

  uint32_t F3A = 0;
  uint32_t F3B = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FPetit = 0;
  uint32_t FDupont = 0;
  uint32_t FService = 0;
  uint32_t FDevoirJanvier = 0;
};

TEST_F(ElevesDesExecutionsQCMTest, ARunConcernsThePupilsOfItsAssessmentOrOfItsHomework) {
  using Numeros = std::vector<uint32_t>;
  // The two runs reach their pupils by different routes, one through the service of the assessment
  // and the other through the course of the homework. Both find 3A, and Petit of 3B is in neither
  // list.
  EXPECT_EQ(Q().ElevesConcernes(FDevoirJanvier), (Numeros{FMartin, FDurand}));
  EXPECT_EQ(Q().ElevesConcernes(ExecutionDeTravail()), (Numeros{FMartin, FDurand}));
  // A revision run and a missing run concern nobody.
  EXPECT_TRUE(Q().ElevesConcernes(FExecution).empty());
  EXPECT_TRUE(Q().ElevesConcernes(9999).empty());
  // The service was written without its checks, so the test first makes sure that it is there
  // before it asks for its pupils.
  EXPECT_TRUE(TableDeBase<TXiService>(*FBase).ArticleExiste(FService));
  EXPECT_EQ(Requetes<TRequetesServiceNotation>()
                .ListerElevesDuService(FService, EncoderDate(2026, 1, 1), EncoderDate(2026, 1, 1))
                .Items(),
            (Numeros{FMartin, FDurand}));
  EXPECT_EQ(Requetes<TRequetesServiceNotation>().ListerElevesDuService(9999, 0, 0).Count(), 0);
}

TEST_F(ElevesDesExecutionsQCMTest, RespondentsAreCountedByStateAmongThePupilsConcerned) {
  Repondre(FDevoirJanvier, GRQ_Eleve, FMartin, EQR_Termine);
  Repondre(FDevoirJanvier, GRQ_Eleve, FDurand, EQR_DureeMaxDepassee);
  // Not of the class, but he answered.
  Repondre(FDevoirJanvier, GRQ_Eleve, FPetit, EQR_EnCours);
  // A guardian is not counted.
  TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
  responsable.Ident = Table<TXiResponsable>().NouvelIdent();
  responsable.Nom = "MARTIN";
  // The guardian's own checks are not under test: written without them.
  Repondre(FDevoirJanvier, GRQ_Responsable, Table<TXiResponsable>().TCustomXi::Creer(&responsable),
           EQR_EnCours);
  // The counters start at -1, a value no count can take, so one that is left untouched is noticed.
  int32_t termines = -1, concernes = -1, total = -1, enCours = -1;
  Q().CompterRepondants(FDevoirJanvier, termines, concernes, total, enCours);
  // Running out of time counts as finished: Martin ended by himself, Durand by the limit.
  EXPECT_EQ(termines, 2);
  EXPECT_EQ(concernes, 2);
  // The total is the two pupils concerned plus Petit, who answered without being in the class. He
  // is also the one still in progress; counting the guardian would make that 2.
  EXPECT_EQ(total, 3);
  EXPECT_EQ(enCours, 1);
  Q().CompterRepondants(9999, termines, concernes, total, enCours);
  // A run that does not exist sets the four counters back to 0 and does not leave the 2, 2, 3 and
  // 1 of the call before.
  EXPECT_EQ(termines + concernes + total + enCours, 0);
}

TEST_F(ElevesDesExecutionsQCMTest, APupilsAssessmentRunsAreThoseWhosePublicationMeetsThePeriod) {
  using Numeros = std::vector<uint32_t>;
  // With the run of January this leaves a gap from 20 January at 18:00 to 2 February at 8:00. The
  // period from 21 January to 1 February falls inside it and finds nothing, while one that ends
  // exactly at 8:00 on 2 February already meets the second run, so the bound is included.
  const uint32_t fevrier = Devoir(EncoderDate(2026, 2, 2), EncoderDate(2026, 2, 6));
  const struct {
    const char* Nom;
    uint32_t Eleve;
    TDateTime Debut;
    TDateTime Fin;
    Numeros Attendues;
  } cas[] = {
      {"January", FMartin, EncoderDate(2026, 1, 1), EncoderDate(2026, 1, 31), {FDevoirJanvier}},
      {"both months",
       FDurand,
       EncoderDate(2026, 1, 15),
       EncoderDate(2026, 2, 3),
       {FDevoirJanvier, fevrier}},
      {"ends on the day publication starts",
       FMartin,
       EncoderDate(2026, 1, 25),
       EncoderDate(2026, 2, 2) + 8.0 / 24,
       {fevrier}},
      {"between the two", FMartin, EncoderDate(2026, 1, 21), EncoderDate(2026, 2, 1), {}},
      {"a pupil of another class", FPetit, EncoderDate(2026, 1, 1), EncoderDate(2026, 2, 28), {}},
  };
  for (const auto& un : cas)
    EXPECT_EQ(Q().ExecutionsDevoirsDEleve(un.Eleve, un.Debut, un.Fin), un.Attendues) << un.Nom;
}

TEST(XMLCompresseQCM, KindsAreReadFromTheirXmlNames) {
  struct TCas {
    const char* Type;
    const char* Desc;
    uint8_t Genre;
  };
  // Spaces around the type and a capital letter do not matter, as the padded cloze shows. The
  // description matters for a cloze, which becomes 8 or 9 instead of 7. An empty type reads as a
  // multiple choice, while an unknown one gives 0.
  const TCas cas[] = {
      {"multichoice", "", 1},
      {"truefalse", "", 3},
      {"numerical", "", 4},
      {"shortanswer", "", 5},
      {"matching", "", 6},
      {" Cloze ", "", 7},
      {"cloze", "FIXED", 8},
      {"cloze", "variable", 9},
      {"essay", "", 10},
      {"description", "", 10},
      {"", "", 1},
      {"inconnu", "", 0},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(GenreExerciceDepuisTypeXML(un.Type, un.Desc), un.Genre) << un.Type;
}

TEST(XMLCompresseQCM, DocumentsTravelAsZlibOfTheirUtf16Text) {
  TypeXMLCompresse champ;
  // A field that was never written gives no document, which is how a respondent without answers is
  // recognised.
  EXPECT_FALSE(LireDocumentXMLCompresse(champ));
  // The accented letter is there to check the change of encoding in both directions, which plain
  // letters would test less well.
  EcrireDocumentXMLCompresse(champ, TDocumentXml::Charger("<reponses a=\"é\"/>"));
  ASSERT_FALSE(champ.FBuffer.empty());
  // The zlib header of the default level.
  EXPECT_EQ(champ.FBuffer[0], 0x78);
  EXPECT_EQ(champ.FBuffer[1], 0x9C);
  const std::optional<TDocumentXml> relu = LireDocumentXMLCompresse(champ);
  ASSERT_TRUE(relu);
  EXPECT_EQ(relu->ElementDocument().Attribut("a"), "é");
  // A document without root empties the field; damaged bytes read as none.
  EcrireDocumentXMLCompresse(champ, TDocumentXml());
  EXPECT_TRUE(champ.FBuffer.empty());
  // The two header bytes are the right ones and the rest is no complete stream, so the failure has
  // to be noticed while decompressing and not from the header.
  champ.FBuffer = {0x78, 0x9C, 0x01, 0x02};
  EXPECT_FALSE(LireDocumentXMLCompresse(champ));
}

}  // namespace
}  // namespace calvane
