#include <gtest/gtest.h>

#include <random>

#include "foundation/texte/Utf16.h"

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

}  // namespace
}  // namespace calvane
