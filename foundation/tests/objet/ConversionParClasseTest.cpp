/*
 * Builds objects through per-class factories, holds them by a TObjetInterfacable pointer and
 * checks what CommeClasse answers when they are converted to TVehicule and TVoiture. Each table
 * row pairs a factory with the two expected answers, and a single parameterized body runs for
 * every row. A separate test covers the null pointer.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/objet/ConversionParClasse.h"

namespace calvane {
namespace {

class TVehicule : public TObjetInterfacable {
  CALVANE_CLASSE(TVehicule, TObjetInterfacable)
};

class TVoiture : public TVehicule {
  CALVANE_CLASSE(TVoiture, TVehicule)
};

// A class that names no descriptor of its own is its parent's for the descriptors, and still
// one of its ancestors.
class TBreak : public TVoiture {};

// Shares only the root with TVehicule, so both conversions must answer null for it.
class TMaison : public TObjetInterfacable {
  CALVANE_CLASSE(TMaison, TObjetInterfacable)
};

struct TCasConversion {
  // Also becomes the test name, so it must be unique among the rows and hold only characters
  // GoogleTest accepts there.
  const char* Objet;
  std::unique_ptr<TObjetInterfacable> (*Creer)();
  bool EstVehicule;
  bool EstVoiture;
};

template <class T>
std::unique_ptr<TObjetInterfacable> Fabriquer() {
  return CreerPossedeEnTantQue<TObjetInterfacable, T>();
}

class ConversionParClasse : public ::testing::TestWithParam<TCasConversion> {};

TEST_P(ConversionParClasse, AnObjectIsOfItsClassAndItsAncestorsOnly) {
  const TCasConversion& cas = GetParam();
  std::unique_ptr<TObjetInterfacable> objet = cas.Creer();
  // The reference form and the pointer form are both exercised here, and each must answer null
  // when the class does not match.
  TVehicule* vehicule = CommeClasse<TVehicule>(*objet);
  TVoiture* voiture = CommeClasse<TVoiture>(objet.get());
  EXPECT_EQ(vehicule != nullptr, cas.EstVehicule);
  EXPECT_EQ(voiture != nullptr, cas.EstVoiture);
  // The object itself, whatever its place among its bases.
  if (vehicule) EXPECT_EQ(static_cast<TObjetInterfacable*>(vehicule), objet.get());
  if (voiture) EXPECT_EQ(static_cast<TObjetInterfacable*>(voiture), objet.get());
  EXPECT_EQ(CommeClasse<TObjetInterfacable>(*objet), objet.get());
}

INSTANTIATE_TEST_SUITE_P(
    Classes, ConversionParClasse,
    ::testing::Values(TCasConversion{"vehicule", &Fabriquer<TVehicule>, true, false},
                      TCasConversion{"voiture", &Fabriquer<TVoiture>, true, true},
                      TCasConversion{"break", &Fabriquer<TBreak>, true, true},
                      TCasConversion{"maison", &Fabriquer<TMaison>, false, false}),
    [](const auto& AInfo) { return std::string(AInfo.param.Objet); });

TEST(ConversionParClasseNul, NothingIsNoObject) {
  TVehicule* rien = nullptr;
  EXPECT_EQ(CommeClasse<TVoiture>(rien), nullptr);
}

}  // namespace
}  // namespace calvane
