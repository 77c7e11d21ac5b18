/*
 * Pins down how TMemoryStream treats its size, position and memory: gaps, emptying, adopted
 * buffers, short reads and copies between streams. Expected contents are string views with an
 * explicit length, because many hold zero bytes at which a plain C string would end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"

namespace calvane {
namespace {

using namespace std::string_view_literals;

TEST(FluxMemoire, WriteAfterTheEndFillsTheGapWithZeros) {
  TMemoryStream flux;
  flux.SetPosition(2);
  const uint8_t octet = 7;
  EXPECT_EQ(flux.Write(&octet, 1), 1);
  // Two zeros for the skipped places 0 and 1, then the byte written at 2.
  EXPECT_EQ(flux.Octets(), ("\x00\x00\x07"sv));
  EXPECT_EQ(flux.Restant(), 0);
}

// Emptied, a stream keeps its memory, but what it held before never shows:
// neither in a gap left by writing past the end nor in a size set larger.
TEST(FluxMemoire, ClearKeepsTheMemoryButNotTheFormerBytes) {
  TMemoryStream flux;
  flux.WriteBuffer("abcdefgh"sv);
  const char* memoire = flux.Memory();
  flux.Clear();
  EXPECT_EQ(flux.Size(), 0);
  EXPECT_EQ(flux.Position(), 0);
  flux.SetPosition(2);
  flux.WriteBuffer("x"sv);
  // The three bytes needed fit in the memory kept from the first eight, so the address must not
  // change.
  EXPECT_EQ(flux.Memory(), memoire);
  EXPECT_EQ(flux.Octets(), ("\x00\x00x"sv));
  flux.SetSize(5);
  EXPECT_EQ(flux.Octets(), ("\x00\x00x\x00\x00"sv));
  // Cutting to 1 drops the x at index 2. Growing back to 3 must show a zero there, not the old
  // byte.
  flux.SetSize(1);
  flux.SetSize(3);
  EXPECT_EQ(flux.Octets(), ("\x00\x00\x00"sv));
  flux.LibererMemoire();
  EXPECT_EQ(flux.Size(), 0);
  EXPECT_EQ(flux.Octets(), ""sv);
}

// Bytes handed over in and out are not copied: the same memory goes round.
TEST(FluxMemoire, AdoptedBytesAreReadInPlaceAndExtractedWithTheirMemory) {
  std::vector<uint8_t> octets{1, 2, 3};
  const uint8_t* memoire = octets.data();
  TMemoryStream flux;
  flux.Adopter(std::move(octets));
  EXPECT_EQ(flux.Size(), 3);
  EXPECT_EQ(flux.Position(), 0);
  EXPECT_EQ(reinterpret_cast<const uint8_t*>(flux.Memory()), memoire);
  uint8_t lu[2];
  // Two of the three bytes are taken, which leaves the position at 2 for the refused read that
  // follows.
  EXPECT_TRUE(flux.LireDirect(lu, 2));
  EXPECT_EQ(lu[1], 2);
  EXPECT_FALSE(flux.LireDirect(lu, 2));  // one byte left: nothing read
  EXPECT_EQ(flux.Position(), 2);
  flux.Clear();
  flux.EcrireDirect("\x09", 1);
  const std::vector<uint8_t> extraits = flux.Extraire();
  EXPECT_EQ(extraits, std::vector<uint8_t>{9});
  // Clear kept the adopted buffer and the single byte went into it, so the vector handed out still
  // has the first address.
  EXPECT_EQ(extraits.data(), memoire);
  EXPECT_EQ(flux.Size(), 0);
  // After giving its memory away the stream must still accept writes.
  flux.WriteBuffer("ab"sv);
  EXPECT_EQ(flux.Octets(), "ab"sv);
}

TEST(FluxMemoire, ShortReadAnswersWhatWasThereAndReadAllRaises) {
  TMemoryStream flux("\x01\x02\x03"sv);
  uint8_t tampon[4] = {};
  // Four bytes asked, three present: Read reports 3 without raising.
  EXPECT_EQ(flux.Read(tampon, 4), 3);
  flux.SetPosition(1);
  try {
    // From position 1 only two bytes remain, so asking for three raises.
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
  // This second copy also shows that the refused one left the source at position 1, since it
  // yields bytes 2 and 3.
  EXPECT_EQ(destination.CopyFrom(source, 2), 2);
  EXPECT_EQ(destination.Octets(), ("\x02\x03"sv));
}

TEST(FluxMemoire, CopyOfZeroTakesTheWholeSourceFromItsBeginning) {
  TMemoryStream source("\x01\x02\x03"sv);
  source.SetPosition(3);
  TMemoryStream destination;
  // A count of 0 does not mean "nothing": the source stands at its end, and still all three bytes
  // are copied.
  EXPECT_EQ(destination.CopyFrom(source, 0), 3);
  EXPECT_EQ(destination.Octets(), ("\x01\x02\x03"sv));
}

}  // namespace
}  // namespace calvane
