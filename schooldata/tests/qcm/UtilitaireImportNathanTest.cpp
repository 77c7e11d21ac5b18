/*
 * Small publisher bases are written as XML strings, run through the import, and the resulting
 * tree, questions and counters are compared with expected values. The string helpers nest: an
 * instruction goes into an exercise, the exercise into a base, and the fixture parses that base
 * and imports it under a test folder's path. Document, tree, counters and level live in the
 * fixture and are replaced by the next load, so counter checks concern the latest base loaded.
 * Some tests skip the base and call the styling, instruction or picture path functions directly.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/qcm/ImportQuestionnaire.h"
#include "schooldata/qcm/UtilitaireImportNathan.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A publisher's base holding one subject, one domain, one notion "n1" and the
// exercises given, with the namespaces its files declare.
std::string BaseEditeurEssai(const std::string& AExercices) {
  // The identifiers form a chain the import must follow: notion n1 names domain d1, which names
  // subject m1. An exercise hangs on that chain through its notions attribute, so a test can
  // detach one by naming another notion.
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<bdExoInteract xmlns:exo=\"http://editeur.example/dtd/exo\" "
         "xmlns:voc=\"http://editeur.example/dtd/voc\">"
         "<voc:matieres><voc:matiere id=\"m1\">MATHEMATIQUES</voc:matiere></voc:matieres>"
         "<voc:domaines><voc:domaine id=\"d1\" matieres=\"m1\">Nombres</voc:domaine>"
         "</voc:domaines>"
         "<voc:notions><voc:notion id=\"n1\" domaines=\"d1\"><voc:notionTitre>Fractions"
         "</voc:notionTitre></voc:notion></voc:notions>"
         "<voc:niveauxScol><voc:niveauScol2>6e</voc:niveauScol2></voc:niveauxScol>" +
         AExercices + "</bdExoInteract>";
}

// The default text is the word "Calcule" that opens the statements expected further down; changing
// it breaks those comparisons.
std::string Consigne(const std::string& ATexte = "Calcule") {
  return "<exo:consigne><p>" + ATexte + "</p></exo:consigne>";
}

// AAttributs is pasted right after the notions attribute, so it must begin with a space, as in "
// type=\"qcu\"". The instruction is placed before the body.
std::string Exercice(const std::string& AElement, const std::string& ACorps,
                     const std::string& AAttributs = "") {
  return "<" + AElement + " notions=\"n1\"" + AAttributs + ">" + Consigne() + ACorps + "</" +
         AElement + ">";
}

// Makes one item for each entry of ACorriges, the entry being its raw valCorrige value, so that
// odd values such as "x" or "" can be tried. Item i reads "choix i", counted from 0.
std::string Qcmu(const std::string& AType, const std::vector<std::string>& ACorriges) {
  std::string items;
  for (size_t i = 0; i < ACorriges.size(); ++i)
    items += "<exo:itemQCMU valCorrige=\"" + ACorriges[i] + "\">choix " + std::to_string(i) +
             "</exo:itemQCMU>";
  return Exercice("exo:QCMU", "<exo:listItemQCMU>" + items + "</exo:listItemQCMU>",
                  " type=\"" + AType + "\"");
}

// ALignes is a run of exo:itemTTRS elements, each of which is one line of the statement.
std::string Ttrs(const std::string& ALignes) {
  return Exercice("exo:TTRS", "<exo:listItemTTRS>" + ALignes + "</exo:listItemTTRS>");
}

// Several answers in one call are alternatives for the same hole; two holes need two calls.
std::string Trou(const std::vector<std::string>& AReponses) {
  std::string trou = "<exo:trouSaisie>";
  for (const std::string& reponse : AReponses) trou += "<exo:rep>" + reponse + "</exo:rep>";
  return trou + "</exo:trouSaisie>";
}

// GoogleTest builds a new fixture for each test, so nothing is carried from one test to another,
// but within a test successive loads overwrite the same members.
class UtilitaireImportNathanTest : public ::testing::Test {
 protected:
  // The first exercise of the base, read as the import reads it.
  struct TLecture {
    // Stays false when the notion is missing or received no question, which is how a rejected
    // exercise shows; FQuestion is then a default one and must not be examined.
    bool FAccepte = false;
    TQuestion FQuestion;
  };
  // Imports a base holding just this exercise and takes the first question filed under n1. The
  // question is copied out of the tree, so it stays usable after a later load replaces that tree.
  TLecture LireQuestion(const std::string& AExercice) {
    Charger(BaseEditeurEssai(AExercice));
    const auto notion = FArbre->RecurseGroupementById("n1", TGroupementsNathan::gnNotion);
    TLecture lecture;
    if (notion && !notion->Questions.empty()) {
      lecture.FAccepte = true;
      lecture.FQuestion = notion->Questions.front();
    }
    return lecture;
  }
  // Must return void, because ASSERT_TRUE leaves the function with a plain return when it fails.
  void Charger(const std::string& ABase) {
    FDocument = ChargerDocumentImport(ABase);
    ASSERT_TRUE(FDocument);
    // No base.xml is written to disk: the content comes from the parsed document, and the path
    // serves to give the folder from which picture sources are resolved.
    FArbre = TUtilitaireImportNathan::ImportNathanTree(*FDocument, (FDossier / "base.xml").string(),
                                                       FCompteurs, FNiveau);
  }
  // Parses a lone fragment for the functions that work on one element, and gives its root, or an
  // empty node when the text does not parse. It overwrites FDocument, so a base loaded earlier in
  // the same test loses its document.
  TNoeudXml Element(const std::string& ATexte) {
    FDocument = ChargerDocumentImport(ATexte);
    return FDocument ? FDocument->ElementDocument() : TNoeudXml();
  }

  // The test's name is part of the path so that two tests never share a folder. Nothing is created
  // here; the tests that need real files create the folder and remove it.
  const fs::path FDossier =
      fs::path(testing::TempDir()) /
      ("nathan_essai_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::optional<TDocumentXml> FDocument;
  std::unique_ptr<TGroupementsNathan> FArbre;
  TypeCompteursImportQCM FCompteurs;
  std::string FNiveau;
};

TEST_F(UtilitaireImportNathanTest, TheTreeHoldsSubjectsDomainsAndNotions) {
  Charger(BaseEditeurEssai(Qcmu("qcu", {"1", "0"})));
  EXPECT_EQ(FNiveau, "6e");
  ASSERT_EQ(FArbre->Count(), 1u);
  const TGroupementNathan& matiere = (*FArbre)[0];
  EXPECT_EQ(matiere.Desc, "MATHEMATIQUES");
  ASSERT_EQ(matiere.Childs.Count(), 1u);
  // Addresses are compared, not contents: the parent link must point at the very node held by the
  // tree.
  EXPECT_EQ(matiere.Childs[0].Parent, &matiere);
  ASSERT_EQ(matiere.Childs[0].Childs.Count(), 1u);
  const TGroupementNathan& notion = matiere.Childs[0].Childs[0];
  EXPECT_EQ(notion.Desc, "Fractions");
  EXPECT_EQ(notion.TypeGpt, TGroupementsNathan::gnNotion);
  ASSERT_EQ(notion.Questions.size(), 1u);
  // The question's name joins the domain and the notion, "Nombres" and "Fractions", and leaves the
  // subject out.
  EXPECT_EQ(notion.Questions[0].FNameID, "Nombres - Fractions");
  EXPECT_EQ(notion.Questions[0].GetEnonceHTML(), "Calcule");
  // A type of grouping is only looked for at its own level.
  EXPECT_EQ(FArbre->RecurseGroupementById("n1", TGroupementsNathan::gnDomaine), nullptr);
  EXPECT_EQ(FArbre->RecurseGroupementById("d1", TGroupementsNathan::gnDomaine), &matiere.Childs[0]);
}

// An empty identifier or an empty description gives nullptr and adds nothing. Adding "a" again
// returns the existing node even with another description and another type, and leaves that node
// as it was, so the count ends at 1 after four calls.
TEST_F(UtilitaireImportNathanTest, AddGptKeepsTheFirstOfAnIdentifier) {
  TGroupementsNathan liste;
  EXPECT_EQ(liste.AddGpt("", "x", nullptr, TGroupementsNathan::gnMatiere), nullptr);
  EXPECT_EQ(liste.AddGpt("a", "", nullptr, TGroupementsNathan::gnMatiere), nullptr);
  TGroupementNathan* premier = liste.AddGpt("a", "A", nullptr, TGroupementsNathan::gnMatiere);
  EXPECT_EQ(liste.AddGpt("a", "B", nullptr, TGroupementsNathan::gnDomaine), premier);
  EXPECT_EQ(premier->Desc, "A");
  EXPECT_EQ(liste.Count(), 1u);
}

TEST_F(UtilitaireImportNathanTest, ChoiceExercisesShareTheRightFraction) {
  // One right item out of three takes the whole 100. The value "x" does not count as right, since
  // the fraction would then be shared, yet its item is kept as a choice.
  const TLecture unique = LireQuestion(Qcmu("qcu", {"1", "0", "x"}));
  ASSERT_TRUE(unique.FAccepte);
  EXPECT_EQ(unique.FQuestion.FType, GEQ_SingleChoice);
  ASSERT_EQ(unique.FQuestion.Elements().size(), 3u);
  EXPECT_EQ(unique.FQuestion.Elements()[0].FFraction, 100);
  EXPECT_EQ(unique.FQuestion.Elements()[1].FFraction, 0);
  EXPECT_EQ(unique.FQuestion.Elements()[0].FAnswer, "choix 0");
  // Counted under the kind the exercise's element names.
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_MultiChoice], 1);

  // With three right items the share is 100 / 3 in whole numbers, hence 33 each and a total of 99:
  // the remainder is not handed to any item.
  const TLecture trois = LireQuestion(Qcmu("qcm", {"1", "1", "1"}));
  ASSERT_TRUE(trois.FAccepte);
  EXPECT_EQ(trois.FQuestion.FType, GEQ_MultiChoice);
  for (const TElementQuestion& element : trois.FQuestion.Elements())
    EXPECT_EQ(element.FFraction, 33);

  // Three reasons to reject: a type that is neither "qcu" nor "qcm", items none of which is right,
  // and an item whose valCorrige is empty.
  EXPECT_FALSE(LireQuestion(Qcmu("autre", {"1"})).FAccepte);
  EXPECT_FALSE(LireQuestion(Qcmu("qcu", {"0", "0"})).FAccepte);
  EXPECT_FALSE(LireQuestion(Qcmu("qcu", {""})).FAccepte);
}

// With a single hole the exercise becomes a short answer, and the accepted answers share 100, here
// 50 each. "Chat" and "chat" stay two answers, so the comparison respects case. No underscores are
// drawn at the end of a line, but the space before the hole remains.
TEST_F(UtilitaireImportNathanTest, AHoleEndingItsLineLeavesNoBlank) {
  const TLecture lecture =
      LireQuestion(Ttrs("<exo:itemTTRS>Le mot " + Trou({"Chat", "chat"}) + "</exo:itemTTRS>"));
  ASSERT_TRUE(lecture.FAccepte);
  EXPECT_EQ(lecture.FQuestion.FType, GEQ_ShortAnswer);
  ASSERT_EQ(lecture.FQuestion.Elements().size(), 2u);
  EXPECT_EQ(lecture.FQuestion.Elements()[0].FFraction, 50);
  EXPECT_TRUE(lecture.FQuestion.Elements()[1].FBonneReponse);
  EXPECT_EQ(lecture.FQuestion.GetEnonceHTML(), "<div>Calcule<br /><br />Le mot </div>");
}

// The length is 1.5 times the longest answer, with halves going to the even neighbour: 3 letters
// give 4.5 and so 4, 5 give 7.5 and so 8, 6 give exactly 9, 7 give 10.5 and so 10. Rounding halves
// up would give 5 and 11 for the first and last cases.
TEST_F(UtilitaireImportNathanTest, TheBlankIsHalfAgainTheLongestAnswerRoundedToEven) {
  struct TCas {
    std::string FReponse;
    size_t FBlanc;
  };
  const TCas cas[] = {{"abc", 4}, {"abcde", 8}, {"abcdef", 9}, {"abcdefg", 10}};
  for (const TCas& un : cas) {
    // The short "x" comes first so that a width taken from the first answer would fail. The source
    // has no spaces around the hole, so those around the underscores are added by the import, and
    // the second item becomes a second line after a break.
    const TLecture lecture = LireQuestion(Ttrs("<exo:itemTTRS>A" + Trou({"x", un.FReponse}) +
                                               "B</exo:itemTTRS><exo:itemTTRS>C</exo:itemTTRS>"));
    ASSERT_TRUE(lecture.FAccepte) << un.FReponse;
    EXPECT_EQ(lecture.FQuestion.GetEnonceHTML(),
              "<div>Calcule<br /><br />A " + std::string(un.FBlanc, '_') + " B<br />C</div>")
        << un.FReponse;
  }
  // One answer made of blanks rejects the whole exercise, although the other answer of the hole is
  // usable.
  EXPECT_FALSE(
      LireQuestion(Ttrs("<exo:itemTTRS>A" + Trou({"x", " "}) + "</exo:itemTTRS>")).FAccepte);
}

// From two holes on, the answers are written into the statement as fields and the question has no
// elements. The repeated "un" collapses to one answer, and a space is put between the two adjacent
// fields.
TEST_F(UtilitaireImportNathanTest, TwoHolesMakeACloze) {
  const TLecture lecture = LireQuestion(
      Ttrs("<exo:itemTTRS>A" + Trou({"un", "un"}) + Trou({"deux"}) + " fin</exo:itemTTRS>"));
  ASSERT_TRUE(lecture.FAccepte);
  EXPECT_EQ(lecture.FQuestion.FType, GEQ_ClozeField);
  EXPECT_TRUE(lecture.FQuestion.Elements().empty());
  EXPECT_EQ(lecture.FQuestion.GetEnonceHTML(),
            "<div>Calcule<br /><br />A{:SHORTANSWER:%100%un#} {:SHORTANSWER:%100%deux#} fin</div>");
  // A hole of such an exercise may have just one distinct answer: "un" and "one" together reject
  // it.
  EXPECT_FALSE(LireQuestion(Ttrs("<exo:itemTTRS>A" + Trou({"un", "one"}) + Trou({"deux"}) +
                                 "</exo:itemTTRS>"))
                   .FAccepte);
  // Two bases were loaded in this test, yet one exercise is found and one ignored: each import
  // starts its counters afresh.
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 1);
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 1);
}

// The first list holds the left items, the second the right ones, found by id. "r2 r1" gives Paris
// two pairs in the order written there, Capitale then France, not in the order of the right list.
// Lyon's reference matches no id and yields no pair, without costing the exercise the others.
TEST_F(UtilitaireImportNathanTest, MatchingPairsNameTheirRightItems) {
  const TLecture lecture = LireQuestion(
      Exercice("exo:REL",
               "<exo:listItemREL><exo:itemREL valsCorrige=\"r2 r1\">Paris</exo:itemREL>"
               "<exo:itemREL valsCorrige=\"&quot;]\">Lyon</exo:itemREL></exo:listItemREL>"
               "<exo:listItemREL><exo:itemREL id=\"r1\">France</exo:itemREL>"
               "<exo:itemREL id=\"r2\">Capitale</exo:itemREL></exo:listItemREL>"));
  ASSERT_TRUE(lecture.FAccepte);
  EXPECT_EQ(lecture.FQuestion.FType, GEQ_Matching);
  ASSERT_EQ(lecture.FQuestion.Elements().size(), 2u);
  EXPECT_EQ(lecture.FQuestion.Elements()[0].FAnswer, "Paris");
  EXPECT_EQ(lecture.FQuestion.Elements()[0].FAssociation, "Capitale");
  EXPECT_EQ(lecture.FQuestion.Elements()[1].FAssociation, "France");
  EXPECT_FALSE(LireQuestion(Exercice("exo:REL", "<exo:listItemREL/>")).FAccepte);
}

// In each field the right value comes first at 100, then the others at 0 in the order of the list:
// for "d" that is bleu, then rouge, vert, rouge. Two values with the same text but different ids
// are both kept. The hole naming the unknown list X leaves no trace in the statement.
TEST_F(UtilitaireImportNathanTest, HolesWithListsOfValuesBecomeChoiceFields) {
  const std::string listes =
      "<exo:listValPredef id=\"L\"><v id=\"a\">rouge</v><v id=\"b\">vert</v><v id=\"c\">rouge</v>"
      "<v id=\"d\">bleu</v></exo:listValPredef>";
  const TLecture lecture = LireQuestion(Exercice(
      "exo:TTRLGD",
      listes + "<exo:listItemTTRLGD><exo:itemTTRLGD>Le ciel est "
               "<exo:trouValPredef listValPredef=\"L\" valsCorrige=\"d\"/>"
               "<exo:trouValPredef listValPredef=\"L\" valsCorrige=\"b\"/>"
               "<exo:trouValPredef listValPredef=\"X\" valsCorrige=\"b\"/>.</exo:itemTTRLGD>"
               "</exo:listItemTTRLGD>"));
  ASSERT_TRUE(lecture.FAccepte);
  EXPECT_EQ(lecture.FQuestion.FType, GEQ_ClozeVariable);
  EXPECT_EQ(lecture.FQuestion.GetEnonceHTML(),
            "<div>Calcule<br /><br />Le ciel est "
            "{:MULTICHOICE:%100%bleu#~%0%rouge#~%0%vert#~%0%rouge#} "
            "{:MULTICHOICE:%100%vert#~%0%rouge#~%0%rouge#~%0%bleu#}.</div>");
  // A repeated list id, then a repeated value id within one list. Both throw out of the import
  // instead of merely rejecting the exercise, and do so although these exercises contain no hole
  // that uses the list.
  const std::string doubles[] = {
      "<exo:listValPredef id=\"L\"><v id=\"a\">x</v></exo:listValPredef>"
      "<exo:listValPredef id=\"L\"><v id=\"a\">y</v></exo:listValPredef>",
      "<exo:listValPredef id=\"L\"><v id=\"a\">x</v><v id=\"a\">y</v></exo:listValPredef>",
  };
  for (const std::string& enDouble : doubles)
    EXPECT_THROW(LireQuestion(Exercice("exo:TTRLGD", enDouble)), Exception) << enDouble;
  // A value without text, by contrast, rejects the exercise quietly.
  EXPECT_FALSE(LireQuestion(Exercice("exo:TTRLGD",
                                     "<exo:listValPredef id=\"L\"><v id=\"a\"/>"
                                     "</exo:listValPredef>"))
                   .FAccepte);
}

// The nesting order is fixed: strong is innermost, em goes around it, and the colour span goes
// outside strong. An attribute that is present but empty applies no style, and a line break inside
// a span becomes a space.
TEST_F(UtilitaireImportNathanTest, SpansNestTheirStyles) {
  struct TCas {
    std::string FSpan;
    std::string FTexte;
  };
  const TCas cas[] = {
      {"<span b=\"1\" colorRGB=\"FF0000\">x</span>",
       "<span style=\"color: #FF0000;\"><strong>x</strong></span>"},
      {"<span sub=\"1\">x</span>", "<sub>x</sub>"},
      {"<span b=\"1\" i=\"1\">x</span>", "<em><strong>x</strong></em>"},
      {"<span b=\"\">x<br/>y</span>", "x y"},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(TUtilitaireImportNathan::TexteStyle(Element(un.FSpan)), un.FTexte) << un.FSpan;
}

// Paragraphs, breaks and spans directly under the element are kept, other elements dropped. Inside
// a paragraph the text after a span is lost too, hence no " pas pris". The break between the two
// paragraphs gives two line breaks in the result, while the span following a paragraph is joined
// without any.
TEST_F(UtilitaireImportNathanTest, InstructionsKeepParagraphsAndSpans) {
  std::string texte;
  EXPECT_TRUE(TUtilitaireImportNathan::LireConsigne(
      Element("<c><p>Un <span i=\"1\">deux</span> pas pris<b>ni ceci</b></p><br/><p>Trois</p>"
              "<span u=\"1\">quatre</span><autre>non</autre></c>"),
      texte));
  EXPECT_EQ(texte,
            "Un <em>deux</em><br /><br />Trois<span style=\"text-decoration: "
            "underline;\">quatre</span>");
  // With no usable child the result is false, which tells the caller that there is no statement.
  EXPECT_FALSE(TUtilitaireImportNathan::LireConsigne(Element("<c><autre>x</autre></c>"), texte));
}

TEST_F(UtilitaireImportNathanTest, FeedbackFollowsTheAttemptsAllowed) {
  // Two attempts are allowed, so the message for attempt 2 competes with the general error
  // message.
  const std::string messages =
      "<exo:evaluation nbEssaisMax=\"2\"/><exo:msgParcours type=\"succes\">Bravo</exo:msgParcours>"
      "<exo:msgParcours type=\"erreur\">Non</exo:msgParcours>"
      "<exo:msgParcours niemeEssai=\"2\">Encore non</exo:msgParcours>";
  // The right item takes the success message. The wrong one takes "Encore non", the message of the
  // last allowed attempt, in preference to "Non".
  const TLecture lecture =
      LireQuestion(Exercice("exo:QCMU",
                            "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU>"
                            "<exo:itemQCMU valCorrige=\"0\">b</exo:itemQCMU></exo:listItemQCMU>" +
                                messages,
                            " type=\"qcu\""));
  ASSERT_TRUE(lecture.FAccepte);
  EXPECT_EQ(lecture.FQuestion.Elements()[0].FFeedback, "Bravo");
  EXPECT_EQ(lecture.FQuestion.Elements()[1].FFeedback, "Encore non");
  // A multiple choice keeps no feedback.
  const TLecture multiple = LireQuestion(Exercice(
      "exo:QCMU",
      "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>" +
          messages,
      " type=\"qcm\""));
  ASSERT_TRUE(multiple.FAccepte);
  EXPECT_EQ(multiple.FQuestion.Elements()[0].FFeedback, "");
}

// Of the four exercises, the first names an unknown notion, the second is an unknown element, the
// third has an empty instruction, and the last is imported: 4 found, 3 ignored. The first has a
// readable instruction but is still left out of the count by kind.
TEST_F(UtilitaireImportNathanTest, ExercisesThatCannotBePlacedAreCountedIgnored) {
  Charger(BaseEditeurEssai(
      "<exo:QCMU notions=\"inconnue\" type=\"qcu\">" + Consigne() +
      "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>"
      "</exo:QCMU>" +
      Exercice("exo:AUTRE", "") +
      "<exo:QCMU notions=\"n1\" type=\"qcu\"><exo:consigne/></exo:QCMU>" + Qcmu("qcu", {"1"})));
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 4);
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 3);
  // Only the exercises whose statement was read are counted by kind.
  EXPECT_EQ(FCompteurs.RepartitionParType[GEQ_MultiChoice], 1);
}

TEST_F(UtilitaireImportNathanTest, APictureOutsideTheBaseFolderIsMissing) {
  // The folder must exist before the link is made in it. The file a.png is never created, so the
  // first check shows that a path inside the folder is returned without the picture being there.
  fs::create_directories(FDossier / "images");
  EXPECT_EQ(TUtilitaireImportNathan::CheminImage((FDossier / "base.xml").string(), "images/a.png"),
            (FDossier / "images" / "a.png").string());
  // The second source enters the images folder before climbing out, so looking at how a source
  // begins would not be enough.
  const std::string dehors[] = {"../a.png", "images/../../a.png", "/etc/passwd"};
  for (const std::string& source : dehors)
    EXPECT_EQ(TUtilitaireImportNathan::CheminImage((FDossier / "base.xml").string(), source), "")
        << source;
  // The source "lien/passwd" has no ".." and looks local; it is refused because the link is
  // followed before the folder is compared.
  fs::create_directory_symlink("/etc", FDossier / "lien");
  EXPECT_EQ(TUtilitaireImportNathan::CheminImage((FDossier / "base.xml").string(), "lien/passwd"),
            "");
  // Removes the link itself, not what it points to. If the link stayed, creating it again in a
  // later run would throw.
  fs::remove_all(FDossier);

  // A picture that leads out is left out, the exercise kept; no source rejects it.
  const std::string items =
      "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>";
  const TLecture dehorsLue = LireQuestion(
      Exercice("exo:QCMU", "<imgBloc src=\"../../../etc/passwd\"/>" + items, " type=\"qcu\""));
  ASSERT_TRUE(dehorsLue.FAccepte);
  EXPECT_TRUE(dehorsLue.FQuestion.Image().empty());
  EXPECT_FALSE(LireQuestion(Exercice("exo:QCMU", "<imgBloc/>" + items, " type=\"qcu\"")).FAccepte);
}

// A picture that cannot be decoded costs its question the picture alone: the exercise and the
// base's other exercises are read, and the refusal names the picture.
TEST_F(UtilitaireImportNathanTest, AnUndecodablePictureIsRefusedAloneWithItsCause) {
  fs::create_directories(FDossier / "images");
  // The stream is a temporary, closed at the end of the statement, so the file is complete before
  // the import opens it. The file has to exist, otherwise the picture would be missing and not
  // undecodable.
  std::ofstream(FDossier / "images" / "casse.png", std::ios::binary) << "\x89PNG\r\n pas une image";
  const std::string items =
      "<exo:listItemQCMU><exo:itemQCMU valCorrige=\"1\">a</exo:itemQCMU></exo:listItemQCMU>";
  Charger(BaseEditeurEssai(
      Exercice("exo:QCMU", "<imgBloc src=\"images/casse.png\"/>" + items, " type=\"qcu\"") +
      Qcmu("qcu", {"1", "0"})));
  const auto notion = FArbre->RecurseGroupementById("n1", TGroupementsNathan::gnNotion);
  ASSERT_NE(notion, nullptr);
  ASSERT_EQ(notion->Questions.size(), 2u);
  EXPECT_TRUE(notion->Questions[0].Image().empty());
  // A refused picture is not an ignored exercise: it goes into its own list and leaves this
  // counter at 0.
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 0);
  ASSERT_EQ(FCompteurs.ImagesRefusees.size(), 1u);
  // The message quotes the source as the base wrote it, not the full path. Just the beginning is
  // compared, which leaves the wording of the cause in brackets free.
  EXPECT_TRUE(FCompteurs.ImagesRefusees[0].starts_with("Image refusée : images/casse.png ("))
      << FCompteurs.ImagesRefusees[0];
  fs::remove_all(FDossier);
}

// Only the declared address changes; the elements still carry the exo prefix. An import matching
// on prefixes would accept this exercise, so the test pins the match to the namespace address.
TEST_F(UtilitaireImportNathanTest, OnlyTheDeclaredPublisherNamespacesAreRead) {
  std::string base = BaseEditeurEssai(Qcmu("qcu", {"1"}));
  const std::string autre = "http://ailleurs.example/exo";
  base.replace(base.find("http://editeur.example/dtd/exo"),
               std::string("http://editeur.example/dtd/exo").size(), autre);
  Charger(base);
  // The exercise's parts sit in another namespace: its statement is not found.
  EXPECT_EQ(FCompteurs.TotalQuestionsTrouvees, 1);
  EXPECT_EQ(FCompteurs.NombreQuestionsIgnorees, 1);
}

}  // namespace
}  // namespace calvane
