/*
 * Drives the XML formatter through memory streams: sections become elements, values become escaped
 * text, and a second formatter on the rewound stream reads them back. Reading is sequential, so
 * sections must be opened in the order in which they were written. The later tests pin the error
 * messages for unbalanced, misnamed or malformed input, and the two debug renderings of an object.
 */
#include <gtest/gtest.h>

#include "foundation/parametres/Parametre.h"
#include "foundation/serialisation/Flux.h"
#include "shared/xml/FormateurXml.h"

namespace calvane {
namespace {

// The UTF-8 byte order mark comes before the declaration in the stream. The debug XML further down
// starts directly with the declaration.
const std::string KEntete = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Turns an expected exception into its message. When nothing is thrown the result is "(rien)", so
// a missing error fails the comparison instead of passing unnoticed.
template <class F>
std::string MessageDe(F&& AAction) {
  try {
    AAction();
  } catch (const Exception& e) {
    return e.Message();
  }
  return "(rien)";
}

TEST(FormateurXml, WritesSectionsAsElementsAndEscapesTexts) {
  TMemoryStream flux;
  TFormateurXml f(flux);
  f.DebutEcritureSection("Objet");
  f.DebutEcritureSection("Nom");
  f.EcrireString("a<b & c>\"d\"");
  f.FinEcritureSection();
  // An empty string still leaves an explicit start and end tag, not a self-closing element.
  f.DebutEcritureSection("Vide");
  f.EcrireString("");
  f.FinEcritureSection();
  f.DebutEcritureSection("N");
  // Values written in one section follow each other with no separator: -5, true and '<' give
  // "-5true&lt;". A value that must be read back alone needs its own section, as in the round-trip
  // test.
  f.EcrireInteger(-5);
  f.EcrireBoolean(true);
  f.EcrireChar(u'<');
  f.FinEcritureSection();
  f.FinEcritureSection();
  EXPECT_EQ(flux.Octets(), KEntete +
                               "<Objet><Nom>a&lt;b &amp; c&gt;\"d\"</Nom><Vide></Vide>"
                               "<N>-5true&lt;</N></Objet>");
}

TEST(FormateurXml, ASectionEndWithoutAStartIsRefused) {
  TMemoryStream flux;
  TFormateurXml f(flux);
  f.DebutEcritureSection("A");
  f.FinEcritureSection();
  EXPECT_EQ(MessageDe([&] { f.FinEcritureSection(); }),
            "Des balises XML ouvrantes et fermantes ne concordent pas.");
}

TEST(FormateurXml, ValuesReadBackFromTheirElements) {
  TMemoryStream flux;
  const TGUID guid = TGUID::Depuis("{1E1B3732-7B06-4F59-AEFD-42FB1C176AE6}");
  // A TDateTime counts days, so 10:20:30 is 37230 seconds divided by 86400. Whole seconds are used
  // because the text form stops at the second.
  const TDateTime date = 41816.0 + (10 * 3600 + 20 * 60 + 30) / 86400.0;
  {
    // The scope ends the writing formatter before the stream is rewound for the reading one.
    TFormateurXml f(flux);
    f.DebutEcritureSection("Objet");
    f.DebutEcritureSection("Texte");
    f.EcrireString("élève <&> \"x\"");
    f.FinEcritureSection();
    f.DebutEcritureSection("Vide");
    f.EcrireString("");
    f.FinEcritureSection();
    f.DebutEcritureSection("Valeurs");
    f.DebutEcritureSection("I");
    // The smallest 32-bit integer, written as a subtraction because 2147483648 does not fit an int
    // literal.
    f.EcrireInteger(-2147483647 - 1);
    f.FinEcritureSection();
    f.DebutEcritureSection("D");
    f.EcrireDateTime(date);
    f.FinEcritureSection();
    f.DebutEcritureSection("G");
    f.EcrireGUID(guid);
    f.FinEcritureSection();
    f.DebutEcritureSection("C");
    f.EcrireChar(u'&');
    f.FinEcritureSection();
    f.FinEcritureSection();
    f.FinEcritureSection();
  }
  flux.SetPosition(0);
  TFormateurXml f(flux);
  // The non-empty start value shows that reading an empty element clears the target, even though
  // the call returns 0.
  std::string texte, vide = "avant";
  int32_t entier = 0;
  TDateTime lue = 0;
  TGUID guidLu;
  char16_t caractere = 0;
  f.DebutLectureSection("Objet");
  f.DebutLectureSection("Texte");
  f.LireString(texte);
  f.FinLectureSection();
  f.DebutLectureSection("Vide");
  EXPECT_EQ(f.LireString(vide), 0);
  f.FinLectureSection();
  f.DebutLectureSection("Valeurs");
  f.DebutLectureSection("I");
  f.LireInteger(entier);
  // "I" is not closed first: opening the next section is enough to leave a value that has been
  // read.
  f.DebutLectureSection("D");
  f.LireDateTime(lue);
  f.DebutLectureSection("G");
  f.LireGUID(guidLu);
  f.DebutLectureSection("C");
  f.LireChar(caractere);
  EXPECT_EQ(texte, "élève <&> \"x\"");
  EXPECT_EQ(vide, "");
  EXPECT_EQ(entier, -2147483647 - 1);
  EXPECT_DOUBLE_EQ(lue, date);
  EXPECT_EQ(guidLu, guid);
  EXPECT_EQ(caractere, u'&');
  // Past the last node: no token, and a section is not found.
  int32_t inchange = 9;
  // Unlike the empty string above, an integer read without a token leaves its target untouched.
  EXPECT_EQ(f.LireInteger(inchange), 0);
  EXPECT_EQ(inchange, 9);
  EXPECT_EQ(MessageDe([&] { f.DebutLectureSection("Suite"); }), "Type de noeud inattendu");
}

TEST(FormateurXml, ASectionReadUnderAnotherNameIsRefused) {
  TMemoryStream flux;
  {
    TFormateurXml f(flux);
    f.DebutEcritureSection("X");
    f.EcrireInteger(1);
    f.FinEcritureSection();
  }
  flux.SetPosition(0);
  TFormateurXml f(flux);
  EXPECT_EQ(MessageDe([&] { f.DebutLectureSection("Y"); }), "Type de noeud inattendu");
  // The refused name did not consume the element, so it still opens under its real name.
  f.DebutLectureSection("X");
  // A value where a section is expected is no element either.
  EXPECT_EQ(MessageDe([&] { f.DebutLectureSection("1"); }), "Type de noeud inattendu");
}

TEST(FormateurXml, AnUnreadableStreamIsMalformedXml) {
  const char* textes[] = {"", "<a><b></a>", "<a>&inconnue;</a>", "pas du xml"};
  for (const char* texte : textes) {
    TMemoryStream flux{std::string_view(texte)};
    // Construction stays outside the captured call: the error has to come from the first read,
    // whatever is wrong with the text.
    TFormateurXml f(flux);
    std::string lu;
    EXPECT_EQ(MessageDe([&] { f.LireString(lu); }), "XML mal formé") << texte;
  }
}

TEST(FormateurXml, ExternalEntitiesAreNeitherFetchedNorExpanded) {
  TMemoryStream flux{
      std::string_view("<!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>")};
  TFormateurXml f(flux);
  f.DebutLectureSection("a");
  std::string lu = "avant";
  // The entity is declared, so the document is accepted, unlike the undeclared one above. The
  // reference yields no text: 0 is returned and "avant" is replaced by an empty string.
  EXPECT_EQ(f.LireString(lu), 0);
  EXPECT_EQ(lu, "");
}

TEST(FormateurXml, DebugFormsOfAnObjectAsIndentedTextAndAsXml) {
  TRef<IInterface> parametre(CreerParametreCardinal(7, "A<"));
  const std::string texte = ObjetEnTexteDebug(parametre);
  EXPECT_NE(texte.find("Objet\r\n  NomMetaInfo\r\n    "), std::string::npos) << texte;
  // Each level adds two spaces and lines end in CRLF. The text form keeps "A<" as it is, while the
  // XML form escapes it.
  EXPECT_NE(texte.find("\r\n  Nom\r\n    A<\r\n  LibererValeur\r\n    false\r\n  Valeur\r\n"
                       "    7\r\n"),
            std::string::npos)
      << texte;
  const std::string xml = ObjetEnXmlDebug(parametre);
  // Searching backwards from position 0 makes this a test of how the text starts.
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>", 0), 0u)
      << xml;
  EXPECT_NE(xml.find("</NomMetaInfo><Nom>A&lt;</Nom><LibererValeur>false</LibererValeur>"
                     "<Valeur>7</Valeur></Objet>"),
            std::string::npos)
      << xml;
  EXPECT_NO_THROW(TDocumentXml::Charger(xml));
}

// Polymorphic, yet unrelated to IInterface, so the debug functions have no interface to obtain
// from it.
struct TSansInterface {
  virtual ~TSansInterface() = default;
};

TEST(FormateurXml, DebugFormOfAFailureIsItsMessage) {
  const TSansInterface instance;
  // The error comes back as the returned text and does not escape to the caller.
  EXPECT_NE(ObjetEnTexteDebug(&instance).find("n'implémente pas IInterface"), std::string::npos);
  EXPECT_NE(ObjetEnXmlDebug(&instance).find("n'implémente pas IInterface"), std::string::npos);
  // A null reference is not an error: it gives the class name NIL and no fields.
  EXPECT_EQ(ObjetEnXmlDebug(TRef<IInterface>()),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Objet><NomMetaInfo>NIL</NomMetaInfo>"
            "</Objet>");
}

}  // namespace
}  // namespace calvane
