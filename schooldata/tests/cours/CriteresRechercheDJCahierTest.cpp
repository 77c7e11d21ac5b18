/*
 * Fills the subject, every resource set, the classes and the date of a criteria record with
 * non-default values, then checks that Init empties the sets and zeroes the rest.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/CriteresRechercheDJCahier.h"

namespace calvane {
namespace {

TEST(CriteresRechercheDJCahier, InitVideChaqueChamp) {
  TypeCriteresRechercheDJCahier criteres;
  criteres.NumeroMatiere = 4;
  for (TypeEnsembleCardinal& ensemble : criteres.Ressources) ensemble.Add(7);
  criteres.Classes.Add(3);
  criteres.Date = 45000.5;
  criteres.Init();
  EXPECT_EQ(criteres.NumeroMatiere, 0u);
  for (const TypeEnsembleCardinal& ensemble : criteres.Ressources) EXPECT_EQ(ensemble.Count(), 0);
  EXPECT_EQ(criteres.Classes.Count(), 0);
  EXPECT_EQ(criteres.Date, 0);
}

}  // namespace
}  // namespace calvane
