/*
 * Checks the draws of TRandomObjet, whose static calls share one generator: a seed fixes the
 * sequence, and numbers passed as excluded never come out.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/aleatoire/RandomObjet.h"
#include "platform/erreurs/Exception.h"

namespace calvane {
namespace {

TEST(RandomObjet, SeededGeneratorGivesTheLinearCongruentialSequence) {
  TRandomObjet::Initialiser(12345);
  EXPECT_EQ(TRandomObjet::GetCardinal(999999999), 385350532u);
  EXPECT_EQ(TRandomObjet::GetCardinal(999999999), 289354419u);
  EXPECT_EQ(TRandomObjet::GetCardinal(999999999), 79735038u);
}

TEST(RandomObjet, DrawsStayInRangeAndAvoidTheExcludedNumbers) {
  TRandomObjet::Initialiser(7);
  const std::vector<uint32_t> interdits = {2, 4, 5};
  std::set<uint32_t> vus;
  for (int tirage = 0; tirage < 500; ++tirage) vus.insert(TRandomObjet::GetCardinal(5, interdits));
  // Equality also proves that both remaining numbers do come up in the 500 draws.
  EXPECT_EQ(vus, (std::set<uint32_t>{1, 3}));
}

TEST(RandomObjet, OneNumberLeftIsTheOnlyDraw) {
  TRandomObjet::Initialiser(99);
  // The repeated 4 and the out-of-range 40 must not count: five entries here still leave 3 free.
  const std::vector<uint32_t> interdits = {1, 2, 4, 4, 40};
  for (int tirage = 0; tirage < 20; ++tirage)
    EXPECT_EQ(TRandomObjet::GetCardinal(4, interdits), 3u);
}

TEST(RandomObjet, EveryNumberExcludedRaisesInsteadOfLooping) {
  struct Cas {
    uint32_t Max;
    std::vector<uint32_t> Interdits;
  };
  // The last case has an empty range, as draws start at 1.
  const std::vector<Cas> cas = {{1, {1}}, {3, {3, 1, 2}}, {3, {0, 1, 2, 3, 9}}, {0, {1}}};
  for (const Cas& unCas : cas)
    EXPECT_THROW(TRandomObjet::GetCardinal(unCas.Max, unCas.Interdits), Exception) << unCas.Max;
}

}  // namespace
}  // namespace calvane
