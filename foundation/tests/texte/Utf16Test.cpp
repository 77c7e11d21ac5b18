#include <gtest/gtest.h>

#include <random>

#include "foundation/texte/Utf16.h"
#include "foundation/texte/ValiditeUtf8.h"
#include "platform/texte/Utf.h"

namespace calvane {
namespace {

TEST(Utf16, ConvertsBothWays) {
  struct Cas {
    std::string utf8;
    std::u16string utf16;
  };
  const Cas cas[] = {
      {"", u""},
      {"abc", u"abc"},
      {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9"},
      {"\xE2\x82\xAC", u"\u20AC"},
      {"\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(Utf8VersUtf16(c.utf8), c.utf16) << c.utf8;
    EXPECT_EQ(Utf16VersUtf8(c.utf16), c.utf8) << c.utf8;
    EXPECT_EQ(LongueurUtf16(c.utf8), static_cast<int32_t>(c.utf16.size())) << c.utf8;
  }
}

// ASCII runs of every length around the eight bytes read at once, between characters of one to
// four bytes and ill-formed ones: the length of the conversion itself.
TEST(Utf16, LengthOfAsciiRunsBetweenOtherCharacters) {
  const std::string autres[] = {"\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80", "\xFF",
                                "\xC3", "\xED\xA0\x80", "\xF0\x9F"};
  for (size_t avant = 0; avant <= 17; ++avant)
    for (const std::string& autre : autres)
      for (size_t apres : {0, 1, 7, 8, 9, 16}) {
        const std::string texte = std::string(avant, 'a') + autre + std::string(apres, 'b') + autre;
        EXPECT_EQ(LongueurUtf16(texte), static_cast<int32_t>(Utf8VersUtf16(texte).size()))
            << avant << " " << apres;
      }
}

TEST(Utf16, IllFormedInputBecomesReplacementCharacter) {
  EXPECT_EQ(Utf8VersUtf16("a\xFF"
                          "b"),
            u"a\uFFFDb");
  EXPECT_EQ(Utf8VersUtf16("\xC3"), u"\uFFFD");                      // truncated
  EXPECT_EQ(Utf8VersUtf16("\xC0\xAF"), u"\uFFFD\uFFFD");            // overlong
  EXPECT_EQ(Utf8VersUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // encoded surrogate
  EXPECT_EQ(Utf16VersUtf8(u"\xD83D"
                          "a"),
            "\xEF\xBF\xBD"
            "a");  // lone high surrogate
  EXPECT_EQ(Utf16VersUtf8(u"\xDE00"), "\xEF\xBF\xBD");
}

TEST(Utf16, ComparesByUtf16CodeUnits) {
  struct Cas {
    std::string a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      {"", "", 0},
      {"a", "", 1},
      {"ab", "abc", -1},
      {"B", "b", -1},
      {"\xC3\xA9", "z", 1},
      {"\xF0\x9F\x98\x80", "\xEF\xBC\xA1", -1},    // U+1F600 before U+FF21
      {"x\xF0\x9F\x98\x80", "x\xEE\x80\x80", -1},  // U+1F600 before U+E000
      {"\xF0\x9F\x98\x80", "\xED\x9F\xBF", 1},     // U+1F600 after U+D7FF
      {"\xF0\x9F\x98\x81", "\xF0\x9F\x98\x80", 1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerUtf16(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    EXPECT_EQ(ComparerUtf16(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
}

TEST(Utf16, IllFormedBytesOrderAsTheirReplacement) {
  struct Cas {
    std::string a, b;
    int32_t attendu;
  };
  const Cas cas[] = {
      // A stray continuation byte is U+FFFD, after U+00E9 whichever side is read first.
      {"a\x80", "a\xC3\xA9", 1},
      {"\xC3", "\xEF\xBF\xBD", 0},  // a truncated sequence equals its replacement
      {"\xC3(", "\xC3\xA9", 1},
      {"\xF0\x9F", "\xEF\xBF\xBD\xEF\xBF\xBD", 0},
      {"x\xFF", "x\xF0\x9F\x98\x80", 1},  // U+FFFD after a surrogate's first unit
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerUtf16(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    EXPECT_EQ(ComparerUtf16(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
}

TEST(Utf16, OrderOfAnyBytesIsTheOrderOfTheirReplacedForms) {
  const char octets[] = {'a', '\x80', '\xA9', '\xBF', '\xC3', '\xEF', '\xF0', '\x9F'};
  std::mt19937 alea(7);
  auto texte = [&] {
    std::string t(alea() % 5, ' ');
    for (char& c : t) c = octets[alea() % sizeof octets];
    return t;
  };
  for (int essai = 0; essai < 20000; ++essai) {
    const std::string a = texte(), b = texte();
    std::string va = a, vb = b;
    RendreUtf8Valide(va);
    RendreUtf8Valide(vb);
    const int32_t r = ComparerUtf16(a, b);
    ASSERT_EQ(ComparerUtf16(b, a), -r) << a << " / " << b;
    ASSERT_EQ(ComparerUtf16(va, vb), r) << a << " / " << b;
  }
}

TEST(Utf16, ReplacesEachIllFormedByte) {
  std::string t = "a\xC3(\xF0\x9F\x98\xE2\x82\xAC";
  RendreUtf8Valide(t);
  EXPECT_EQ(t, "a\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xE2\x82\xAC");
}

// Where the well-formed prefix ends, for faults placed before, inside and
// across the eight-byte words that the check reads at once.
TEST(Utf16, WellFormedPrefixEndsAtTheFirstIllFormedByte) {
  struct Cas {
    std::string texte;
    size_t attendu;
  };
  const std::string huit = "abcdefgh";
  const Cas cas[] = {
      {"", 0},
      {"abc", 3},
      {huit + huit, 16},
      {"\x80", 0},
      {huit + "\x80", 8},
      {"abcdefg\xC3\xA9xyz", 12},  // a letter across two words
      {"abcdefg\xC3", 7},          // cut at the end of the text
      {"abcdefg\xC3"
       "a",
       7},  // a lead byte followed by ASCII
      {huit + "\xC3\xA9\xC3\xA9" + huit + "\xFF", 20},
      {"\xC0\xAF", 0},  // overlong
      {"\xC1\xBF", 0},
      {"ab\xE0\x9F\xBF", 2},            // overlong three-byte form
      {"ab\xED\xA0\x80", 2},            // a surrogate
      {"ab\xEF\xBF\xBD", 5},            // U+FFFD itself
      {"abcdef\xE2\x82\xAC", 9},        // three bytes across two words
      {"abcdefg\xF0\x9F\x98\x80", 11},  // four bytes across two words
      {"ab\xF4\x90\x80\x80", 2},        // past U+10FFFF
      {"ab\xF5\x80\x80\x80", 2},
      {"\xC3\xA9l\xC3\xA8ve num\xC3\xA9ro 12", 18},
      {"\xC3\xA9l\xC3\xA8ve num\xC3\xA9ro 12\xE2\x82", 18},
  };
  for (const Cas& c : cas) EXPECT_EQ(LongueurUtf8Valide(c.texte), c.attendu) << c.texte;
}

// Against the code-point decoder of the platform: a text is well-formed when
// decoding and encoding it again gives its bytes back.
TEST(Utf16, WellFormedPrefixAgreesWithTheDecoderOnAnyBytes) {
  const char octets[] = {'a',    'z',    '\x80', '\xA0', '\xBF', '\xC2', '\xC3', '\xDF',
                         '\xE0', '\xE2', '\xED', '\xEF', '\xF0', '\xF4', '\x8F', '\x90'};
  auto bienForme = [](const std::string& ATexte) {
    std::string recode;
    for (size_t pos = 0; pos < ATexte.size();)
      AjouterPointDeCode(recode, LirePointDeCode(ATexte, pos));
    return recode == ATexte;
  };
  std::mt19937 alea(11);
  for (int essai = 0; essai < 50000; ++essai) {
    std::string t(alea() % 24, 'x');
    // Mostly ASCII, so that whole words of it come before and after the faults.
    for (char& c : t)
      if (alea() % 4 == 0) c = octets[alea() % sizeof octets];
    const size_t longueur = LongueurUtf8Valide(t);
    ASSERT_LE(longueur, t.size());
    ASSERT_TRUE(bienForme(t.substr(0, longueur))) << t;
    if (longueur < t.size()) {
      ASSERT_FALSE(bienForme(t)) << t;
      // No well-formed sequence starts at the byte where the prefix stops.
      for (size_t fin = longueur + 1; fin <= std::min(t.size(), longueur + 4); ++fin)
        ASSERT_FALSE(bienForme(t.substr(0, fin))) << t << " " << fin;
    }
  }
}

// The quick check answers true only for well-formed texts, and for every short text of ASCII and
// two-byte letters that lies inside a buffer; anything else it leaves to the whole check.
TEST(Utf16, QuickCheckSettlesCommonTextsAndNeverAcceptsAFault) {
  struct Cas {
    std::string texte;
    bool attendu;
  };
  const Cas cas[] = {
      {"", true},
      {"eleve numero 123456", true},
      {"\xC3\xA9l\xC3\xA8ve num\xC3\xA9ro 12", true},
      {std::string(32, 'a'), true},
      {std::string(33, 'a'), false},  // longer than two vectors: the whole check
      {std::string(15, 'a') + "\xC3\xA9" + std::string(15, 'b'), true},  // across the vectors
      {std::string(31, 'a') + "\xC3", false},                            // a lead at the end
      {"\xC3", false},
      {"a\xA9", false},         // a continuation without its lead
      {"\xC3\xA9\xA9", false},  // one too many
      {"\xC0\xAF", false},      // overlong
      {"\xC1\xBF", false},
      {"\xDF\xBF", true},
      {"\xE2\x82\xAC", false},  // well-formed, but three bytes: the whole check
      {"\xF0\x9F\x98\x80", false},
      {"\xFF", false},
  };
  for (const Cas& c : cas) {
    std::string tampon = c.texte + std::string(40, 'z');
    EXPECT_EQ(utf8::EstUtf8CourantValide(reinterpret_cast<const unsigned char*>(tampon.data()),
                                         c.texte.size(), tampon.size()),
              c.attendu)
        << c.texte;
  }
  // Too few bytes to read two vectors: the whole check.
  const std::string court = "abc";
  EXPECT_FALSE(utf8::EstUtf8CourantValide(reinterpret_cast<const unsigned char*>(court.data()),
                                          court.size(), court.size()));

  const char octets[] = {'a',    '\x80', '\xA0', '\xBF', '\xC0',
                         '\xC2', '\xC3', '\xDF', '\xE0', '\xE2'};
  std::mt19937 alea(5);
  size_t acceptes = 0;
  for (int essai = 0; essai < 50000; ++essai) {
    std::string t(alea() % 34, 'x');
    for (char& c : t)
      if (alea() % 3 == 0) c = octets[alea() % sizeof octets];
    std::string tampon = t + std::string(32, '\xC3');  // what follows must not count
    const bool rapide = utf8::EstUtf8CourantValide(
        reinterpret_cast<const unsigned char*>(tampon.data()), t.size(), tampon.size());
    const bool valide = LongueurUtf8Valide(t) == t.size();
    const bool courant = t.size() <= 32 && t.find_first_of("\xE0\xE2") == std::string::npos;
    ASSERT_EQ(rapide, valide && courant) << t;
    acceptes += rapide;
  }
  EXPECT_GT(acceptes, 1000u);
}

}  // namespace
}  // namespace calvane
