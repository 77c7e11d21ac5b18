#include <gtest/gtest.h>

#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Encodages.h"
#include "platform/texte/Utf.h"

namespace calvane {
namespace {

TEST(Utf, ConvertsToUtf16AndBack) {
  const std::string texte =
      "é€\xF0\x9F\x98\x80"
      "a";  // 2-, 3- and 4-byte sequences
  std::u16string u = Utf8VersUtf16(texte);
  EXPECT_EQ(u, (std::u16string{0x00E9, 0x20AC, 0xD83D, 0xDE00, u'a'}));
  EXPECT_EQ(Utf16VersUtf8(u), texte);
  EXPECT_EQ(LongueurUtf16(texte), 5u);
}

TEST(Utf, ReplacesInvalidSequences) {
  struct Cas {
    std::string octets;
    std::u16string attendu;
  } cas[] = {
      {"a\xC3", u"a\uFFFD"},        // truncated at the end
      {"\xC3(", u"\uFFFD("},        // missing continuation byte
      {"\xC0\xAF", u"\uFFFD"},      // overlong form of "/"
      {"\xED\xA0\x80", u"\uFFFD"},  // encoded surrogate
      {"\xFF", u"\uFFFD"},
  };
  for (const auto& c : cas) EXPECT_EQ(Utf8VersUtf16(c.octets), c.attendu);
  EXPECT_EQ(Utf16VersUtf8(std::u16string{0xD800, u'x'}), "\uFFFDx");
}

TEST(Casse, MapsCaseAndRemovesAccents) {
  EXPECT_EQ(EnMinuscules("ÉLÈVE Œuvre"), "élève œuvre");
  EXPECT_EQ(EnMajuscules("élève"), "ÉLÈVE");
  EXPECT_EQ(PointDeCodeEnMajuscule(U'é'), U'É');
  EXPECT_EQ(SansAccents("Élève à l'école ç"), "Eleve a l'ecole c");
}

TEST(ComparaisonLocale, StrengthFollowsTheFlags) {
  struct Cas {
    const char* a;
    const char* b;
    uint32_t drapeaux;
    int attendu;
  } cas[] = {
      {"eleve", "élève", 0, -1},
      {"eleve", "ELEVE", 0, -1},
      {"eleve", "ELEVE", kComparaisonIgnorerCasse, 0},
      {"eleve", "élève", kComparaisonIgnorerCasse, -1},
      {"eleve", "élève", kComparaisonIgnorerAccents, 0},
      {"eleve", "Élève", kComparaisonIgnorerAccents, -1},
      {"eleve", "ÉLÈVE", kComparaisonIgnorerCasse | kComparaisonIgnorerAccents, 0},
      {"b", "a", kComparaisonIgnorerCasse | kComparaisonIgnorerAccents, 1},
      {"côte", "coté", 0, 1},  // French order compares accents from the start
      {"zèbre", "Zebu", kComparaisonIgnorerCasse | kComparaisonIgnorerAccents, -1},
  };
  for (const auto& c : cas)
    EXPECT_EQ(ComparerSelonLocale(c.a, c.b, c.drapeaux), c.attendu)
        << c.a << " / " << c.b << " / " << c.drapeaux;
}

TEST(Encodages, DetectsByteOrderMarks) {
  struct Cas {
    std::string octets;
    size_t longueur;
    TypeEncodage attendu;
  } cas[] = {
      {"\xEF\xBB\xBFx", 3, TypeEncodage::UTF8},   {"\xFF\xFEx\0", 2, TypeEncodage::UTF16LE},
      {"\xFE\xFF\0x", 2, TypeEncodage::UTF16BE},  {"abc", 0, TypeEncodage::Windows1252},
      {"\xEF\xBB", 0, TypeEncodage::Windows1252},
  };
  for (const auto& c : cas) {
    TypeEncodage e = TypeEncodage::Windows1252;
    EXPECT_EQ(DetecterPreambule(c.octets, e), c.longueur);
    EXPECT_EQ(e, c.attendu);
  }
}

TEST(Encodages, WritesAndReadsEachEncoding) {
  const std::string texte = "é€a";
  EXPECT_EQ(EncoderTexte(texte, TypeEncodage::UTF16LE), std::string("\xE9\0\xAC\x20"
                                                                    "a\0",
                                                                    6));
  EXPECT_EQ(EncoderTexte(texte, TypeEncodage::UTF16BE), std::string("\0\xE9\x20\xAC\0a", 6));
  EXPECT_EQ(EncoderTexte(texte, TypeEncodage::Windows1252),
            "\xE9\x80"
            "a");
  EXPECT_EQ(EncoderTexte(texte, TypeEncodage::ASCII), "e?a");
  for (TypeEncodage e : {TypeEncodage::UTF8, TypeEncodage::UTF16LE, TypeEncodage::UTF16BE,
                         TypeEncodage::Windows1252})
    EXPECT_EQ(DecoderTexte(EncoderTexte(texte, e), e), texte);
  EXPECT_EQ(DecoderTexte("\x81\x9C", TypeEncodage::Windows1252), "\u0081œ");
  EXPECT_EQ(DecoderTexte("a\xE9", TypeEncodage::ASCII), "a\uFFFD");
  EXPECT_EQ(DecoderTexte(std::string("a\0b", 3), TypeEncodage::UTF16LE), "a\uFFFD");
}

TEST(Encodages, SingleByteEncodingsUseTheNearestLetter) {
  EXPECT_EQ(EncoderTexte("Āčœ😀", TypeEncodage::Windows1252), "Ac\x9C?");
  EXPECT_EQ(EncoderTexte("Élève œ", TypeEncodage::ASCII), "Eleve ?");
  EXPECT_TRUE(EstRepresentable(U'€', TypeEncodage::Windows1252));
  EXPECT_FALSE(EstRepresentable(U'€', TypeEncodage::ASCII));
  EXPECT_FALSE(EstRepresentable(U'Ā', TypeEncodage::Windows1252));
}

}  // namespace
}  // namespace calvane
