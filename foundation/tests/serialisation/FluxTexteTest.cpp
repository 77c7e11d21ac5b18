/*
 * Checks text streams that write and recognise byte order marks, texts read from module resources,
 * and the functions that decode entities, escape text and normalise line breaks.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/FluxTexte.h"

namespace calvane {
namespace {

TEST(FluxTexte, WritesTheByteOrderMarkAndReadsTheTextWithoutIt) {
  TFluxMemoireTexte flux;
  // Three bytes of mark and two for "é".
  EXPECT_EQ(flux.EcrireContenu("é", TypeEncodage::UTF8), 5);
  EXPECT_EQ(flux.Octets(), "\xEF\xBB\xBF\xC3\xA9");
  std::string texte;
  // The mark wins over the encoding passed in, and its bytes count in the result.
  EXPECT_EQ(flux.LireContenu(texte, TypeEncodage::Windows1252), 5);
  EXPECT_EQ(texte, "é");

  EXPECT_EQ(flux.EcrireContenu("é€", TypeEncodage::UTF16LE), 6);
  // The length is given because the literal contains a zero byte, where a plain C string would
  // stop.
  EXPECT_EQ(flux.Octets(), std::string("\xFF\xFE\xE9\x00\xAC\x20", 6));
  flux.LireContenu(texte, TypeEncodage::Windows1252);
  EXPECT_EQ(texte, "é€");

  // An empty text writes nothing, not even the mark.
  EXPECT_EQ(flux.EcrireContenu("", TypeEncodage::UTF8), 0);
  EXPECT_EQ(flux.Size(), 0);
}

TEST(FluxTexte, ReadsWithTheDefaultEncodingWithoutMark) {
  TFluxMemoireTexte flux;
  EXPECT_EQ(flux.EcrireContenu("élève", TypeEncodage::Windows1252), 5);
  EXPECT_EQ(flux.Octets(), "\xE9l\xE8ve");
  std::string texte;
  flux.LireContenu(texte, TypeEncodage::Windows1252);
  EXPECT_EQ(texte, "élève");
}

TEST(FluxTexte, ReadsAResourceOrRefusesAMissingOne) {
  TypeModule module = TRessources::AjouterModule("essai", true);
  // The literal is split because the "c" of "contenu" would otherwise be read as part of the
  // hexadecimal escape.
  TRessources::AjouterDonneesBrutes(module, "TEXTE",
                                    "\xEF\xBB\xBF"
                                    "contenu");
  TRessourceTexte ressource(module, "texte");
  std::string texte;
  // 3 bytes of mark plus 7 of text; the name is found despite its different case.
  EXPECT_EQ(ressource.LireContenu(texte, TypeEncodage::Windows1252), 10);
  EXPECT_EQ(texte, "contenu");
  EXPECT_THROW(TRessourceTexte(module, "ABSENTE"), EResNotFound);
  // Leaves no "essai" module behind for other tests.
  TRessources::RetirerModule(module);
}

TEST(FluxTexte, DecodesEntitiesKeepingAsciiOnesWhenAsked) {
  TEntitesXml xml;
  EXPECT_EQ(DecoderEntites("&lt; &#233; &amp;eacute; &#65;", xml, true),
            "&lt; é &amp;eacute; &#65;");
  // Decoding is done in one pass: "&amp;eacute;" becomes "&eacute;" and is not decoded again.
  EXPECT_EQ(DecoderEntites("&lt; &#233; &amp;eacute; &#x41;", xml, false), "< é &eacute; A");
  // A surrogate pair given as two references makes one character; a lone one does not.
  EXPECT_EQ(DecoderEntites("&#55357;&#56832;|&#55357;x", xml, false), "😀|\uFFFDx");
  EXPECT_THROW(DecoderEntites("&eacute;", xml, false), EConvertError);
}

TEST(FluxTexte, EscapesAndEncodesTexts) {
  EXPECT_EQ(EchapperXml("<a href=\"x\">&</a>", false), "&lt;a href=\"x\"&gt;&amp;&lt;/a&gt;");
  EXPECT_EQ(EchapperXml("\"", true), "&quot;");
  // Windows-1252 has "é" and "€" but not "ā", code 257; "<" is left alone, as this function does
  // not escape markup.
  EXPECT_EQ(EncoderEntitesHorsEncodage("é€ā<", TypeEncodage::Windows1252, TEntitesSgml()),
            "é€&#257;<");
  EXPECT_EQ(EncoderEntitesHorsEncodage("é\"", TypeEncodage::ASCII, TEntitesSgml()), "&#233;\"");
  EXPECT_EQ(RetoursLigneVersHtml("a\r\nb\nc"), "a<br>\r\nb\nc");
  // "\r\n" is one break, but "\n\r" counts as two.
  EXPECT_EQ(NormaliserRetoursLigne("a\nb\rc\r\nd\n\re"), "a\r\nb\r\nc\r\nd\r\n\r\ne");
  EXPECT_EQ(NormaliserRetoursLigne("a\r\nb\rc", TypeStyleRetourLigne::LF), "a\nb\nc");
}

}  // namespace
}  // namespace calvane
