#include <gtest/gtest.h>

#include <string>

#include "platform/texte/Casse.h"
#include "platform/texte/ComparaisonLocale.h"
#include "platform/texte/Encodages.h"
#include "platform/texte/Utf.h"

namespace calvane {
namespace {

std::u32string PointsDeCode(std::string_view ATexte) {
  std::u32string points;
  for (size_t i = 0; i < ATexte.size();) points += LirePointDeCode(ATexte, i);
  return points;
}

TEST(Utf, WalksCodePointsAndWritesThemBack) {
  const std::string texte =
      "é€\xF0\x9F\x98\x80"
      "a";  // 2-, 3- and 4-byte sequences
  EXPECT_EQ(PointsDeCode(texte), (std::u32string{0xE9, 0x20AC, 0x1F600, U'a'}));
  std::string reecrit;
  for (char32_t c : PointsDeCode(texte)) AjouterPointDeCode(reecrit, c);
  EXPECT_EQ(reecrit, texte);
  EXPECT_EQ(PointDeCodeEnUtf8(0xD800), "\uFFFD");
  EXPECT_EQ(PointDeCodeEnUtf8(0x110000), "\uFFFD");
}

TEST(Utf, ReplacesInvalidSequences) {
  struct Cas {
    std::string octets;
    std::u32string attendu;
  } cas[] = {
      {"a\xC3", U"a\uFFFD"},                              // truncated at the end
      {"\xC3(", U"\uFFFD("},                              // missing continuation byte
      {"\xC0\xAF", U"\uFFFD\uFFFD"},                      // overlong form of "/"
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xE2\x82", U"\uFFFD"},                            // truncated: one maximal subpart
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xFF", U"\uFFFD"},
  };
  for (const auto& c : cas) EXPECT_EQ(PointsDeCode(c.octets), c.attendu);
}

TEST(Casse, MapsCaseAndRemovesAccents) {
  EXPECT_EQ(EnMinuscules("ÉLÈVE Œuvre"), "élève œuvre");
  EXPECT_EQ(EnMinusculesSimples("ÉLÈVE Œuvre"), "élève œuvre");
  EXPECT_EQ(EnMinusculesSimples("İ"), "i");  // no combining dot added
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

// The sort-key prefix may only decide where the comparison would decide the
// same way: a smaller prefix means a smaller text, equal texts share a prefix.
TEST(ComparaisonLocale, SortKeyAndItsPrefixAgreeWithTheComparison) {
  const std::string textes[] = {"",
                                "a",
                                "A",
                                "à",
                                "b",
                                "eleve",
                                "élève",
                                "ELEVE",
                                "Élève",
                                "côte",
                                "coté",
                                "cote",
                                "Côté",
                                "abcdefghijklmnop1",
                                "abcdefghijklmnop2",
                                "ABCDEFGHIJKLMNOP1",
                                "abcdéfghijklmnop1",
                                "abcdefghijklmnop",
                                "Nom12345",
                                "Nom12346",
                                "Nom 1",
                                "œuvre",
                                "oeuvre",
                                "straße",
                                "strasse",
                                std::string("a\0b", 3),
                                "\xF0\x9F\x98\x80",
                                "\xC3",          // truncated sequence
                                "a\x80z",        // lone continuation byte
                                "\xED\xA0\x80",  // encoded surrogate
                                "\xFF\xFE"
                                "a"};
  for (uint32_t drapeaux = 0; drapeaux < 4; ++drapeaux) {
    for (const std::string& a : textes) {
      for (const std::string& b : textes) {
        int r = ComparerSelonLocale(a, b, drapeaux);
        uint64_t pa = ClePrefixeTri(a, drapeaux), pb = ClePrefixeTri(b, drapeaux);
        SCOPED_TRACE(::testing::Message() << '"' << a << "\" / \"" << b << "\" flags " << drapeaux);
        if (r == 0) {
          EXPECT_EQ(pa, pb);
        }
        if (pa < pb) {
          EXPECT_LT(r, 0);
        }
        if (pa > pb) {
          EXPECT_GT(r, 0);
        }
        const int cles = CleTriSelonLocale(a, drapeaux).compare(CleTriSelonLocale(b, drapeaux));
        EXPECT_EQ((cles > 0) - (cles < 0), r);
      }
    }
  }
}

TEST(ComparaisonLocale, SortKeyPrefixCases) {
  const uint32_t casse = kComparaisonIgnorerCasse, accents = kComparaisonIgnorerAccents;
  // Decided by the prefix.
  EXPECT_LT(ClePrefixeTri("", 0), ClePrefixeTri("a", 0));
  EXPECT_LT(ClePrefixeTri("a", 0), ClePrefixeTri("b", 0));
  EXPECT_LT(ClePrefixeTri("eleve", casse), ClePrefixeTri("élève", casse));
  EXPECT_GT(ClePrefixeTri("b", casse | accents), ClePrefixeTri("À", casse | accents));
  // Equal texts under the flags: equal prefixes.
  EXPECT_EQ(ClePrefixeTri("eleve", casse), ClePrefixeTri("ELEVE", casse));
  EXPECT_EQ(ClePrefixeTri("eleve", accents), ClePrefixeTri("élève", accents));
  EXPECT_EQ(ClePrefixeTri("Élève", casse | accents), ClePrefixeTri("eleve", casse | accents));
  EXPECT_LT(ClePrefixeTri("a", 0), ClePrefixeTri("A", 0));  // case counts within the prefix
  // A difference beyond the prefix: a tie that the comparison settles.
  EXPECT_EQ(ClePrefixeTri("abcdefghijklmnop1", 0), ClePrefixeTri("abcdefghijklmnop2", 0));
  EXPECT_LT(ComparerSelonLocale("abcdefghijklmnop1", "abcdefghijklmnop2", 0), 0);
}

// An empty text's key is its mode's, whatever was asked before it on the thread: the levels'
// separators alone, one fewer for each level the flags leave out.
TEST(ComparaisonLocale, EmptyTextsKeyIsItsModesWhateverCameBefore) {
  const uint32_t casse = kComparaisonIgnorerCasse, accents = kComparaisonIgnorerAccents;
  struct Cas {
    uint32_t drapeaux;
    std::string cle;
  } cas[] = {{0, "\x01\x01"}, {casse, "\x01"}, {accents, "\x01"}, {casse | accents, ""}};
  for (int tour = 0; tour < 2; ++tour)
    for (const auto& c : cas) {
      SCOPED_TRACE(::testing::Message() << "flags " << c.drapeaux << " round " << tour);
      // A longer key made just before, in the same thread's buffers.
      const std::string autre = CleTriSelonLocale("Élève", c.drapeaux);
      EXPECT_EQ(CleTriSelonLocale("", c.drapeaux), c.cle);
      EXPECT_LT(c.cle, autre);
      std::string ajoutee = "x";
      AjouterCleTriSelonLocale("", c.drapeaux, ajoutee);
      EXPECT_EQ(ajoutee, "x" + c.cle + std::string(1, '\0'));
      uint64_t prefixe = 0;
      for (size_t i = 0; i < 8; ++i)
        prefixe = prefixe << 8 | (i < c.cle.size() ? static_cast<uint8_t>(c.cle[i]) : 0);
      EXPECT_EQ(ClePrefixeTri("", c.drapeaux), prefixe);
    }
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
  // Characters past U+FFFF take a surrogate pair; a lone surrogate reads as U+FFFD.
  const std::string paireLE("\x3D\xD8\x00\xDE", 4), paireBE("\xD8\x3D\xDE\x00", 4);
  EXPECT_EQ(EncoderTexte("😀", TypeEncodage::UTF16LE), paireLE);
  EXPECT_EQ(EncoderTexte("😀", TypeEncodage::UTF16BE), paireBE);
  EXPECT_EQ(DecoderTexte(paireLE, TypeEncodage::UTF16LE), "😀");
  EXPECT_EQ(DecoderTexte(paireBE, TypeEncodage::UTF16BE), "😀");
  const std::string seul("\x3D\xD8\x61\x00", 4);
  EXPECT_EQ(DecoderTexte(seul, TypeEncodage::UTF16LE), "\uFFFDa");
}

// UTF-8 read as UTF-8 keeps its ASCII runs as they are, wherever they lie against the
// sequences around them, and replaces what no sequence can begin or end, as a walk of its code
// points does.
TEST(Encodages, Utf8ReadAsUtf8KeepsItsAsciiRunsAndReplacesInvalidBytes) {
  struct TCas {
    std::string Octets;
    std::string Texte;
  };
  const TCas cas[] = {
      {"", ""},
      {"ELEVE", "ELEVE"},
      // NUL and DEL are ASCII.
      {std::string("a\0b\x7F", 4), std::string("a\0b\x7F", 4)},
      // Sequences at both ends of a run, a run then a sequence last, a sequence then a run last.
      {"\xC3\xA9l\xC3\xA8ve", "élève"},
      {"ab\xE2\x82\xAC", "ab€"},
      {std::string("\xE2\x82\xAC") + "ab", "€ab"},
      {std::string("a\xF0\x9F\x98\x80") + "b", "a😀b"},
      // Truncated after a run; a byte no sequence begins inside one; an overlong form, then a
      // truncated sequence, then lone continuation bytes, each before a run.
      {"abc\xC3", "abc\uFFFD"},
      {std::string("ab\xFF") + "cd", "ab\uFFFDcd"},
      {"\xC0\xAFx", "\uFFFD\uFFFDx"},
      {"\xE2\x82z", "\uFFFDz"},
      {std::string("\x80\x80") + "a" + "\x80", "\uFFFD\uFFFDa\uFFFD"},
  };
  for (const TCas& c : cas) {
    EXPECT_EQ(DecoderTexte(c.Octets, TypeEncodage::UTF8), c.Texte) << c.Texte;
    EXPECT_EQ(EncoderTexte(c.Octets, TypeEncodage::UTF8), c.Texte) << c.Texte;
  }
}

TEST(Encodages, SingleByteEncodingsUseTheNearestLetter) {
  EXPECT_EQ(EncoderTexte("Āčœ😀", TypeEncodage::Windows1252), "Ac\x9C?");
  EXPECT_EQ(EncoderTexte("Élève œ", TypeEncodage::ASCII), "Eleve ?");
  EXPECT_TRUE(EstRepresentable(U'€', TypeEncodage::Windows1252));
  EXPECT_FALSE(EstRepresentable(U'€', TypeEncodage::ASCII));
  EXPECT_FALSE(EstRepresentable(U'Ā', TypeEncodage::Windows1252));
}

// Code page 850 puts the accented letters where neither the ANSI page nor Latin-1 does.
TEST(Encodages, CodePage850ReadsAndWritesItsOwnPlaces) {
  struct TypeCas {
    std::string Octets;
    std::string Texte;
  };
  const TypeCas cas[] = {
      {"\x82", "é"}, {"\x80", "Ç"}, {"\x85", "à"},      {"\x90", "É"},
      {"\xD5", "ı"}, {"\xB0", "░"}, {"\xFF", "\u00A0"}, {"Ab\x7F", "Ab\x7F"},
  };
  for (const TypeCas& c : cas) {
    EXPECT_EQ(DecoderTexte(c.Octets, TypeEncodage::OEM850), c.Texte) << c.Texte;
    EXPECT_EQ(EncoderTexte(c.Texte, TypeEncodage::OEM850), c.Octets) << c.Texte;
  }
  // A character the page lacks becomes its letter without accent, or "?".
  EXPECT_EQ(EncoderTexte("Āœ€", TypeEncodage::OEM850), "A??");
  EXPECT_FALSE(EstRepresentable(U'€', TypeEncodage::OEM850));
  for (int octet = 0; octet < 256; ++octet) {
    const std::string un(1, static_cast<char>(octet));
    EXPECT_EQ(EncoderTexte(DecoderTexte(un, TypeEncodage::OEM850), TypeEncodage::OEM850), un)
        << octet;
  }
}

}  // namespace
}  // namespace calvane
