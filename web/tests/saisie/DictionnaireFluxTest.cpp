/*
 * Checks the binary form of a dictionary of named streams against fixed bytes, in writing and in
 * reading, then the refusal of impossible file counts. Counts and lengths take four bytes, low
 * byte first, and each position takes eight.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "web/saisie/DictionnaireFlux.h"

namespace calvane {
namespace {

using namespace std::string_view_literals;

// "a" holding "xy" read up to 1, then "b" empty.
constexpr std::string_view KOctetsDictionnaireFlux =
    "\x02\x00\x00\x00"
    "\x01\x00\x00\x00"
    "a"
    "\x02\x00\x00\x00"
    "xy"
    "\x01\x00\x00\x00\x00\x00\x00\x00"
    "\x01\x00\x00\x00"
    "b"
    "\x00\x00\x00\x00"
    "\x00\x00\x00\x00\x00\x00\x00\x00"sv;

TEST(DictionnaireFlux, OctetsEcritsEtRelus) {
  TDictionnaireFlux::TypeFlux fichiers;
  auto premier = std::make_unique<TFluxSerialisable>();
  premier->WriteBuffer("xy"sv);
  // Position 1 is neither the start nor the end of "xy", so a position lost on the way would show.
  premier->SetPosition(1);
  // "b" is inserted first, yet the expected bytes start with "a": the output does not follow
  // insertion order.
  fichiers["b"] = std::make_unique<TFluxSerialisable>();
  fichiers["a"] = std::move(premier);
  TDictionnaireFlux dictionnaire(std::move(fichiers));
  TMemoryStream ecrit;
  TBinaryFormatter ecriture(ecrit);
  dictionnaire.Serialiser(ecriture, TFSTout::Format());
  EXPECT_EQ(ecrit.Octets(), KOctetsDictionnaireFlux);

  TMemoryStream lu(KOctetsDictionnaireFlux);
  TBinaryFormatter lecture(lu);
  TDictionnaireFlux relu;
  relu.Deserialiser(lecture, TFSTout::Format());
  ASSERT_EQ(relu.Flux().size(), 2u);
  EXPECT_EQ(relu.Flux().at("a")->Octets(), "xy");
  EXPECT_EQ(relu.Flux().at("a")->Position(), 1);
  EXPECT_EQ(relu.Flux().at("b")->Size(), 0);
}

TEST(DictionnaireFlux, NombreDeFichiersHorsBornesRefuse) {
  // The counts read as 257 and as four FF bytes (-1 if signed). The sv suffix keeps the zero
  // bytes, where a plain literal would stop at the first.
  for (std::string_view nombre : {"\x01\x01\x00\x00"sv, "\xFF\xFF\xFF\xFF"sv}) {
    TMemoryStream lu(nombre);
    TBinaryFormatter lecture(lu);
    TDictionnaireFlux relu;
    EXPECT_THROW(relu.Deserialiser(lecture, TFSTout::Format()), EFluxSerialisable);
  }
}

}  // namespace
}  // namespace calvane
