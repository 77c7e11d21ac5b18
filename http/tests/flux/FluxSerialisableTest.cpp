#include <gtest/gtest.h>

#include "http/flux/FluxSerialisable.h"

namespace calvane {
namespace {

TEST(FluxSerialisableTest, ContentThenPositionRoundTrip) {
  TFluxSerialisable flux;
  flux.WriteBuffer(std::string_view("0123456789"));
  flux.SetPosition(4);
  TMemoryStream octets;
  {
    TBinaryFormatter formateur(octets);
    flux.Ecrire(formateur);
  }
  EXPECT_EQ(flux.Position(), 4);
  std::string attendu(
      "\x0a\x00\x00\x00"
      "0123456789"
      "\x04\x00\x00\x00\x00\x00\x00\x00",
      22);
  EXPECT_EQ(octets.Octets(), attendu);
  octets.SetPosition(0);
  TFluxSerialisable lu;
  TBinaryFormatter lecteur(octets);
  lu.Lire(lecteur);
  EXPECT_EQ(lu.Octets(), "0123456789");
  EXPECT_EQ(lu.Position(), 4);
}

TEST(FluxSerialisableTest, EmptyStreamIsALengthOfZeroThenPositionZero) {
  TFluxSerialisable flux;
  TMemoryStream octets;
  TBinaryFormatter formateur(octets);
  flux.Ecrire(formateur);
  EXPECT_EQ(octets.Octets(), std::string(12, '\0'));
}

}  // namespace
}  // namespace calvane
