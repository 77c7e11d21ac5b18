/*
 * Checks that keys can be listed in the order of their values, compared by code unit, and that an
 * unknown key reads as empty text.
 */
#include <gtest/gtest.h>

#include "shared/collections/MappingCardinalString.h"

namespace calvane {
namespace {

TEST(MappingCardinalString, ValuesOrderByCodeUnitsWithCase) {
  MappingCardinalString m;
  m.Init(true);
  m.SetValue(1, "b");
  m.SetValue(2, "B");
  m.SetValue(3, "a");
  m.SetValue(4, "é");
  std::vector<uint32_t> cles;
  for (uint32_t c : m.Keys(true)) cles.push_back(c);
  // Capitals precede lower case and "é" follows ASCII: B, a, b, é gives keys 2, 3, 1, 4.
  EXPECT_EQ(cles, (std::vector<uint32_t>{2, 3, 1, 4}));
  EXPECT_EQ(m.GetValue(9), "");
}

}  // namespace
}  // namespace calvane
