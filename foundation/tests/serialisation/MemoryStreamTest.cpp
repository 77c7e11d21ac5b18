#include <gtest/gtest.h>

#include "foundation/erreurs/Exception.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {
namespace {

using namespace std::string_view_literals;

TEST(FluxMemoire, WriteAfterTheEndFillsTheGapWithZeros) {
  TMemoryStream flux;
  flux.SetPosition(2);
  const uint8_t octet = 7;
  EXPECT_EQ(flux.Write(&octet, 1), 1);
  EXPECT_EQ(flux.Octets(), ("\x00\x00\x07"sv));
  EXPECT_EQ(flux.Restant(), 0);
}

TEST(FluxMemoire, ShortReadAnswersWhatWasThereAndReadAllRaises) {
  TMemoryStream flux("\x01\x02\x03"sv);
  uint8_t tampon[4] = {};
  EXPECT_EQ(flux.Read(tampon, 4), 3);
  flux.SetPosition(1);
  try {
    flux.ReadBuffer(tampon, 3);
    FAIL();
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Erreur de lecture du flux");
  }
}

TEST(FluxMemoire, CopyRefusesMoreThanTheSourceHoldsBeforeWritingAnything) {
  TMemoryStream source("\x01\x02\x03"sv);
  source.SetPosition(1);
  TMemoryStream destination;
  EXPECT_THROW(destination.CopyFrom(source, 3), EReadError);
  EXPECT_EQ(destination.Size(), 0);
  EXPECT_EQ(destination.CopyFrom(source, 2), 2);
  EXPECT_EQ(destination.Octets(), ("\x02\x03"sv));
}

TEST(FluxMemoire, CopyOfZeroTakesTheWholeSourceFromItsBeginning) {
  TMemoryStream source("\x01\x02\x03"sv);
  source.SetPosition(3);
  TMemoryStream destination;
  EXPECT_EQ(destination.CopyFrom(source, 0), 3);
  EXPECT_EQ(destination.Octets(), ("\x01\x02\x03"sv));
}

}  // namespace
}  // namespace calvane
