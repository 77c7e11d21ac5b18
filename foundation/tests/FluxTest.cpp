/*
 * Exercises the memory stream at its limits: writing beyond the end, reading more than remains and
 * copying between streams. Each test builds its own streams, so none depends on another.
 */
#include <gtest/gtest.h>

#include "foundation/Exception.h"
#include "foundation/Flux.h"

namespace calvane {
namespace {

using Octets = std::vector<uint8_t>;

TEST(FluxMemoire, WriteAfterTheEndFillsTheGapWithZeros) {
  TFluxMemoire flux;
  flux.SetPosition(2);
  const uint8_t octet = 7;
  EXPECT_EQ(flux.Ecrire(&octet, 1), 1);
  EXPECT_EQ(flux.Octets(), (Octets{0, 0, 7}));
  EXPECT_EQ(flux.Restant(), 0);
}

TEST(FluxMemoire, ShortReadAnswersWhatWasThereAndReadAllRaises) {
  TFluxMemoire flux(Octets{1, 2, 3});
  uint8_t tampon[4] = {};
  EXPECT_EQ(flux.Lire(tampon, 4), 3);
  // Two bytes remain from here, one fewer than LireTout is asked for.
  flux.SetPosition(1);
  try {
    flux.LireTout(tampon, 3);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
}

TEST(FluxMemoire, CopyRefusesMoreThanTheSourceHoldsBeforeWritingAnything) {
  TFluxMemoire source(Octets{1, 2, 3});
  source.SetPosition(1);
  TFluxMemoire destination;
  EXPECT_THROW(destination.CopierDepuis(source, 3), EReadError);
  EXPECT_EQ(destination.GetTaille(), 0);
  // Succeeds with bytes 2 and 3 only if the refused copy left the source position at 1.
  EXPECT_EQ(destination.CopierDepuis(source, 2), 2);
  EXPECT_EQ(destination.Octets(), (Octets{2, 3}));
}

TEST(FluxMemoire, CopyOfZeroTakesTheWholeSourceFromItsBeginning) {
  TFluxMemoire source(Octets{1, 2, 3});
  // Starting at the end shows that a count of 0 rewinds the source: without that, nothing would be
  // left to copy.
  source.SetPosition(3);
  TFluxMemoire destination;
  EXPECT_EQ(destination.CopierDepuis(source, 0), 3);
  EXPECT_EQ(destination.Octets(), (Octets{1, 2, 3}));
}

}  // namespace
}  // namespace calvane
