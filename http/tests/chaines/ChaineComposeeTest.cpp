/*
 * Checks a text made by joining fragments with one of three patterns, chosen by whether there are
 * one, two or more of them. Create cuts the patterns at their $ marks into prefixes, separators
 * and suffixes, and must come before the fragments, since it empties the list.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "http/chaines/ChaineComposee.h"

namespace calvane {
namespace {

TypeChaineComposee Composee() {
  TypeChaineComposee chaine;
  // In the third pattern R repeats between fragments and F stands once before the last, so four
  // fragments give P f1 R f2 R f3 F f4 S.
  chaine.Create("U[$1]", "D[$1+$2]", "P$1R$2F$3S");
  return chaine;
}

TEST(ChaineComposeeTest, JoinsByTheCountOfFragments) {
  TypeChaineComposee chaine = Composee();
  const char* attendus[] = {"",           "U[f1]",         "D[f1+f2]",
                            "Pf1Rf2Ff3S", "Pf1Rf2Rf3Ff4S", "Pf1Rf2Rf3Rf4Ff5S"};
  EXPECT_EQ(chaine.EnChaine(), attendus[0]);
  for (int n = 1; n <= 5; ++n) {
    chaine.AjouterFragment("f" + std::to_string(n));
    EXPECT_EQ(chaine.EnChaine(), attendus[n]) << n;
  }
}

TEST(ChaineComposeeTest, CasPatternsAndEmptyPieces) {
  TypeChaineComposee chaine;
  chaine.Create("Or seul l'attribut \"$1\" a été renvoyé",
                "Or les attributs renvoyés sont \"$1\" et \"$2\".",
                "Or les attributs renvoyés sont \"$1\", \"$2\" et \"$3\".");
  for (const char* attribut : {"mail", "uid", "nom"}) chaine.AjouterFragment(attribut);
  EXPECT_EQ(chaine.EnChaine(), "Or les attributs renvoyés sont \"mail\", \"uid\" et \"nom\".");

  // Marks side by side leave empty pieces. The third pattern has only three marks, so "$4" is
  // plain text and becomes its suffix.
  chaine.Create("$1", "$1$2", "$1$2$3$4");
  EXPECT_EQ(chaine.FPrefixeUnFragment, "");
  EXPECT_EQ(chaine.FSuffixeUnFragment, "");
  EXPECT_EQ(chaine.FSeparateurDeuxFragments, "");
  EXPECT_EQ(chaine.FSuffixeNFragments, "$4");
}

TEST(ChaineComposeeTest, FaultyPatternsRaiseNamingTheFirstOne) {
  struct TCas {
    const char* Un;
    const char* Deux;
    const char* N;
    const char* Fautif;
  };
  // Each row has one faulty pattern, with a mark missing or out of order, and the message must
  // quote it.
  const TCas cas[] = {
      {"sans", "$1$2", "$1$2$3", "sans"},
      {"$1", "$1 seul", "$1$2$3", "$1 seul"},
      {"$1", "$2 puis $1", "$1$2$3", "$2 puis $1"},
      {"$1", "$1$2", "$1 $3 $2", "$1 $3 $2"},
  };
  for (const TCas& c : cas) {
    TypeChaineComposee chaine;
    // This earlier fragment must be gone even when Create raises.
    chaine.AjouterFragment("vieux");
    try {
      chaine.Create(c.Un, c.Deux, c.N);
      ADD_FAILURE() << c.Fautif;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(),
                std::string("Erreur de format de chaine composée \"") + c.Fautif + "\"");
    }
    EXPECT_EQ(chaine.FNombreDeFragments, 0u);
  }
}

}  // namespace
}  // namespace calvane
