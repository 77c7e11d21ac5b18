/*
 * Checks the conversion of HTML into plain text with embedded style codes, first as a whole and
 * then through its helpers. The whole conversion is driven by a table of named cases; the later
 * tests cover tag removal, the codes drawn from one tag, code building, colours, spaces and
 * stepping from character to character. Colours are written in the codes as decimal numbers with
 * red in the low byte, so blue is 255 * 65536 = 16711680.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/qcm/QSDrawText.h"

namespace calvane {
namespace {

// Readable forms of the codes: "/B" opens bold, "\B" closes it, "/C255" opens red text.
std::string O(const std::string& ACode) {
  return std::string(1, kDebutCodeStyle) + "/" + ACode + std::string(1, kFinCodeStyle);
}
std::string F(const std::string& ACode) {
  return std::string(1, kDebutCodeStyle) + "\\" + ACode + std::string(1, kFinCodeStyle);
}
const std::string kCRLF = "\r\n";
// Stands in for a whole table: its cells are dropped and only this marker remains, with a blank
// line on either side.
const std::string kTableau = "\r\n\r\n[TABLEAU]\r\n\r\n";

struct TCasTexteStyle {
  // Becomes part of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* Nom;
  std::string Html;
  // True puts a blank line between paragraphs, false a single line break.
  bool DoubleSaut;
  std::string Attendu;
};

class TexteStyle : public testing::TestWithParam<TCasTexteStyle> {};

TEST_P(TexteStyle, HtmlBecomesTextWithStyleCodes) {
  EXPECT_EQ(HtmlVersTexteStyle(GetParam().Html, GetParam().DoubleSaut), GetParam().Attendu);
}

// Closing codes come in the same order as the opening ones, not reversed: a link opens U then C
// and closes U then C. A background gives "#", a border "R" and a text colour "C", the closing
// code carrying no number. In lists, "-" surrounds the whole list, while "*" or "x" precedes an
// item and is never closed.
INSTANTIATE_TEST_SUITE_P(
    Elements, TexteStyle,
    testing::Values(
        // The last paragraph ends the text: no break after it.
        TCasTexteStyle{"DeuxParagraphes", "<p>Un</p><p>Deux</p>", true, "Un\r\n\r\nDeux"},
        TCasTexteStyle{"ParagraphesSimples", "<p>Un</p><p>Deux</p>", false, "Un\r\nDeux"},
        TCasTexteStyle{
            "Liste", "<ul><li>A</li><li>B</li></ul>", false,
            kCRLF + O("-") + O("*") + "A" + kCRLF + O("*") + "B" + kCRLF + F("-") + kCRLF},
        TCasTexteStyle{"ListeNumerotee", "<ol><li>A</li></ol>", false,
                       kCRLF + O("-") + O("x") + "A" + kCRLF + F("-") + kCRLF},
        TCasTexteStyle{"CouleurDuTexte", "<span style=\"color:#FF0000;\">rouge</span>", false,
                       O("C255") + "rouge" + F("C")},
        // A value longer than nine characters is not read.
        TCasTexteStyle{"CouleurTropLongue", "<span style=\"color:rgb(255,0,0);\">x</span>", false,
                       "x"},
        TCasTexteStyle{"FondEtCadre", "<span style=\"background-color:blue; border:red;\">x</span>",
                       false, O("#16711680") + O("R255") + "x" + F("#") + F("R")},
        TCasTexteStyle{"Tableau", "a<table><tr><td>1</td></tr></table>b", false,
                       "a" + kTableau + "b"},
        TCasTexteStyle{"LienSouligneEnBleu", "<a href=\"x.html\">ici</a>", false,
                       O("U") + O("C16711680") + "ici" + F("U") + F("C")},
        TCasTexteStyle{"AncreSansLien", "<a name=\"x\">ici</a>", false, "ici"},
        TCasTexteStyle{"GrasEtItalique", "<strong>g</strong> <em>i</em>", false,
                       O("B") + "g" + F("B") + " " + O("I") + "i" + F("I")},
        TCasTexteStyle{"StylesDeLAttribut",
                       "<span style=\"font-weight:bold;text-decoration:underline\">x</span>", false,
                       O("B") + O("U") + "x" + F("B") + F("U")},
        // Only the element names strong and em give bold and italic: "em" in an attribute
        // does not, nor does an element whose name begins with "em".
        TCasTexteStyle{"ClasseSansItalique", "<p class=\"theme\">x</p>", false, "x"},
        TCasTexteStyle{"NomsSansCasse", "<EM>i</EM>", false, O("I") + "i" + F("I")},
        TCasTexteStyle{"ExposantEtIndice", "H<sub>2</sub>O m<sup>2</sup>", false,
                       "H" + O("_") + "2" + F("_") + "O m" + O("^") + "2" + F("^")},
        TCasTexteStyle{"Entites", "&eacute;t&eacute; &lt;&amp;&gt; &#8364;", false, "été <&> €"},
        // A lone ampersand cannot be decoded: the text stays as it is.
        TCasTexteStyle{"EsperluetteSeule", "<b>Tom & Jerry</b>", false, "Tom & Jerry"},
        TCasTexteStyle{"ElementNonFerme", "<p>ouvert", false, "ouvert"},
        TCasTexteStyle{"SautDeLigneMajuscule", "a<BR>bcdefghij", false, "a\r\nbcdefghij"}),
    [](const testing::TestParamInfo<TCasTexteStyle>& AInfo) { return AInfo.param.Nom; });

TEST(TexteStyleBalises, BlockTagsBecomeBreaksUnlessTheTextEndsSoon) {
  // The closing p and the opening div stand side by side and give one break, not two.
  EXPECT_EQ(SupprimerBalisesHtml("<p>Un</p><div>Deux trois</div>la fin ici"),
            "\r\nUn\r\nDeux trois\r\nla fin ici");
  // Fewer than seven characters after a block tag: it is only removed.
  EXPECT_EQ(SupprimerBalisesHtml("Un<br />court"), "Uncourt");
  EXPECT_EQ(SupprimerBalisesHtml("Un<BR/>plus long"), "Un\r\nplus long");
  // Only br becomes a break in this variant; the p tags disappear without one.
  EXPECT_EQ(SupprimerBalisesSaufSautsDeLigne("<p>Un</p><br>Deux trois"), "Un\r\nDeux trois");
  EXPECT_EQ(SupprimerBalisesHtml("a<TABLE border=1><tr><td>x</td></tr></TABLE>b"),
            "a" + kTableau + "b");
  // A "<" that does not begin a tag is ordinary text and stays.
  EXPECT_EQ(SupprimerBalisesHtml("a < b et c"), "a < b et c");
  EXPECT_EQ(SupprimerBalisesHtml(""), "");
}

TEST(TexteStyleBalises, AnOpeningTagGivesItsOpenAndCloseCodes) {
  std::string ouvrants, fermants;
  // Both strings are replaced by each call, so they can be reused: the last call below leaves them
  // empty. Here #00FF00 gives 255 * 256 = 65280 and #0000FF gives 16711680.
  CodesStyleDeBalise("<span style=\"background-color: #00FF00;color:#0000FF;\">", ouvrants,
                     fermants);
  // "color:" is not found again inside "background-color:".
  EXPECT_EQ(ouvrants, O("#65280") + O("C16711680"));
  EXPECT_EQ(fermants, F("#") + F("C"));
  // The bold comes from the element name and the rest from its style attribute, merged in the
  // fixed order B, I, S.
  CodesStyleDeBalise("<strong style=\"font-style:italic;text-decoration:line-through\">", ouvrants,
                     fermants);
  EXPECT_EQ(ouvrants, O("B") + O("I") + O("S"));
  EXPECT_EQ(fermants, F("B") + F("I") + F("S"));
  // Style words count only inside a style attribute; in a title they give no code.
  CodesStyleDeBalise("<span title=\"bold italic\">", ouvrants, fermants);
  EXPECT_EQ(ouvrants, "");
  EXPECT_EQ(fermants, "");
}

TEST(TexteStyleCodes, BuildersFollowTheOrderOfTheirLetters) {
  // The styles are given in another order than the letters come out, which shows that the output
  // order is fixed.
  EXPECT_EQ(CodesStylesPolice(fsStrikeOut | fsBold | fsUnderline | fsItalic, true),
            O("B") + O("I") + O("U") + O("S"));
  EXPECT_EQ(CodesStylesPolice({}, true), "");
  // The order is background, text, border, whatever the order of the set. A closing code leaves
  // out the colour, as the next check shows.
  EXPECT_EQ(CodesCouleurs(32768, {MC_Cadre, MC_Fond, MC_Texte}, true),
            O("#32768") + O("C32768") + O("R32768"));
  EXPECT_EQ(CodesCouleurs(32768, {MC_Cadre}, false), F("R"));
  std::string texte = "x";
  // Appends to the text it is given, whereas CodePuce returns its code.
  CodePosition(MP_Exposant, true, texte);
  CodePosition(MP_Liste, false, texte);
  EXPECT_EQ(texte, "x" + O("^") + F("-"));
  EXPECT_EQ(CodePuce(P_Carre) + CodePuce(P_Cercle), O(".") + O("O"));
}

TEST(TexteStyleCouleurs, ColoursOfHtmlHaveRedInTheLowByte) {
  struct TCas {
    const char* Texte;
    uint32_t Couleur;
  };
  // A bare decimal number is read as an HTML value: 16711680 is FF0000 in hexadecimal, hence red,
  // hence 255. Names ignore case, and DarkGreen is 100 * 256 = 25600. Text that cannot be read
  // gives 0, the same as black, so a caller cannot tell the two apart.
  const TCas cas[] = {{"#FF0000", 255},
                      {"x0000FF", 16711680},
                      {"red", 255},
                      {"DarkGreen", 25600},
                      {"green", 32768},
                      {"16711680", 255},
                      {"0x00FF00", 65280},
                      {"", 0},
                      {"#GG0000", 0},
                      {"rgb(1,2,3)", 0},
                      {"rebeccapurple", 0x993366}};
  for (const TCas& un : cas) EXPECT_EQ(CouleurDeTexteHtml(un.Texte), un.Couleur) << un.Texte;
}

TEST(TexteStyleEspaces, RunsOfSpacesBecomeOneAndTheEndsAreTrimmed) {
  EXPECT_EQ(CompacterEspaces("  a   b  c  "), "a b c");
  // Tabs, line breaks and other control characters are trimmed from the ends like spaces.
  EXPECT_EQ(CompacterEspaces("\t\r\n a \x01"), "a");
  EXPECT_EQ(CompacterEspaces(""), "");
}

TEST(TexteStyleCaracteres, TheNextCharacterSkipsItsCombiningMarks) {
  // "e" followed by a combining acute accent and a combining cedilla, then "x" and a
  // character outside the basic plane.
  const std::string texte = "e\xCC\x81\xCC\xA7x\xF0\x9F\x98\x80";
  // Positions are byte offsets in UTF-8: one byte for "e" and two for each mark make 5, "x" ends
  // at 6, and the last character takes four bytes, up to 10.
  EXPECT_EQ(CaractereSuivant(texte, 0), 5u);
  EXPECT_EQ(CaractereSuivant(texte, 5), 6u);
  EXPECT_EQ(CaractereSuivant(texte, 6), 10u);
  // At the end of the text the position is returned unchanged, so a loop built on this call has to
  // test for the end itself.
  EXPECT_EQ(CaractereSuivant(texte, 10), 10u);
}

}  // namespace
}  // namespace calvane
