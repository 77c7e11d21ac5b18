#include <gtest/gtest.h>

#include "foundation/collections/AssociationStringObject.h"

namespace calvane {
namespace {

// Counts its destructions.
struct TObjetCompte {
  explicit TObjetCompte(int* ADetruits) : FDetruits(ADetruits) {}
  ~TObjetCompte() { ++*FDetruits; }
  int* FDetruits;
};

TEST(AssociationStringObject, NilRemovesAndCaseMatters) {
  TAssociationStringObject<TObjetCompte> association(false, false);
  int detruits = 0;
  TObjetCompte a(&detruits), b(&detruits);
  association.SetValeur("Cle", &a);
  association.SetValeur("cle", &b);
  EXPECT_EQ(association.NombreCles(), 2);
  EXPECT_EQ(association.GetValeur("Cle"), &a);
  EXPECT_EQ(association.GetValeur("cle"), &b);
  EXPECT_EQ(association.GetValeur("CLE"), nullptr);
  association.SetValeur("Cle", nullptr);
  EXPECT_EQ(association.NombreCles(), 1);
  EXPECT_EQ(association.GetValeur("Cle"), nullptr);
  EXPECT_EQ(detruits, 0);
}

TEST(AssociationStringObject, CountsKeysAndReusesTheFreedSlot) {
  TAssociationStringObject<TObjetCompte> association(false, false);
  int detruits = 0;
  TObjetCompte o(&detruits);
  for (const char* cle : {"c", "a", "b"}) association.SetValeur(cle, &o);
  association.SetValeur("a", nullptr);
  EXPECT_EQ(association.NombreCles(), 2);
  association.SetValeur("d", &o);
  EXPECT_EQ(association.SlotsUtilises(), 3);
  std::vector<std::string> cles;
  std::string cle;
  for (bool ok = association.PremiereCle(cle); ok; ok = association.CleSuivante(cle))
    cles.push_back(cle);
  EXPECT_EQ(cles, (std::vector<std::string>{"b", "c", "d"}));
}

TEST(AssociationStringObject, OwnerWithValueIndexReleasesASharedObjectOnce) {
  int detruits = 0;
  {
    TAssociationStringObject<TObjetCompte> association(true, true);
    auto* partage = new TObjetCompte(&detruits);
    association.SetValeur("x", partage);
    association.SetValeur("y", partage);
    association.SetValeur("z", new TObjetCompte(&detruits));
    association.SetValeur("x", nullptr);
    EXPECT_EQ(detruits, 0);  // still held under "y"
    TObjetCompte* valeur = nullptr;
    int distinctes = 0;
    for (bool ok = association.PremiereValeur(valeur); ok; ok = association.ValeurSuivante(valeur))
      ++distinctes;
    EXPECT_EQ(distinctes, 2);
    association.SetValeur("y", nullptr);
    EXPECT_EQ(detruits, 1);
    association.SetValeur("w", new TObjetCompte(&detruits));
    association.SetValeur("v", association.GetValeur("w"));
  }
  EXPECT_EQ(detruits, 3);  // "z" once, the object of "w" and "v" once
}

}  // namespace
}  // namespace calvane
