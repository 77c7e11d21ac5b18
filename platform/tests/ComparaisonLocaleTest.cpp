/*
 * Checks a table of string pairs against a locale-aware comparison, each row giving the expected
 * result with or without case. Every row goes through the char form, and rows made only of ASCII
 * go through the UTF-16 form too, with the same expectation.
 */
#include <gtest/gtest.h>

#include "platform/texte/ComparaisonLocale.h"

namespace calvane {
namespace {

struct CasComparaison {
  const char* a;
  const char* b;
  bool ignorerCasse;
  // Compared for equality, not by sign: returning -2 where -1 is expected fails.
  int32_t attendu;
};

class ComparaisonLocale : public ::testing::TestWithParam<CasComparaison> {};

TEST_P(ComparaisonLocale, OrdersAsTheFrenchCollation) {
  const CasComparaison& c = GetParam();
  EXPECT_EQ(ComparerTextesLocale(c.a, c.b, c.ignorerCasse), c.attendu);
  std::u16string a16(c.a, c.a + std::char_traits<char>::length(c.a));
  // Only ASCII cases go through the UTF-16 form unchanged.
  bool ascii = true;
  // Without the cast, a signed char of 0x80 or more would be negative and count as ASCII. "été"
  // would then be widened byte by byte into the wrong UTF-16 text.
  for (const char* p = c.a; *p; ++p) ascii &= static_cast<unsigned char>(*p) < 0x80;
  for (const char* p = c.b; *p; ++p) ascii &= static_cast<unsigned char>(*p) < 0x80;
  if (ascii) {
    std::u16string b16(c.b, c.b + std::char_traits<char>::length(c.b));
    EXPECT_EQ(ComparerTextesLocaleUtf16(a16, b16, c.ignorerCasse), c.attendu);
  }
}

INSTANTIATE_TEST_SUITE_P(Cas, ComparaisonLocale,
                         ::testing::Values(CasComparaison{"abc", "ABC", true, 0},
                                           CasComparaison{"abc", "ABC", false, -1},
                                           CasComparaison{"abc", "abd", true, -1},
                                           // Accents stay significant when case is ignored, and
                                           // sort next to their base letter, not after "z".
                                           CasComparaison{"été", "ete", true, 1},
                                           CasComparaison{"été", "f", true, -1},
                                           CasComparaison{"", "a", true, -1},
                                           CasComparaison{"b", "", false, 1}));

}  // namespace
}  // namespace calvane
