#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "foundation/xi/BitsNumeros.h"

namespace calvane {
namespace {

std::vector<uint32_t> CommeVecteur(const std::set<uint32_t>& AEnsemble) {
  return {AEnsemble.begin(), AEnsemble.end()};
}

void VerifierEgal(const TBitsNumeros& ABits, const std::set<uint32_t>& AModele) {
  ASSERT_EQ(ABits.Nombre(), static_cast<int32_t>(AModele.size()));
  ASSERT_EQ(ABits.Vide(), AModele.empty());
  ASSERT_EQ(ABits.Valeurs(), CommeVecteur(AModele));
  ASSERT_EQ(ABits.Premier(), AModele.empty() ? 0u : *AModele.begin());
}

// Numbers on both sides of word boundaries, 0 and the largest, added twice and removed when absent.
TEST(BitsNumeros, AddsAndRemovesAroundWordBoundaries) {
  struct TCas {
    uint32_t Numero;
    bool Ajout;
    bool Reponse;
  };
  const TCas cas[] = {
      {63, true, true},   {64, true, true},   {63, true, false},  {0, true, true},
      {127, true, true},  {128, true, true},  {65, false, false}, {64, false, true},
      {64, false, false}, {5000, true, true}, {0, false, true},   {1u << 20, true, true},
  };
  TBitsNumeros bits;
  std::set<uint32_t> modele;
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << (c.Ajout ? "+" : "-") << c.Numero);
    EXPECT_EQ(c.Ajout ? bits.Ajouter(c.Numero) : bits.Retirer(c.Numero), c.Reponse);
    if (c.Ajout)
      modele.insert(c.Numero);
    else
      modele.erase(c.Numero);
    VerifierEgal(bits, modele);
    for (uint32_t n : {0u, 1u, 63u, 64u, 65u, 127u, 128u, 4999u, 5000u, 1u << 20, 0xFFFFFFFFu})
      EXPECT_EQ(bits.Contient(n), modele.count(n) == 1) << n;
  }
  bits.Vider();
  VerifierEgal(bits, {});
  EXPECT_FALSE(bits.Contient(5000));
  EXPECT_TRUE(bits.Ajouter(5000));
  VerifierEgal(bits, {5000});
}

// Many numbers at once outside a transaction, as a read gives them: runs of consecutive numbers
// starting and ending on either side of word boundaries, over numbers already held, given twice
// or overlapping, beside numbers out of order; the set and its count are those of a plain set.
TEST(BitsNumeros, ManyAtOnceCountOnlyTheNumbersNotYetHeld) {
  const auto plage = [](uint32_t ADebut, uint32_t AFin) {
    std::vector<uint32_t> numeros;
    for (uint32_t n = ADebut; n < AFin; ++n) numeros.push_back(n);
    return numeros;
  };
  const auto suivis = [](std::vector<uint32_t> AVecteur, const std::vector<uint32_t>& ASuite) {
    AVecteur.insert(AVecteur.end(), ASuite.begin(), ASuite.end());
    return AVecteur;
  };
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Deja;
    std::vector<uint32_t> Ajoutes;
  };
  const TCas cas[] = {
      {"one word, from 0", {}, plage(0, 64)},
      {"across two words", {}, plage(60, 70)},
      {"ending on a word's last bit", {}, plage(1, 64)},
      {"from a word's first bit", {}, plage(64, 65)},
      {"many words", {}, plage(1, 300)},
      {"over numbers held", {3, 64, 65, 199}, plage(1, 200)},
      {"twice", {}, suivis(plage(5, 80), plage(5, 80))},
      {"overlapping", {}, suivis(plage(5, 70), plage(60, 140))},
      {"out of order", {7}, {9, 8, 7, 130, 2, 3, 4, 0, 1, 200, 199}},
      {"a number held alone", {127}, {127}},
      // As long as a run from the first to the last, neither of them one.
      {"a number twice between a run's ends", {}, {1, 1, 3}},
      {"a number twice inside a run's length", {}, {10, 11, 13, 13, 14}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TBitsNumeros bits;
    std::set<uint32_t> modele;
    for (uint32_t n : c.Deja) {
      bits.Ajouter(n);
      modele.insert(n);
    }
    bits.AjouterPlusieurs(c.Ajoutes);
    modele.insert(c.Ajoutes.begin(), c.Ajoutes.end());
    VerifierEgal(bits, modele);
    // The count stays right for what follows: every number taken out again leaves it empty.
    for (uint32_t n : modele) EXPECT_TRUE(bits.Retirer(n));
    EXPECT_TRUE(bits.Vide());
  }
}

// Whether a table's rows are one run, which it finds once for all its waiting indexes: runs of
// every length, broken by a repeated number, a gap or a step back, and runs that would pass 2^32.
TEST(BitsNumeros, ConsecutiveNumbersAreToldApartFromAnythingElse) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Numeros;
    bool Consecutifs;
  };
  const TCas cas[] = {
      {"none", {}, true},
      {"one", {7}, true},
      {"a run", {5, 6, 7, 8}, true},
      {"a run from 0", {0, 1, 2}, true},
      {"a run ending at 2^32 - 1", {0xFFFFFFFDu, 0xFFFFFFFEu, 0xFFFFFFFFu}, true},
      {"a number twice", {5, 6, 6, 7}, false},
      {"a gap", {5, 6, 8}, false},
      {"a step back", {5, 6, 5}, false},
      {"the last number wrong", {1, 2, 3, 3}, false},
      {"wrapping past 2^32", {0xFFFFFFFFu, 0u}, false},
  };
  for (const TCas& c : cas) EXPECT_EQ(NumerosConsecutifs(c.Numeros), c.Consecutifs) << c.Nom;
}

// A run told at once, from and to either side of word boundaries, over numbers held or not: the
// set and its count are a plain set's; inside a transaction it is undone with the level.
TEST(BitsNumeros, ARunIsAddedAsItsNumbersOneByOne) {
  struct TCas {
    const char* Nom;
    std::vector<uint32_t> Deja;
    uint32_t Premier;
    size_t Nombre;
  };
  const TCas cas[] = {
      {"none", {3}, 10, 0},
      {"one", {}, 64, 1},
      {"within a word", {}, 3, 20},
      {"across words", {}, 60, 140},
      {"over numbers held", {0, 63, 64, 130, 500}, 1, 300},
      {"all held already", {5, 6, 7}, 5, 3},
  };
  for (const bool enTransaction : {false, true}) {
    for (const TCas& c : cas) {
      SCOPED_TRACE(testing::Message() << c.Nom << (enTransaction ? ", in a transaction" : ""));
      TBitsNumeros bits;
      std::set<uint32_t> modele;
      for (uint32_t n : c.Deja) {
        bits.Ajouter(n);
        modele.insert(n);
      }
      const std::set<uint32_t> avant = modele;
      if (enTransaction) bits.DebutTransaction();
      bits.AjouterSuite(c.Premier, c.Nombre);
      for (size_t i = 0; i < c.Nombre; ++i) modele.insert(c.Premier + static_cast<uint32_t>(i));
      VerifierEgal(bits, modele);
      if (enTransaction) {
        bits.AnnulerTransaction();
        VerifierEgal(bits, avant);
      }
    }
  }
}

// Nested transactions with emptyings inside them, each level undone or kept at random, against a
// stack of copies of a plain set.
TEST(BitsNumeros, NestedTransactionsUndoWhatTheyDidAndKeepWhatWasKept) {
  TBitsNumeros bits;
  std::set<uint32_t> modele;
  std::vector<std::set<uint32_t>> copies;
  std::mt19937 alea(7);
  for (int etape = 0; etape < 40000; ++etape) {
    const uint32_t choix = alea() % 100;
    const uint32_t numero = alea() % 700;
    if (choix < 40) {
      ASSERT_EQ(bits.Ajouter(numero), modele.insert(numero).second);
    } else if (choix < 70) {
      ASSERT_EQ(bits.Retirer(numero), modele.erase(numero) == 1);
    } else if (choix < 72) {
      bits.Vider();
      modele.clear();
    } else if (choix < 75) {
      // Many at once, some there already, some twice, past the words held so far.
      std::vector<uint32_t> numeros;
      for (uint32_t i = alea() % 9; i > 0; --i) numeros.push_back(alea() % 900);
      if (!numeros.empty()) numeros.push_back(numeros.front());
      bits.AjouterPlusieurs(numeros);
      modele.insert(numeros.begin(), numeros.end());
    } else if (choix < 82 && copies.size() < 6) {
      bits.DebutTransaction();
      copies.push_back(modele);
    } else if (choix < 90 && !copies.empty()) {
      bits.ValiderTransaction();
      copies.pop_back();
    } else if (!copies.empty()) {
      bits.AnnulerTransaction();
      modele = copies.back();
      copies.pop_back();
    }
    ASSERT_EQ(bits.NiveauTransaction(), static_cast<int32_t>(copies.size()));
    if (etape % 97 == 0) VerifierEgal(bits, modele);
  }
  while (!copies.empty()) {
    bits.AnnulerTransaction();
    modele = copies.back();
    copies.pop_back();
    VerifierEgal(bits, modele);
  }
}

// Kept by an inner transaction, changes are still undone by the one around it, emptying included.
TEST(BitsNumeros, TheOuterTransactionUndoesWhatAnInnerOneKept) {
  TBitsNumeros bits;
  bits.Ajouter(3);
  bits.Ajouter(70);
  bits.DebutTransaction();
  bits.Ajouter(10);
  bits.DebutTransaction();
  bits.Vider();
  bits.Ajouter(200);
  bits.Retirer(3);
  bits.ValiderTransaction();
  VerifierEgal(bits, {200});
  bits.AnnulerTransaction();
  VerifierEgal(bits, {3, 70});
  EXPECT_EQ(bits.NiveauTransaction(), 0);
}

// The journal a first transaction made stays for the next: whether that one was kept
// or undone, changes between the two are not journalled, an emptying there gives the
// bits back for good, and undoing the next brings back the state it started from.
TEST(BitsNumeros, ATransactionAfterAnEndedOneUndoesOnlyItsOwnChanges) {
  for (bool valider : {true, false}) {
    SCOPED_TRACE(valider ? "first kept" : "first undone");
    TBitsNumeros bits;
    bits.Ajouter(5);
    bits.DebutTransaction();
    bits.Vider();
    bits.Ajouter(64);
    if (valider)
      bits.ValiderTransaction();
    else
      bits.AnnulerTransaction();
    bits.Vider();
    bits.Ajouter(7);
    bits.Ajouter(130);
    EXPECT_EQ(bits.NiveauTransaction(), 0);
    bits.DebutTransaction();
    bits.Retirer(7);
    bits.Vider();
    bits.Ajouter(1);
    bits.AnnulerTransaction();
    VerifierEgal(bits, {7, 130});
    EXPECT_EQ(bits.NiveauTransaction(), 0);
  }
}

}  // namespace
}  // namespace calvane
