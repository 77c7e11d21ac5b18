/*
 * Checks how quiz questions are written to XML, read back, validated, shuffled, given pictures and
 * turned into tagged text. Small helpers build answers and carry a question through a quiz
 * document in either direction, so most tests compare plain strings or fields and never touch XML
 * nodes. Two tables of cases drive the round trip and the validation rules, one case per kind of
 * question or rule. Shuffling takes its draws from a function passed in, which lets the tests fix
 * the outcome. Writing and shuffling both change the question they are called on, so the order of
 * calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "platform/xml/DocumentXml.h"
#include "schooldata/qcm/Question.h"

namespace calvane {
namespace {

// Sets only text, rightness, comment and association. The share and the rank keep their defaults,
// so a test that needs a share sets FFraction itself.
TElementQuestion ReponseQuestionEssai(std::string ATexte, bool ABonne,
                                      std::string ACommentaire = "",
                                      std::string AAssociation = "") {
  TElementQuestion element;
  element.FAnswer = std::move(ATexte);
  element.FBonneReponse = ABonne;
  element.FFeedback = std::move(ACommentaire);
  element.FAssociation = std::move(AAssociation);
  return element;
}

// The question element as the format writes it, inside a quiz.
std::string QuestionEcriteEssai(TQuestion& AQuestion) {
  // The question is written into an element already attached to an empty quiz, then the whole
  // document is turned to text and its envelope cut off. The parameter is a non-const reference
  // because EcrireXML may alter the answers while it writes.
  TDocumentXml document = TDocumentXml::Charger("<quiz/>");
  TNoeudXml racine = document.ElementDocument();
  TNoeudXml element = racine.CreerElement("question");
  racine.AjouterFils(element);
  AQuestion.EcrireXML(element);
  std::string texte = document.EnTexte();
  // The prolog and the opening quiz tag must match to the byte, since the cut below goes by
  // length. The check is an EXPECT because a fatal assertion cannot be used in a function that
  // returns a value.
  const std::string debut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>";
  EXPECT_TRUE(texte.starts_with(debut));
  return texte.substr(debut.size(), texte.size() - debut.size() - std::string("</quiz>\n").size());
}

// Wraps one question element in a quiz and reads the first child, so AElement has to start with
// the question itself. ARang is the rank given to LireXML, which the round trip expects to find
// again in FRangFichier.
TQuestion QuestionLueEssai(const std::string& AElement, int32_t ARang = 0) {
  const TDocumentXml document = TDocumentXml::Charger("<quiz>" + AElement + "</quiz>");
  TQuestion question;
  question.LireXML(document.ElementDocument().PremierFils(), ARang);
  return question;
}

// The value goes in as it is, so it must not contain the sequence that ends a CDATA section.
std::string CData(const std::string& ANom, const std::string& AValeur) {
  return "<" + ANom + "><text><![CDATA[" + AValeur + "]]></text></" + ANom + ">";
}

// The children every written question starts with, in the order the writer uses. Expected texts
// are compared whole, so a change of order, spacing or attribute in the writer must be made here
// too. The final 0 is the publisher of a question that was given none.
std::string Entete(const std::string& ANom, const std::string& AEnonce, int ANote) {
  return CData("name", ANom) + "<questiontext format=\"plain_text\"><text><![CDATA[" + AEnonce +
         "]]></text></questiontext><defaultgrade>" + std::to_string(ANote) +
         "</defaultgrade><editeur>0</editeur>";
}

// One case serves both directions: the fields above Attendu build the question, and Attendu is at
// once the exact text to be written and the text to be read.
struct TCasQuestionXML {
  // Becomes the suffix of the test name, so it must be unique in the table and hold only ASCII
  // letters and digits.
  const char* Nom;
  TypeGenreExerciceDeQuestionnaire Genre;
  std::vector<TElementQuestion> Reponses;
  std::string Enonce;
  std::string Attendu;
};

// Empty on purpose: it only ties the table of cases to the parameterised test.
class QuestionXMLEnAllerRetour : public testing::TestWithParam<TCasQuestionXML> {};

TEST_P(QuestionXMLEnAllerRetour, EachKindIsWrittenAsTheFormatSaysAndReadBackTheSame) {
  const TCasQuestionXML& cas = GetParam();
  TQuestion question;
  question.FType = cas.Genre;
  question.FNameID = "Q";
  question.SetEnonceHTML(cas.Enonce);
  // Matches the 3 passed to Entete in each case of the table; the two must change together.
  question.SetNote(3);
  for (const TElementQuestion& reponse : cas.Reponses) question.AjouterTagElement(reponse);
  EXPECT_EQ(QuestionEcriteEssai(question), cas.Attendu);

  // Reads the expected text, not the text just written, so a fault in the writer cannot hide one
  // in the reader. Rank 4 differs from the default argument 0, which shows that it is really
  // carried over.
  const TQuestion relue = QuestionLueEssai(cas.Attendu, 4);
  EXPECT_EQ(relue.FType, cas.Genre);
  EXPECT_EQ(relue.FNameID, "Q");
  EXPECT_EQ(relue.GetEnonceHTML(), cas.Enonce);
  EXPECT_EQ(relue.GetNote(), 3);
  EXPECT_EQ(relue.FRangFichier, 4);
  // Fatal, because the loop below indexes both lists with the same counter.
  ASSERT_EQ(relue.FElements.size(), question.FElements.size());
  for (size_t i = 0; i < relue.FElements.size(); ++i) {
    // The comparison is with the question after it was written, including what writing changed in
    // it. FFraction is not compared here; the shares are pinned by the expected text.
    EXPECT_EQ(relue.FElements[i].FAnswer, question.FElements[i].FAnswer) << i;
    EXPECT_EQ(relue.FElements[i].FFeedback, question.FElements[i].FFeedback) << i;
    EXPECT_EQ(relue.FElements[i].FAssociation, question.FElements[i].FAssociation) << i;
    EXPECT_EQ(relue.FElements[i].FBonneReponse, question.FElements[i].FBonneReponse) << i;
    // Answers are numbered from 0 in the order they stand in the file.
    EXPECT_EQ(relue.FElements[i].FRangFichier, static_cast<int32_t>(i));
  }
}

// Only the choice and short answer kinds write feedback; matching writes pairs and a shuffle flag
// instead, and a description writes one empty answer with a zero share. The two choice kinds share
// the type multichoice and are told apart by the single element. The three cloze kinds share the
// type cloze and are told apart by desc: absent, fixed or variable. They list no answers, because
// their fields stay inside the statement. With three right answers the shares add up to 99, as 100
// / 3 is cut to 33.
INSTANTIATE_TEST_SUITE_P(
    Genres, QuestionXMLEnAllerRetour,
    testing::Values(
        TCasQuestionXML{"ChoixUnique",
                        GEQ_SingleChoice,
                        {ReponseQuestionEssai("Paris", true, "Oui"),
                         ReponseQuestionEssai("Lyon", false, "Non")},
                        "Capitale ?",
                        "<question type=\"multichoice\">" + Entete("Q", "Capitale ?", 3) +
                            "<single>true</single><answer fraction=\"100\"><text><![CDATA[Paris]]>"
                            "</text><feedback><text><![CDATA[Oui]]></text></feedback></answer>"
                            "<answer fraction=\"0\"><text><![CDATA[Lyon]]></text><feedback><text>"
                            "<![CDATA[Non]]></text></feedback></answer></question>"},
        // Three right answers share 100 points: 33 each.
        TCasQuestionXML{"ChoixMultiple",
                        GEQ_MultiChoice,
                        {ReponseQuestionEssai("a", true), ReponseQuestionEssai("b", true),
                         ReponseQuestionEssai("c", false), ReponseQuestionEssai("d", true)},
                        "<b>Lettres</b> & co",
                        "<question type=\"multichoice\">" + Entete("Q", "<b>Lettres</b> & co", 3) +
                            "<single>false</single>"
                            "<answer fraction=\"33\"><text><![CDATA[a]]></text><feedback><text>"
                            "<![CDATA[]]></text></feedback></answer>"
                            "<answer fraction=\"33\"><text><![CDATA[b]]></text><feedback><text>"
                            "<![CDATA[]]></text></feedback></answer>"
                            "<answer fraction=\"0\"><text><![CDATA[c]]></text><feedback><text>"
                            "<![CDATA[]]></text></feedback></answer>"
                            "<answer fraction=\"33\"><text><![CDATA[d]]></text><feedback><text>"
                            "<![CDATA[]]></text></feedback></answer></question>"},
        TCasQuestionXML{"ReponseASaisir",
                        GEQ_ShortAnswer,
                        {ReponseQuestionEssai("Etna", true, "Bien")},
                        "Un volcan ?",
                        "<question type=\"shortanswer\">" + Entete("Q", "Un volcan ?", 3) +
                            "<answer fraction=\"100\"><text><![CDATA[Etna]]></text><feedback>"
                            "<text><![CDATA[Bien]]></text></feedback></answer></question>"},
        TCasQuestionXML{"Association",
                        GEQ_Matching,
                        {ReponseQuestionEssai("Chien", false, "", "Aboie"),
                         ReponseQuestionEssai("Chat", false, "", "Miaule")},
                        "Associez",
                        "<question type=\"matching\">" + Entete("Q", "Associez", 3) +
                            "<subquestion><text><![CDATA[Chien]]></text><answer><text><![CDATA["
                            "Aboie]]></text></answer></subquestion><subquestion><text><![CDATA["
                            "Chat]]></text><answer><text><![CDATA[Miaule]]></text></answer>"
                            "</subquestion><shuffleanswers>true</shuffleanswers></question>"},
        TCasQuestionXML{"TexteATrousLibre",
                        GEQ_ClozeField,
                        {},
                        "Le {1:SHORTANSWER:=chat} dort",
                        "<question type=\"cloze\">" +
                            Entete("Q", "Le {1:SHORTANSWER:=chat} dort", 3) + "</question>"},
        TCasQuestionXML{"TexteATrousListeUnique",
                        GEQ_ClozeFixed,
                        {},
                        "{:MULTICHOICE:%100%a#~%0%b#}",
                        "<question type=\"cloze\" desc=\"fixed\">" +
                            Entete("Q", "{:MULTICHOICE:%100%a#~%0%b#}", 3) + "</question>"},
        TCasQuestionXML{"TexteATrousListeVariable",
                        GEQ_ClozeVariable,
                        {},
                        "{:MULTICHOICE:%100%a#~%0%b#}",
                        "<question type=\"cloze\" desc=\"variable\">" +
                            Entete("Q", "{:MULTICHOICE:%100%a#~%0%b#}", 3) + "</question>"},
        TCasQuestionXML{
            "Description",
            GEQ_Essay,
            {ReponseQuestionEssai("", false)},
            "Lisez",
            "<question type=\"description\">" + Entete("Q", "Lisez", 3) +
                "<answer fraction=\"0\"><text><![CDATA[]]></text></answer></question>"}),
    [](const testing::TestParamInfo<TCasQuestionXML>& AInfo) { return AInfo.param.Nom; });

// Writing is not a read-only operation: it normalises the answers in the object as well as in the
// text. Code that uses a question after writing it sees the changed answers.
TEST(QuestionXML, WritingTurnsShortAnswersRightAndEmptiesDescriptions) {
  TQuestion courte;
  courte.FType = GEQ_ShortAnswer;
  courte.AjouterTagElement(ReponseQuestionEssai("Etna", false));
  courte.AjouterTagElement(ReponseQuestionEssai("Vésuve", false));
  // The text is ignored here; only the effect on the answers counts. Both start as wrong and must
  // come out right.
  QuestionEcriteEssai(courte);
  EXPECT_TRUE(courte.FElements[0].FBonneReponse);
  EXPECT_TRUE(courte.FElements[1].FBonneReponse);

  // A description has nothing to answer, so the text, the comment and the right mark put in here
  // must be gone from the object too, not just from the output.
  TQuestion description;
  description.FType = GEQ_Essay;
  description.AjouterTagElement(ReponseQuestionEssai("Texte", true, "Commentaire"));
  EXPECT_NE(QuestionEcriteEssai(description).find("<answer fraction=\"0\"><text><![CDATA[]]>"),
            std::string::npos);
  EXPECT_EQ(description.FElements[0].FAnswer, "");
  EXPECT_EQ(description.FElements[0].FFeedback, "");
  EXPECT_FALSE(description.FElements[0].FBonneReponse);
}

// Some types exist only on input: they are turned into the nearest kind while reading, and the
// original type is not restored on writing.
TEST(QuestionXML, TrueFalseAndNumericalAreReadAsTheKindsTheyBecome) {
  // The type is given with spaces around it and mixed case, and must still be recognised.
  TQuestion vraiFaux = QuestionLueEssai(
      "<question type=\" TrueFalse \"><answer fraction=\"100\"><text>Vrai</text></answer>"
      "<answer fraction=\"0\"><text>Faux</text></answer></question>");
  EXPECT_EQ(vraiFaux.FType, GEQ_SingleChoice);
  ASSERT_EQ(vraiFaux.FElements.size(), 2u);
  EXPECT_EQ(vraiFaux.FElements[0].FAnswer, "Vrai");
  // The closing bracket right after the type shows that no other attribute is written, and that
  // the name comes first even though the source had none.
  EXPECT_NE(QuestionEcriteEssai(vraiFaux).find("type=\"multichoice\"><name>"), std::string::npos);
  EXPECT_NE(QuestionEcriteEssai(vraiFaux).find("<single>true</single>"), std::string::npos);

  // An element without children is enough for the kind to be decided. An unknown type gives
  // GEQ_Inconnu and raises no error.
  EXPECT_EQ(QuestionLueEssai("<question type=\"numerical\"/>").FType, GEQ_ShortAnswer);
  EXPECT_EQ(QuestionLueEssai("<question type=\"essay\"/>").FType, GEQ_Essay);
  EXPECT_EQ(QuestionLueEssai("<question type=\"inconnu\"/>").FType, GEQ_Inconnu);
  // An empty type is a choice question, decided by "single".
  EXPECT_EQ(QuestionLueEssai("<question type=\"\"/>").FType, GEQ_MultiChoice);
  // A leading space before 1 is accepted and the shortened Tr counts as true, while non gives
  // several choices, as does a missing element.
  EXPECT_EQ(QuestionLueEssai("<question type=\"multichoice\"><single> 1</single></question>").FType,
            GEQ_SingleChoice);
  EXPECT_EQ(QuestionLueEssai("<question type=\"multichoice\"><single>Tr</single></question>").FType,
            GEQ_SingleChoice);
  EXPECT_EQ(
      QuestionLueEssai("<question type=\"multichoice\"><single>non</single></question>").FType,
      GEQ_MultiChoice);
  // The desc attribute is also read without regard to case or leading space. An unknown desc falls
  // back to GEQ_ClozeField, unlike an unknown type, which has a value of its own.
  EXPECT_EQ(QuestionLueEssai("<question type=\"cloze\" desc=\" FIXED\"/>").FType, GEQ_ClozeFixed);
  EXPECT_EQ(QuestionLueEssai("<question type=\"cloze\" desc=\"autre\"/>").FType, GEQ_ClozeField);
}

// A grade always ends up as a whole number from 1 to 20, whatever the file holds.
TEST(QuestionXML, PointsAreReadTruncatedAndWithinOneToTwenty) {
  struct TCas {
    const char* Bareme;
    int32_t Attendu;
  };
  // Comma and point both work as decimal signs, and 2.5 is cut to 2, not rounded to 3. Values
  // outside the range go to the nearer limit: 35 gives 20, while 0 and -4 give 1. Text that is no
  // number and a missing element also give 1.
  for (const TCas& cas :
       {TCas{"<defaultgrade>2,5</defaultgrade>", 2}, TCas{"<defaultgrade>2.5</defaultgrade>", 2},
        TCas{"<defaultgrade>0</defaultgrade>", 1}, TCas{"<defaultgrade>35</defaultgrade>", 20},
        TCas{"<defaultgrade> 7 </defaultgrade>", 7}, TCas{"<defaultgrade>-4</defaultgrade>", 1},
        TCas{"<defaultgrade>sept</defaultgrade>", 1}, TCas{"", 1}}) {
    const std::string element =
        std::string("<question type=\"shortanswer\">") + cas.Bareme + "</question>";
    EXPECT_EQ(QuestionLueEssai(element).GetNote(), cas.Attendu) << cas.Bareme;
    // The question is the root here, with no quiz around it, because BaremeQuestionXML takes the
    // question element directly. Both ways of getting the grade must agree.
    const TDocumentXml document = TDocumentXml::Charger(element);
    EXPECT_EQ(BaremeQuestionXML(document.ElementDocument()), cas.Attendu) << cas.Bareme;
  }
}

// Rightness and the stored share are two separate results of the same attribute, and neither can
// be worked out from the other.
TEST(QuestionXML, OnlyAShareAboveZeroMakesARightAnswer) {
  // Other tools write penalties as negative shares and a null share as "0.0".
  const TQuestion question = QuestionLueEssai(
      "<question type=\"multichoice\">"
      "<answer fraction=\"-50\"><text><![CDATA[a]]></text></answer>"
      "<answer fraction=\"0.0\"><text>b</text></answer>"
      "<answer fraction=\"0\"><text>c</text></answer>"
      "<answer fraction=\"\"><text>d</text></answer>"
      "<answer><text>e</text><feedback><text><![CDATA[pourquoi]]></text></feedback></answer>"
      "<answer fraction=\"33.33333\"><text>f</text></answer>"
      "<answer fraction=\"100\"><text>g</text></answer>"
      "<answer fraction=\"abc\"><text>h</text></answer>"
      "</question>");
  ASSERT_EQ(question.FElements.size(), 8u);
  // One entry per answer, a to h. Empty, missing and unreadable shares count as wrong, just like
  // zero and negative ones.
  const bool bonnes[] = {false, false, false, false, false, true, true, false};
  // FFraction holds whole numbers only. Answer f, with 33.33333, is right although its FFraction
  // is 0, and answer a keeps its -50 although it is wrong. Testing FFraction above zero would
  // therefore miss f.
  const int32_t fractions[] = {-50, 0, 0, 0, 0, 0, 100, 0};
  for (size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(question.FElements[i].FBonneReponse, bonnes[i]) << i;
    EXPECT_EQ(question.FElements[i].FFraction, fractions[i]) << i;
  }
  EXPECT_EQ(question.FElements[0].FAnswer, "a");
  // Answer e has no share at all, yet its feedback is still read.
  EXPECT_EQ(question.FElements[4].FFeedback, "pourquoi");
}

TEST(QuestionXML, TheStatementLosesItsLineBreaksAndLeadingBreaks) {
  TQuestion question;
  // Three rules in one value: the two leading breaks go, the CR LF pair inside the word goes and
  // joins Tex and te, and the break at the end and the lone CR stay.
  question.SetEnonceHTML("<br /><br />Tex\r\nte<br />\r");
  EXPECT_EQ(question.GetEnonceHTML(), "Texte<br />\r");
  // Reading from XML drops leading breaks in the same way and leaves the one at the end.
  EXPECT_EQ(QuestionLueEssai("<question type=\"essay\"><questiontext><text><![CDATA[<br /><br />"
                             "A<br />]]></text></questiontext></question>")
                .GetEnonceHTML(),
            "A<br />");
}

// The sequence ]]> ends a CDATA section, so a statement such as this one, with nested indexes
// before a comparison, would be cut short if it were written unchanged.
TEST(QuestionXML, AStatementHoldingTheEndOfASectionComesBackWhole) {
  TQuestion question;
  question.FType = GEQ_Essay;
  question.SetEnonceHTML("if (a[b[0]]>1) {}");
  // The name goes through the same kind of section as the statement and needs the same care.
  question.FNameID = "x]]>y";
  const TQuestion relue = QuestionLueEssai(QuestionEcriteEssai(question));
  EXPECT_EQ(relue.GetEnonceHTML(), "if (a[b[0]]>1) {}");
  EXPECT_EQ(relue.FNameID, "x]]>y");
  // A section followed by other text keeps only itself.
  EXPECT_EQ(QuestionLueEssai("<question type=\"essay\"><name><text><![CDATA[a]]>b<![CDATA[c]]>"
                             "</text></name></question>")
                .FNameID,
            "a");
}

TEST(QuestionXML, APublisherAndAPictureAreKept) {
  // A 1x1 PNG picture.
  const std::string png =
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5Erk"
      "Jggg==";
  // The break after 50 characters is not where the writer puts its own, so the check below shows
  // that breaks in the input are skipped and the output is laid out afresh.
  const TQuestion question = QuestionLueEssai(
      "<question type=\"essay\"><editeur>42</editeur><image_base64><text><![CDATA[" +
      png.substr(0, 50) + "\r\n" + png.substr(50) + "]]></text></image_base64></question>");
  EXPECT_EQ(question.FIdentEditeur, 42u);
  EXPECT_EQ(question.LargeurImage(), 1);
  std::string base64;
  // The same base64 text comes back apart from the line break, so the stored PNG bytes were kept
  // as read and not encoded again.
  ASSERT_TRUE(question.GetPngBytesBase64(base64));
  // Written back with a line break after 76 characters.
  EXPECT_EQ(base64, png.substr(0, 76) + "\r\n" + png.substr(76));
  // Assign has to carry the picture along with the other fields.
  TQuestion copie;
  copie.Assign(question);
  EXPECT_EQ(copie.Image(), question.Image());

  // A publisher that is not a number becomes 0, the value of a question without one.
  EXPECT_EQ(
      QuestionLueEssai("<question type=\"essay\"><editeur>x</editeur></question>").FIdentEditeur,
      0u);
  // The asterisk is outside the base64 alphabet. A damaged picture raises an exception, unlike a
  // bad grade or publisher, which quietly takes a default.
  EXPECT_THROW(QuestionLueEssai("<question type=\"essay\"><image_base64><text>iVBO*</text>"
                                "</image_base64></question>"),
               Exception);
  // Without a picture the method returns false, so callers must look at the result before using
  // the string.
  TQuestion sansImage;
  EXPECT_FALSE(sansImage.GetPngBytesBase64(base64));
}

void Ecrire32Essai(std::string& AOctets, uint32_t AValeur) {
  // Lowest byte first, as BMP files store their numbers: 54 becomes 36 00 00 00 in hexadecimal.
  for (int i = 0; i < 4; ++i) AOctets.push_back(static_cast<char>(AValeur >> (8 * i)));
}

// A 24-bit BMP file of one grey.
std::string FichierBmpEssai(const std::string& ANom, uint32_t ALargeur, uint32_t AHauteur) {
  // Each BMP row is padded to a multiple of 4 bytes. A width of 101 needs 303 bytes and gets 304;
  // a width of 640 needs 1920 and gets no padding.
  const uint32_t ligne = (ALargeur * 3 + 3) & ~3u;
  std::string octets = "BM";
  // The total file size: 14 bytes of file header and 40 of picture header make 54, then come the
  // rows. For 640x480 that is 54 + 1920 * 480 = 921654.
  Ecrire32Essai(octets, 54 + ligne * AHauteur);
  Ecrire32Essai(octets, 0);
  // Where the pixels start, right after both headers.
  Ecrire32Essai(octets, 54);
  // The size of the picture header that begins here.
  Ecrire32Essai(octets, 40);
  Ecrire32Essai(octets, ALargeur);
  Ecrire32Essai(octets, AHauteur);
  // Two 16-bit numbers, 1 plane and 24 bits per pixel. The length 4 must be given, since the
  // string would otherwise stop at the first zero byte.
  octets += std::string("\x01\x00\x18\x00", 4);
  // The last six header fields. Only the second, the size of the pixel data, is filled in; a zero
  // in the first means no compression.
  for (int i = 0; i < 6; ++i) Ecrire32Essai(octets, i == 1 ? ligne * AHauteur : 0);
  // The same byte for all three colours gives grey, and the padding may hold anything.
  octets.append(ligne * AHauteur, '\x80');
  const std::string chemin = testing::TempDir() + ANom;
  // The unnamed stream is closed at the end of this statement, so the file is complete before its
  // path is returned. An existing file of that name is replaced.
  std::ofstream(chemin, std::ios::binary) << octets;
  return chemin;
}

TEST(QuestionImage, APictureIsShrunkToItsLimitsAndWrittenInBase64Lines) {
  struct TCas {
    uint32_t Largeur, Hauteur;
    int32_t LargeurAttendue, HauteurAttendue;
    const char* Message;
  };
  // One factor is used for both sides, so proportions are kept. 640x100 is halved to 320x50
  // because of its width, 100x480 to 50x240 because of its height. For 640x960, halving would
  // still leave a height of 480, so the factor is a quarter, giving 160x240. A picture exactly at
  // the limits is left alone and gives no message.
  const TCas cas[] = {{640, 100, 320, 50,
                       "La taille d'une image ne doit pas dépasser 320x240. L'image a été "
                       "redimensionnée en 320x50"},
                      {100, 480, 50, 240,
                       "La taille d'une image ne doit pas dépasser 320x240. L'image a été "
                       "redimensionnée en 50x240"},
                      {640, 480, 320, 240,
                       "La taille d'une image ne doit pas dépasser 320x240. L'image a été "
                       "redimensionnée en 320x240"},
                      // Too high for its width: the height decides, and the width follows.
                      {640, 960, 160, 240,
                       "La taille d'une image ne doit pas dépasser 320x240. L'image a été "
                       "redimensionnée en 160x240"},
                      {320, 240, 320, 240, ""}};
  for (const TCas& un : cas) {
    TQuestion question;
    question.FType = GEQ_Essay;
    std::string message;
    question.ChargerImage(FichierBmpEssai("question_image.bmp", un.Largeur, un.Hauteur), message);
    EXPECT_EQ(question.LargeurImage(), un.LargeurAttendue);
    EXPECT_EQ(question.HauteurImage(), un.HauteurAttendue);
    EXPECT_EQ(message, un.Message);
    std::string base64;
    ASSERT_TRUE(question.GetPngBytesBase64(base64));
    // Makes sure that a full line of 76 characters, its break and some text after it are there, so
    // the substr below stays in range.
    ASSERT_GT(base64.size(), 78u);
    EXPECT_EQ(base64.substr(76, 2), "\r\n");
    const std::string ecrite = QuestionEcriteEssai(question);
    // The element holds the same base64 text as the getter returns, line breaks included.
    EXPECT_NE(ecrite.find("<image_base64><text><![CDATA[" + base64 + "]]></text></image_base64>"),
              std::string::npos);
    // Reading must give back the very bytes that were written, so loading and saving again does
    // not alter the picture.
    const TQuestion relue = QuestionLueEssai(ecrite);
    EXPECT_EQ(relue.Image(), question.Image());
    EXPECT_EQ(relue.LargeurImage(), un.LargeurAttendue);
  }
  // A path with no file behind it leaves the question without a picture and raises nothing. The
  // message is not checked in this case.
  TQuestion absente;
  std::string message;
  absente.ChargerImage(testing::TempDir() + "pas_de_fichier.bmp", message);
  EXPECT_TRUE(absente.Image().empty());
}

// Message is what the output string must hold after the call, which is empty for each valid case.
struct TCasValidation {
  const char* Nom;
  TypeGenreExerciceDeQuestionnaire Genre;
  std::vector<TElementQuestion> Reponses;
  const char* Enonce;
  bool Valide;
  const char* Message;
};

class ValidationQuestion : public testing::TestWithParam<TCasValidation> {};

TEST_P(ValidationQuestion, TheFirstBrokenRuleGivesItsMessage) {
  const TCasValidation& cas = GetParam();
  TQuestion question;
  question.FType = cas.Genre;
  question.SetEnonceHTML(cas.Enonce);
  for (const TElementQuestion& reponse : cas.Reponses) question.AjouterTagElement(reponse);
  // A value no rule produces, so the test fails if the method leaves the string untouched, even
  // for a valid question.
  std::string message = "avant";
  EXPECT_EQ(question.ValidationQuestion(message), cas.Valide);
  EXPECT_EQ(message, cas.Message);
}

// Each case is built to break one rule, or none. Valid choice questions have an empty statement
// here, so validation does not ask for one. The same single list field is refused for the fixed
// kind, which needs two fields, and accepted for the variable kind. The last two cases return
// false with an empty message, so a caller cannot take an empty message as a sign of success.
INSTANTIATE_TEST_SUITE_P(
    Regles, ValidationQuestion,
    testing::Values(
        TCasValidation{"UnSeulChoix",
                       GEQ_SingleChoice,
                       {ReponseQuestionEssai("a", true)},
                       "",
                       false,
                       "Vous devez faire au moins deux propositions"},
        TCasValidation{"Doublons",
                       GEQ_MultiChoice,
                       {ReponseQuestionEssai("Paris", true), ReponseQuestionEssai("PARIS", false)},
                       "",
                       false,
                       "Des doublons ont été trouvés"},
        // Only the letters a to z are compared without case.
        TCasValidation{"AccentsDistincts",
                       GEQ_SingleChoice,
                       {ReponseQuestionEssai("été", true), ReponseQuestionEssai("ÉTÉ", false)},
                       "",
                       true,
                       ""},
        TCasValidation{"AccentDifferent",
                       GEQ_MultiChoice,
                       {ReponseQuestionEssai("ete", true), ReponseQuestionEssai("été", false)},
                       "",
                       true,
                       ""},
        TCasValidation{"MultipleSansBonne",
                       GEQ_MultiChoice,
                       {ReponseQuestionEssai("a", false), ReponseQuestionEssai("b", false)},
                       "",
                       false,
                       "Vous devez définir au moins une bonne réponse"},
        TCasValidation{"UniqueSansBonne",
                       GEQ_SingleChoice,
                       {ReponseQuestionEssai("a", false), ReponseQuestionEssai("b", false)},
                       "",
                       false,
                       "Vous devez définir la bonne réponse"},
        TCasValidation{"SaisieSansReponse",
                       GEQ_ShortAnswer,
                       {},
                       "",
                       false,
                       "Vous devez saisir au moins une réponse"},
        TCasValidation{"SaisieDoublons",
                       GEQ_ShortAnswer,
                       {ReponseQuestionEssai("Etna", true), ReponseQuestionEssai("etna", true)},
                       "",
                       false,
                       "Des doublons ont été trouvés"},
        TCasValidation{"UneAssociation",
                       GEQ_Matching,
                       {ReponseQuestionEssai("a", false)},
                       "",
                       false,
                       "Vous devez saisir au moins deux associations"},
        TCasValidation{"TrousAbsents",
                       GEQ_ClozeVariable,
                       {},
                       "Sans trou {#}",
                       false,
                       "Vous devez définir au moins un trou"},
        TCasValidation{"TrouSansBonneReponse",
                       GEQ_ClozeField,
                       {},
                       "{1:SHORTANSWER:=chat} et {1:SHORTANSWER:chien}",
                       false,
                       "Vous devez paramétrer des bonnes réponses pour tous les trous"},
        TCasValidation{"ListeUniqueDUnTrou",
                       GEQ_ClozeFixed,
                       {},
                       "{:MULTICHOICE:%100%a#~%0%b#}",
                       false,
                       "Vous devez définir au moins 2 trous pour constituer la liste"},
        TCasValidation{"ListeVariableDUnTrou",
                       GEQ_ClozeVariable,
                       {},
                       "{:MULTICHOICE:%100%a#~%0%b#}",
                       true,
                       ""},
        TCasValidation{"VraiFaux", GEQ_TrueFalse, {}, "", false, ""},
        TCasValidation{"Description", GEQ_Essay, {}, "", false, ""}),
    [](const testing::TestParamInfo<TCasValidation>& AInfo) { return AInfo.param.Nom; });

// Draws that always take the last item left.
uint32_t TirageDernierEssai(uint32_t ABorne) {
  // The bound is exclusive: with 3 items left the draw is 2. It must be at least 1, since 0 would
  // wrap round to the largest value.
  return ABorne - 1;
}

TEST(QuestionPermutation, ChoicesTakeTheGivenOrderAndRefuseAnOrderThatDoesNotFit) {
  TQuestion question;
  question.FType = GEQ_MultiChoice;
  for (const char* texte : {"a", "b", "c"})
    question.AjouterTagElement(ReponseQuestionEssai(texte, false));
  // Each entry names the old position of the answer that goes there, so a b c becomes c a b. In
  // these tests the second argument is the last index of the order, and -1 goes with an empty
  // order to ask for a random one.
  ASSERT_TRUE(question.PreparePermutation({2, 0, 1}, 2, TirageDernierEssai));
  EXPECT_EQ(question.FElements[0].FAnswer, "c");
  // The rank from before the shuffle travels with the answer, so the original order can still be
  // found.
  EXPECT_EQ(question.FElements[0].FRangFichier, 2);
  EXPECT_EQ(question.FElements[2].FAnswer, "b");

  TQuestion autre;
  autre.FType = GEQ_SingleChoice;
  for (const char* texte : {"a", "b", "c"})
    autre.AjouterTagElement(ReponseQuestionEssai(texte, false));
  // Three ways for an order not to fit three answers: an index out of range, an index used twice,
  // and too few entries.
  EXPECT_FALSE(autre.PreparePermutation({0, 3, 1}, 2, TirageDernierEssai));
  EXPECT_FALSE(autre.PreparePermutation({0, 0, 1}, 2, TirageDernierEssai));
  EXPECT_FALSE(autre.PreparePermutation({0}, 2, TirageDernierEssai));
  // A refused order must leave the answers where they were.
  EXPECT_EQ(autre.FElements[1].FAnswer, "b");
  // At random: the last item left each time, so the reverse order.
  ASSERT_TRUE(autre.PreparePermutation({}, -1, TirageDernierEssai));
  EXPECT_EQ(autre.FElements[0].FAnswer, "c");
  EXPECT_EQ(autre.FElements[2].FAnswer, "a");
}

TEST(QuestionPermutation, MatchingDealsTheAssociationsAndClozeRebuildsItsFields) {
  TQuestion association;
  association.FType = GEQ_Matching;
  association.AjouterTagElement(ReponseQuestionEssai("Chien", false, "", "Aboie"));
  association.AjouterTagElement(ReponseQuestionEssai("Chat", false, "", "Miaule"));
  // The order given is the identity, so the left sides stay put. The associations are dealt by the
  // draw all the same: the last one, Miaule, goes first and Aboie gets what is left.
  ASSERT_TRUE(association.PreparePermutation({0, 1}, 1, TirageDernierEssai));
  EXPECT_EQ(association.FElements[0].FAnswer, "Chien");
  EXPECT_EQ(association.FElements[0].FAssociation, "Miaule");
  EXPECT_EQ(association.FElements[1].FAssociation, "Aboie");

  TQuestion trous;
  trous.FType = GEQ_ClozeVariable;
  // No answers are added by hand: the element list is built from the fields found in the
  // statement, one element per field.
  trous.SetEnonceHTML("{:MULTICHOICE:%100%Paris#~%0%Lyon#~%0%Nice#} et {1:SHORTANSWER:=Rhône}");
  ASSERT_TRUE(trous.PreparePermutation({}, -1, TirageDernierEssai));
  ASSERT_EQ(trous.FElements.size(), 2u);
  // Listed Nice, Lyon, Paris; drawn from the last.
  EXPECT_EQ(trous.FElements[0].FClozeList, (std::vector<std::string>{"Paris", "Lyon", "Nice"}));
  // A field with one answer still gets a list, with that answer alone.
  EXPECT_EQ(trous.FElements[1].FClozeList, (std::vector<std::string>{"Rhône"}));
  // For cloze questions the rank is the position of the field in the statement, counted from 0.
  EXPECT_EQ(trous.FElements[1].FRangFichier, 1);
}

TEST(QuestionPermutation, TheRandomOrderTakesItemsOutOfWhatRemains) {
  // Positions 1, then 0, then 0 of what is left of 0 1 2.
  std::vector<uint32_t> tirages{1, 0, 0};
  size_t suivant = 0;
  // The bound is ignored and the scripted draws are used in turn. There are just three, one for
  // each item of the first call, so the call with 0 items must not draw at all.
  const TTirageAleatoire tirage = [&](uint32_t) { return tirages[suivant++]; };
  EXPECT_EQ(PermutationAleatoire(3, tirage), (std::vector<int32_t>{1, 0, 2}));
  EXPECT_TRUE(PermutationAleatoire(0, tirage).empty());
  // The system draw cannot be predicted, so only the property that matters is checked: once
  // sorted, the result is 0 to 49 with nothing lost or repeated.
  const std::vector<int32_t> systeme = PermutationAleatoire(50, TirageAleatoireSysteme());
  std::vector<int32_t> tries = systeme;
  std::sort(tries.begin(), tries.end());
  for (int32_t i = 0; i < 50; ++i) EXPECT_EQ(tries[static_cast<size_t>(i)], i);
}

TEST(QuestionSolution, EachKindGivesItsValue) {
  TQuestion question;
  // Answer, association and share all differ, so each expected value shows which field was used.
  TElementQuestion element = ReponseQuestionEssai("Etna", true, "", "Sicile");
  element.FFraction = 50;
  // Choices give their share as text, short answers their text and matching the association. Cloze
  // and description questions give an empty string.
  const std::pair<TypeGenreExerciceDeQuestionnaire, const char*> cas[] = {
      {GEQ_MultiChoice, "50"},  {GEQ_SingleChoice, "50"}, {GEQ_ShortAnswer, "Etna"},
      {GEQ_Matching, "Sicile"}, {GEQ_ClozeField, ""},     {GEQ_Essay, ""}};
  for (const auto& [genre, attendu] : cas) {
    question.FType = genre;
    EXPECT_EQ(question.ValeurSolution(&element), attendu) << genre;
    // A null element is allowed for each of these kinds and gives an empty string.
    EXPECT_EQ(question.ValeurSolution(nullptr), "");
  }
}

}  // namespace
}  // namespace calvane

namespace calvane {
namespace {

// Formatting codes in tagged text stand between a bell and a backspace character, with a slash to
// open and a backslash to close.
std::string OuvrirCode(const std::string& ACode) {
  return "\a/" + ACode + "\b";
}
std::string FermerCode(const std::string& ACode) {
  // A closing code carries the letter alone: C closes what C32768 opened.
  return "\a\\" + ACode + "\b";
}

TEST(QuestionEnonceBalise, TheTaggedStatementIsTheStyledTextOfItsFields) {
  const std::string vertEncadre = OuvrirCode("B") + OuvrirCode("C32768") + OuvrirCode("R32768");
  // The codes are closed in the order they were opened, not in reverse as nested tags would be.
  // The comparison is exact, so this order counts.
  const std::string finVert = FermerCode("B") + FermerCode("C") + FermerCode("R");
  struct TCas {
    TypeGenreExerciceDeQuestionnaire Genre;
    const char* Enonce;
    std::string Attendu;
  };
  // The field and fixed kinds show only the right answer, with two spaces on either side. The
  // variable kind shows all answers, last written first and separated by a bar: a then b becomes b
  // | a, with C255 on the wrong one and C32768 on the right one. A field without a right answer
  // stays as typed, even next to one that is replaced. Ordinary markup becomes codes or is
  // dropped, entities are decoded, and the unknown kind gives nothing.
  const TCas cas[] = {
      {GEQ_ClozeField, "<p>Le {1:SHORTANSWER:=chat} dort</p>",
       "Le " + vertEncadre + "  chat  " + finVert + " dort"},
      // An answer is put in as written, never read as a format.
      {GEQ_ClozeFixed, "{:MULTICHOICE:%100%50%s#~%0%b#} et {:SHORTANSWER:sans}",
       vertEncadre + "  50%s  " + finVert + " et {:SHORTANSWER:sans}"},
      {GEQ_ClozeVariable, "x {:MULTICHOICE:%100%a#~%0%b#} y",
       "x " + OuvrirCode("B") + OuvrirCode("R0") + "  " + OuvrirCode("C255") + "b" +
           FermerCode("C") + " | " + OuvrirCode("C32768") + "a" + FermerCode("C") + "  " +
           FermerCode("B") + FermerCode("R") + " y"},
      // A field without right answer leaves the fields as they are written.
      {GEQ_ClozeVariable, "{:MULTICHOICE:a~b}", "{:MULTICHOICE:a~b}"},
      {GEQ_ShortAnswer, "Le <strong>chat</strong> &amp; moi",
       "Le " + OuvrirCode("B") + "chat" + FermerCode("B") + " & moi"},
      {GEQ_Inconnu, "<p>rien</p>", ""},
  };
  for (const TCas& un : cas) {
    TQuestion question;
    // Set before the tagged text is asked for, because the kind decides how the statement is
    // turned into it.
    question.FType = un.Genre;
    question.SetEnonceHTML(un.Enonce);
    EXPECT_EQ(question.GetEnonceBalise(), un.Attendu) << un.Enonce;
  }
}

TEST(QuestionEnonceBalise, ItIsMadeAgainOnceTheStatementChanges) {
  TQuestion question;
  question.FType = GEQ_ShortAnswer;
  question.SetEnonceHTML("<em>un</em>");
  EXPECT_EQ(question.GetEnonceBalise(), OuvrirCode("I") + "un" + FermerCode("I"));
  // The tagged text has already been asked for once. A result kept from that call and not dropped
  // by the setter would show up below as the old italic text.
  question.SetEnonceHTML("deux");
  EXPECT_EQ(question.GetEnonceBalise(), "deux");
}

}  // namespace
}  // namespace calvane
