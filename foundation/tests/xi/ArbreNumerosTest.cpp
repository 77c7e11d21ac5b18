#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "foundation/xi/ArbreNumeros.h"
#include "foundation/xi/ArbreNumerosNoeuds.h"

namespace calvane {
namespace {

// A predicate on the keys alone, searched without being counted.
struct TAvantCleEssaiFin {
  uint64_t Cible;
  bool operator()(uint32_t, uint64_t ACle) const { return ACle < Cible; }
};

// Random edits mirrored on a plain vector, crossing node splits and merges.
TEST(ArbreNumeros, PositionalEditsMatchAPlainVector) {
  TArbreNumeros arbre;
  std::vector<uint32_t> modele;
  std::mt19937 alea(42);
  for (int etape = 0; etape < 60000; ++etape) {
    int32_t n = static_cast<int32_t>(modele.size());
    int choix = static_cast<int>(alea() % 10);
    if (choix < 6 || n == 0) {
      int32_t pos = static_cast<int32_t>(alea() % static_cast<uint32_t>(n + 1));
      uint32_t v = alea();
      arbre.Inserer(pos, v);
      modele.insert(modele.begin() + pos, v);
    } else if (choix < 9) {
      int32_t pos = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      ASSERT_EQ(arbre.Supprimer(pos), modele[static_cast<size_t>(pos)]);
      modele.erase(modele.begin() + pos);
    } else {
      int32_t pos = static_cast<int32_t>(alea() % static_cast<uint32_t>(n));
      uint32_t v = alea();
      ASSERT_EQ(arbre.Remplacer(pos, v), modele[static_cast<size_t>(pos)]);
      modele[static_cast<size_t>(pos)] = v;
    }
    if (etape % 5000 == 0) {
      ASSERT_EQ(arbre.Valeurs(), modele);
    }
  }
  ASSERT_EQ(arbre.Nombre(), static_cast<int32_t>(modele.size()));
  EXPECT_EQ(arbre.Valeurs(), modele);
  for (size_t i = 0; i < modele.size(); i += 97)
    EXPECT_EQ(arbre.Lire(static_cast<int32_t>(i)), modele[i]);
  // Emptying by deletions collapses the tree back to one leaf.
  while (arbre.Nombre() > 0) arbre.Supprimer(arbre.Nombre() / 2);
  arbre.Inserer(0, 7);
  EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{7});
}

// An element read with its key, at any position and at the end, is the one its position holds,
// through a root leaf that grows, leaf and inner splits, and deletions that merge nodes back.
TEST(ArbreNumeros, AnElementAndTheLastOneAreReadWithTheirKeys) {
  TArbreNumeros arbre;
  std::vector<uint32_t> valeurs;
  std::vector<uint64_t> cles;
  std::mt19937 alea(5);
  const auto verifier = [&] {
    uint32_t valeur = 0;
    uint64_t cle = 0;
    arbre.DernierAvecCle(valeur, cle);
    ASSERT_EQ(valeur, valeurs.back());
    ASSERT_EQ(cle, cles.back());
    const size_t pas = valeurs.size() / 7 + 1;
    for (size_t i = 0; i < valeurs.size(); i += pas) {
      arbre.LireAvecCle(static_cast<int32_t>(i), valeur, cle);
      ASSERT_EQ(valeur, valeurs[i]) << i;
      ASSERT_EQ(cle, cles[i]) << i;
    }
  };
  for (int etape = 0; etape < 30000; ++etape) {
    const auto n = static_cast<uint32_t>(valeurs.size());
    if (etape < 20000 || alea() % 3 == 0 || n < 2) {
      // Mostly at the end, as a load's rows come, sometimes anywhere.
      const auto pos = static_cast<int32_t>(alea() % 4 == 0 ? alea() % (n + 1) : n);
      const uint32_t valeur = alea();
      const uint64_t cle = uint64_t{alea()} << 32 | alea();
      arbre.Inserer(pos, valeur, cle);
      valeurs.insert(valeurs.begin() + pos, valeur);
      cles.insert(cles.begin() + pos, cle);
    } else {
      const auto pos = static_cast<int32_t>(alea() % n);
      arbre.Supprimer(pos);
      valeurs.erase(valeurs.begin() + pos);
      cles.erase(cles.begin() + pos);
    }
    if (etape < 300 || etape % 499 == 0) verifier();
  }
  verifier();
}

// A sequence that grows at its end (as identifiers do) keeps its full nodes
// and its new last ones through leaf, inner and root splits; edits in the
// middle and deletions then work on those nodes as on any.
TEST(ArbreNumeros, ASequenceGrownAtItsEndMatchesAPlainVector) {
  TArbreNumeros arbre;
  std::vector<uint32_t> modele;
  std::vector<uint64_t> cles;
  for (uint32_t v = 1; v <= 300000; ++v) {
    arbre.Inserer(arbre.Nombre(), v, uint64_t{v} << 32);
    modele.push_back(v);
    cles.push_back(uint64_t{v} << 32);
  }
  ASSERT_EQ(arbre.Valeurs(), modele);
  std::mt19937 alea(9);
  for (int essai = 0; essai < 2000; ++essai) {
    const uint64_t cible = uint64_t{alea() % 300002} << 32;
    const auto attendu =
        static_cast<int32_t>(std::lower_bound(cles.begin(), cles.end(), cible) - cles.begin());
    uint32_t valeur = 0;
    uint64_t cle = 0;
    int32_t position = -1;
    const bool present =
        arbre.ChercherPremierSansEnLigne(TAvantCleEssaiFin{cible}, valeur, cle, &position);
    ASSERT_EQ(position, attendu) << cible;
    ASSERT_EQ(present, attendu < static_cast<int32_t>(cles.size()));
    if (present) {
      ASSERT_EQ(valeur, modele[static_cast<size_t>(attendu)]);
    }
  }
  for (int etape = 0; etape < 20000; ++etape) {
    const auto n = static_cast<uint32_t>(modele.size());
    const auto pos = static_cast<int32_t>(alea() % n);
    if (etape % 3 == 0) {
      arbre.Inserer(pos, etape);
      modele.insert(modele.begin() + pos, etape);
    } else {
      ASSERT_EQ(arbre.Supprimer(pos), modele[static_cast<size_t>(pos)]);
      modele.erase(modele.begin() + pos);
    }
  }
  ASSERT_EQ(arbre.Valeurs(), modele);
  for (size_t i = 0; i < modele.size(); i += 997)
    ASSERT_EQ(arbre.Lire(static_cast<int32_t>(i)), modele[i]);
  while (arbre.Nombre() > 0) arbre.Supprimer(arbre.Nombre() - 1);
  arbre.Inserer(0, 7);
  EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{7});
}

// A tree whose nodes are unevenly filled (inserts and deletions in the middle, across splits
// and merges) then grown at its end, as a table's indexes are by a read after changes: every
// element and key is where a sorted vector puts it, and a search by key, which reads each
// child's first key from its parent, finds each of them.
TEST(ArbreNumeros, ElementsAddedAtTheEndOfAnUnevenTreeMatchASortedVector) {
  for (const int32_t taille : {3, 119, 121, 5000, 12000}) {
    TArbreNumeros arbre;
    std::vector<uint32_t> modele;
    std::mt19937 alea(static_cast<uint32_t>(taille));
    while (modele.size() < static_cast<size_t>(taille)) {
      const uint32_t v = alea() % 1000000;
      const auto place = std::lower_bound(modele.begin(), modele.end(), v);
      if (place != modele.end() && *place == v) continue;
      arbre.Inserer(static_cast<int32_t>(place - modele.begin()), v, uint64_t{v} << 8);
      modele.insert(place, v);
    }
    for (int32_t d = 0; d < taille / 3; ++d) {
      const auto pos = static_cast<int32_t>(alea() % modele.size());
      ASSERT_EQ(arbre.Supprimer(pos), modele[static_cast<size_t>(pos)]);
      modele.erase(modele.begin() + pos);
    }
    for (uint32_t v = 1000000; v < 1000000 + 3 * static_cast<uint32_t>(taille); ++v) {
      arbre.Inserer(arbre.Nombre(), v, uint64_t{v} << 8);
      modele.push_back(v);
    }
    ASSERT_EQ(arbre.Valeurs(), modele) << taille;
    std::vector<uint32_t> valeurs(modele.size());
    std::vector<uint64_t> cles(modele.size());
    arbre.Copier(0, arbre.Nombre(), valeurs.data(), cles.data());
    for (size_t i = 0; i < modele.size(); ++i) ASSERT_EQ(cles[i], uint64_t{modele[i]} << 8) << i;
    for (size_t i = 0; i < modele.size(); ++i) {
      uint32_t valeur = 0;
      uint64_t cle = 0;
      int32_t position = -1;
      ASSERT_TRUE(arbre.ChercherPremierSansEnLigne(TAvantCleEssaiFin{uint64_t{modele[i]} << 8},
                                                   valeur, cle, &position));
      ASSERT_EQ(valeur, modele[i]);
      ASSERT_EQ(position, static_cast<int32_t>(i));
    }
  }
}

// A tree assigned with full nodes, across one leaf, one inner node and more, holds every element
// and key where the same sequence grown at its end holds them, and both then go through the same
// edits in the middle, deletions and a rolled-back transaction as a plain vector does.
TEST(ArbreNumeros, ATreeAssignedWithFullNodesMatchesOneGrownAtItsEnd) {
  for (const int32_t taille : {1, 4, 5, arbre_numeros::kFeuille, arbre_numeros::kFeuille + 1,
                               arbre_numeros::kFeuille * arbre_numeros::kInterne,
                               arbre_numeros::kFeuille * arbre_numeros::kInterne + 1, 700000}) {
    SCOPED_TRACE(taille);
    std::vector<uint32_t> modele;
    std::vector<uint64_t> cles;
    TArbreNumeros pleins, grandi;
    for (int32_t i = 0; i < taille; ++i) {
      const auto v = static_cast<uint32_t>(3 * i + 1);
      modele.push_back(v);
      cles.push_back(uint64_t{v} << 20);
      grandi.Inserer(grandi.Nombre(), v, uint64_t{v} << 20);
    }
    pleins.AssignerPleins(modele, cles);
    std::vector<uint32_t> valeurs(modele.size());
    std::vector<uint64_t> lues(modele.size());
    pleins.Copier(0, pleins.Nombre(), valeurs.data(), lues.data());
    ASSERT_EQ(valeurs, modele);
    ASSERT_EQ(lues, cles);
    std::mt19937 alea(static_cast<uint32_t>(taille));
    for (const int32_t position : {0, taille / 2, taille - 1}) {
      uint32_t valeur = 0;
      uint64_t cle = 0;
      int32_t trouvee = -1;
      ASSERT_TRUE(pleins.ChercherPremierSansEnLigne(
          TAvantCleEssaiFin{cles[static_cast<size_t>(position)]}, valeur, cle, &trouvee));
      ASSERT_EQ(trouvee, position);
      ASSERT_EQ(valeur, modele[static_cast<size_t>(position)]);
    }
    const std::vector<uint32_t> assigne = modele;
    pleins.DebutTransaction();
    for (int32_t etape = 0; etape < 3000; ++etape) {
      const auto n = static_cast<uint32_t>(modele.size());
      const auto pos = static_cast<int32_t>(alea() % (n + 1));
      if (etape % 2 == 0 || n == 0) {
        pleins.Inserer(pos, etape);
        grandi.Inserer(pos, etape);
        modele.insert(modele.begin() + pos, etape);
      } else {
        const int32_t place = pos % static_cast<int32_t>(n);
        ASSERT_EQ(pleins.Supprimer(place), modele[static_cast<size_t>(place)]);
        ASSERT_EQ(grandi.Supprimer(place), modele[static_cast<size_t>(place)]);
        modele.erase(modele.begin() + place);
      }
    }
    ASSERT_EQ(pleins.Valeurs(), modele);
    ASSERT_EQ(grandi.Valeurs(), modele);
    pleins.AnnulerTransaction();
    ASSERT_EQ(pleins.Valeurs(), assigne);
  }
}

TEST(ArbreNumeros, LowerBoundFindsTheFirstFailingPosition) {
  TArbreNumeros arbre;
  std::vector<uint32_t> valeurs;
  for (uint32_t i = 0; i < 20000; ++i) valeurs.push_back(i * 2);
  arbre.Assigner(valeurs);
  for (uint32_t cible : {0u, 1u, 2u, 777u, 39998u, 39999u, 50000u}) {
    bool present;
    int32_t pos = arbre.Trouver(cible, present);
    auto attendu = std::lower_bound(valeurs.begin(), valeurs.end(), cible) - valeurs.begin();
    EXPECT_EQ(pos, attendu) << cible;
    EXPECT_EQ(present, cible % 2 == 0 && cible < 40000) << cible;
  }
}

// A predicate that reads the keys only, and says it is cheap enough to be
// counted over the last elements of each node.
// ATaille sorted random elements, each keyed 3 × element + 1, assigned to AArbre.
void RemplirArbreTrieEssai(int32_t ATaille, std::mt19937& AAlea, std::vector<uint32_t>& AModele,
                           std::vector<uint64_t>& ACles, TArbreNumeros& AArbre) {
  AModele.resize(static_cast<size_t>(ATaille));
  for (auto& v : AModele) v = AAlea() % 1000000;
  std::sort(AModele.begin(), AModele.end());
  ACles.assign(AModele.begin(), AModele.end());
  for (auto& c : ACles) c = c * 3 + 1;
  AArbre.Assigner(AModele, ACles);
}

struct TAvantCleEssai {
  static constexpr bool kComptageLineaire = true;
  uint64_t Cible;
  bool operator()(uint32_t, uint64_t ACle) const { return ACle < Cible; }
};

// Such a predicate is counted over the last elements of a node instead of
// probed: the same bound, element and key, at every size around the counted
// window and the node capacities.
TEST(ArbreNumeros, ACheapPredicateCountedOverTheLastElementsFindsTheSame) {
  std::mt19937 alea(12);
  for (int32_t taille : {0, 1, 15, 16, 17, 33, 119, 120, 121, 241, 5000, 300000}) {
    std::vector<uint32_t> modele;
    std::vector<uint64_t> cles;
    TArbreNumeros arbre;
    RemplirArbreTrieEssai(taille, alea, modele, cles, arbre);
    for (int essai = 0; essai < 3000; ++essai) {
      // Keys present, absent between two, before the first and after the last.
      uint64_t cible = 0;
      if (essai == 1)
        cible = 4000000;
      else if (essai > 1 && taille > 0 && essai % 2 == 0)
        cible = cles[alea() % cles.size()];
      else if (essai > 1)
        cible = alea() % 3000005;
      const auto attendu =
          static_cast<int32_t>(std::lower_bound(cles.begin(), cles.end(), cible) - cles.begin());
      uint32_t valeur = 0;
      uint64_t cle = 0;
      int32_t position = -1;
      const bool present =
          arbre.ChercherPremierSansEnLigne(TAvantCleEssai{cible}, valeur, cle, &position);
      ASSERT_EQ(position, attendu) << "taille " << taille << ", cible " << cible;
      ASSERT_EQ(present, attendu < taille);
      if (present) {
        ASSERT_EQ(valeur, modele[static_cast<size_t>(attendu)]);
        ASSERT_EQ(cle, cles[static_cast<size_t>(attendu)]);
      }
      uint32_t sansPosition = 0;
      ASSERT_EQ(arbre.ChercherPremierSansEnLigne(TAvantCleEssai{cible}, sansPosition, cle),
                present);
      if (present) {
        ASSERT_EQ(sansPosition, valeur);
      }
    }
  }
}

// The run of equal keys is read whole wherever it starts and ends: inside a leaf, across
// leaves and inner nodes, at the tree's start and end; an absent key reads nothing and tells
// where it would go; what the destination held is kept before the run.
TEST(ArbreNumeros, ARunOfEqualKeysIsCopiedWholeFromItsFirstPosition) {
  struct TCas {
    const char* Nom;
    std::vector<int32_t> Longueurs;  // of the runs, taken in turn
    int32_t Runs;
  };
  const TCas cas[] = {
      {"one short leaf", {1, 2, 3}, 3},
      {"runs inside and across leaves", {1, 6, 119, 120, 121, 2, 250}, 200},
      {"runs across inner nodes", {7, 3000, 1, 6000, 240}, 40},
  };
  for (const TCas& c : cas) {
    std::vector<uint32_t> valeurs;
    std::vector<uint64_t> cles;
    for (int32_t run = 0; run < c.Runs; ++run) {
      const int32_t longueur = c.Longueurs[static_cast<size_t>(run) % c.Longueurs.size()];
      for (int32_t i = 0; i < longueur; ++i) {
        valeurs.push_back(static_cast<uint32_t>(valeurs.size() * 7 + 3));
        cles.push_back(uint64_t{2} * static_cast<uint64_t>(run) + 1);
      }
    }
    TArbreNumeros arbre;
    arbre.Assigner(valeurs, cles);
    // Odd keys are the runs', even ones fall between them, before the first and after the last.
    for (uint64_t cible = 0; cible <= uint64_t{2} * static_cast<uint64_t>(c.Runs) + 1; ++cible) {
      const auto [debut, fin] = std::equal_range(cles.begin(), cles.end(), cible);
      const std::vector<uint32_t> attendu(valeurs.begin() + (debut - cles.begin()),
                                          valeurs.begin() + (fin - cles.begin()));
      std::vector<uint32_t> lus{42};
      const int32_t position = arbre.CopierPlageEnLigne(
          TAvantCleEssai{cible}, [cible](uint32_t, uint64_t ACle) { return ACle == cible; }, lus);
      ASSERT_EQ(position, debut - cles.begin()) << c.Nom << ", key " << cible;
      ASSERT_EQ(lus.front(), 42u) << c.Nom << ", key " << cible;
      ASSERT_EQ(std::vector<uint32_t>(lus.begin() + 1, lus.end()), attendu)
          << c.Nom << ", key " << cible;
    }
  }
}

// The one-descent search gives the lower bound, the element and the key found
// there, for every target of trees of one leaf up to several levels (the
// answer is often the first element after a leaf).
TEST(ArbreNumeros, OneDescentSearchMatchesASortedVector) {
  std::mt19937 alea(11);
  for (int32_t taille : {0, 1, 119, 120, 121, 5000, 300000}) {
    std::vector<uint32_t> modele;
    std::vector<uint64_t> cles;
    TArbreNumeros arbre;
    RemplirArbreTrieEssai(taille, alea, modele, cles, arbre);
    for (int essai = 0; essai < 2000; ++essai) {
      const uint32_t cible = essai < 2 ? (essai == 0 ? 0u : 2000000u) : alea() % 1000001;
      const auto attendu = static_cast<int32_t>(
          std::lower_bound(modele.begin(), modele.end(), cible) - modele.begin());
      uint32_t valeur = 0;
      uint64_t cle = 0;
      int32_t position = -1;
      const bool present = arbre.ChercherPremierSans(
          [](const void* AContexte, uint32_t v, uint64_t) {
            return v < *static_cast<const uint32_t*>(AContexte);
          },
          &cible, valeur, cle, &position);
      ASSERT_EQ(position, attendu) << "taille " << taille << ", cible " << cible;
      ASSERT_EQ(present, attendu < taille);
      if (present) {
        ASSERT_EQ(valeur, modele[static_cast<size_t>(attendu)]);
        ASSERT_EQ(cle, cles[static_cast<size_t>(attendu)]);
      }
      // The same answer by the positional search.
      ASSERT_EQ(
          arbre.PremiereSans([](const void* AContexte, int32_t, uint32_t v,
                                uint64_t) { return v < *static_cast<const uint32_t*>(AContexte); },
                             &cible),
          attendu);
    }
  }
}

TEST(ArbreNumeros, SetOperationsKeepAscendingUnsignedOrder) {
  TArbreNumeros e;
  EXPECT_TRUE(e.Ajouter(4294967295u));
  EXPECT_TRUE(e.Ajouter(1));
  EXPECT_TRUE(e.Ajouter(5));
  EXPECT_FALSE(e.Ajouter(5));
  EXPECT_EQ(e.Valeurs(), (std::vector<uint32_t>{1, 5, 4294967295u}));
  EXPECT_TRUE(e.Contient(4294967295u));
  EXPECT_TRUE(e.Retirer(5));
  EXPECT_FALSE(e.Retirer(5));
  EXPECT_EQ(e.Premier(), 1u);
  EXPECT_EQ(e.Dernier(), 4294967295u);
}

// Empty trees share one root until they are written: a tree emptied in any way takes values
// of its own again and leaves every other empty tree empty.
TEST(ArbreNumeros, TreesEmptiedInAnyWayStayApart) {
  const std::vector<void (*)(TArbreNumeros&)> vidages = {
      [](TArbreNumeros&) {},
      [](TArbreNumeros& AArbre) {
        AArbre.Assigner({1, 2, 3});
        AArbre.Vider();
      },
      [](TArbreNumeros& AArbre) {
        for (uint32_t i = 0; i < 300; ++i) AArbre.Inserer(static_cast<int32_t>(i), i);
        while (!AArbre.Vide()) AArbre.Supprimer(0);
      },
      [](TArbreNumeros& AArbre) {
        AArbre.Assigner({4});
        AArbre.Assigner({});
      },
      [](TArbreNumeros& AArbre) {
        AArbre.DebutTransaction();
        AArbre.Vider();
        AArbre.Inserer(0, 8);
        AArbre.AnnulerTransaction();
      },
  };
  for (size_t cas = 0; cas < vidages.size(); ++cas) {
    TArbreNumeros arbre, autre;
    vidages[cas](arbre);
    ASSERT_TRUE(arbre.Vide()) << cas;
    arbre.Inserer(0, 7);
    EXPECT_TRUE(arbre.Ajouter(9));
    EXPECT_EQ(arbre.Valeurs(), (std::vector<uint32_t>{7, 9})) << cas;
    EXPECT_TRUE(autre.Vide()) << cas;
    EXPECT_EQ(TArbreNumeros().Nombre(), 0) << cas;
    autre.Inserer(0, 1);
    EXPECT_EQ(autre.Valeurs(), std::vector<uint32_t>{1}) << cas;
  }
}

// A tree held in one leaf grows it step by step: every size around a step, reached by
// Assigner or by insertions at the front, in the middle or at the end, keeps each element
// with its key and searches as a sorted vector does, and goes on into a tree of several leaves.
TEST(ArbreNumeros, ALeafGrownFromSmallKeepsElementsKeysAndOrder) {
  const int32_t tailles[] = {1,  3,  4,  5,  7,   8,   9,   15,  16,  17,  31,  32,
                             33, 63, 64, 65, 104, 105, 106, 119, 120, 121, 130, 241};
  for (int32_t taille : tailles) {
    for (int methode = 0; methode < 4; ++methode) {
      TArbreNumeros arbre;
      std::vector<uint32_t> valeurs;
      std::vector<uint64_t> cles;
      for (int32_t i = 0; i < taille; ++i) {
        // Ascending values, keys that tell elements apart.
        const auto v = static_cast<uint32_t>(2 * i + 1);
        if (methode == 0) {
          valeurs.push_back(v);
          cles.push_back(1000 + static_cast<uint64_t>(v));
          continue;
        }
        const int32_t n = static_cast<int32_t>(valeurs.size());
        const int32_t pos = methode == 1 ? n : methode == 2 ? n / 2 : 0;
        // Kept ascending whatever the insertion point: the values are renumbered below.
        valeurs.insert(valeurs.begin() + pos, 0);
        cles.insert(cles.begin() + pos, 0);
        arbre.Inserer(pos, 0, 0);
      }
      if (methode != 0) {
        for (int32_t i = 0; i < taille; ++i) {
          const auto v = static_cast<uint32_t>(2 * i + 1);
          valeurs[static_cast<size_t>(i)] = v;
          cles[static_cast<size_t>(i)] = 1000 + static_cast<uint64_t>(v);
          arbre.Remplacer(i, v, 1000 + static_cast<uint64_t>(v));
        }
      } else {
        arbre.Assigner(valeurs, cles);
      }
      const std::string cas = std::to_string(taille) + "/" + std::to_string(methode);
      ASSERT_EQ(arbre.Nombre(), taille) << cas;
      ASSERT_EQ(arbre.Valeurs(), valeurs) << cas;
      for (int32_t i = 0; i < taille; ++i)
        ASSERT_EQ(arbre.Cle(i), cles[static_cast<size_t>(i)]) << cas << " " << i;
      for (uint32_t cible = 0; cible <= static_cast<uint32_t>(2 * taille + 1); ++cible) {
        bool present = false;
        const int32_t pos = arbre.Trouver(cible, present);
        const auto attendu = std::lower_bound(valeurs.begin(), valeurs.end(), cible);
        ASSERT_EQ(pos, attendu - valeurs.begin()) << cas << " " << cible;
        ASSERT_EQ(present, cible % 2 == 1 && cible < static_cast<uint32_t>(2 * taille))
            << cas << " " << cible;
        uint32_t trouve = 0;
        uint64_t cle = 0;
        int32_t position = -1;
        const bool existe = arbre.ChercherPremierSansEnLigne(
            [cible](uint32_t AElement, uint64_t) { return AElement < cible; }, trouve, cle,
            &position);
        ASSERT_EQ(existe, attendu != valeurs.end()) << cas << " " << cible;
        ASSERT_EQ(position, pos) << cas << " " << cible;
        if (existe) {
          ASSERT_EQ(trouve, *attendu) << cas;
          ASSERT_EQ(cle, 1000 + static_cast<uint64_t>(trouve)) << cas;
        }
      }
      // Grown on past a full leaf, then emptied back to the shared empty root.
      for (int32_t i = 0; i < 130; ++i) {
        arbre.Inserer(arbre.Nombre() / 3, 7, 7);
        valeurs.insert(valeurs.begin() + static_cast<int32_t>(valeurs.size()) / 3, 7);
      }
      ASSERT_EQ(arbre.Valeurs(), valeurs) << cas;
      while (!arbre.Vide()) arbre.Supprimer(arbre.Nombre() - 1);
      arbre.Inserer(0, 5, 6);
      EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{5}) << cas;
      EXPECT_EQ(arbre.Cle(0), 6U) << cas;
    }
  }
}

// A leaf grown inside a transaction is brought back with its elements when it is undone.
TEST(ArbreNumeros, RollbackAcrossALeafGrowthRestoresTheSmallTree) {
  for (int32_t taille : {0, 3, 4, 8, 60, 64}) {
    TArbreNumeros arbre;
    std::vector<uint32_t> avant;
    for (int32_t i = 0; i < taille; ++i) avant.push_back(static_cast<uint32_t>(i));
    arbre.Assigner(avant);
    arbre.DebutTransaction();
    for (uint32_t i = 0; i < 200; ++i) arbre.Inserer(static_cast<int32_t>(i % 5), 900 + i);
    arbre.AnnulerTransaction();
    EXPECT_EQ(arbre.Valeurs(), avant) << taille;
    arbre.Inserer(arbre.Nombre(), 1);
    EXPECT_EQ(arbre.Dernier(), 1U) << taille;
  }
}

TEST(ArbreNumeros, RollbackUndoesEveryChangeOfTheLevel) {
  TArbreNumeros arbre;
  std::vector<uint32_t> avant;
  for (uint32_t i = 0; i < 3000; ++i) avant.push_back(i);
  arbre.Assigner(avant);
  arbre.DebutTransaction();
  std::mt19937 alea(7);
  for (int i = 0; i < 2000; ++i) {
    int32_t pos = static_cast<int32_t>(alea() % static_cast<uint32_t>(arbre.Nombre()));
    if (i % 3 == 0)
      arbre.Supprimer(pos);
    else if (i % 3 == 1)
      arbre.Inserer(pos, 100000 + static_cast<uint32_t>(i));
    else
      arbre.Deplacer(pos, static_cast<int32_t>(alea() % static_cast<uint32_t>(arbre.Nombre())));
  }
  arbre.AnnulerTransaction();
  EXPECT_EQ(arbre.Valeurs(), avant);
  EXPECT_EQ(arbre.NiveauTransaction(), 0);
}

TEST(ArbreNumeros, ClearInsideATransactionIsUndoneWhole) {
  TArbreNumeros arbre;
  arbre.Assigner({1, 2, 3});
  arbre.DebutTransaction();
  arbre.Inserer(3, 5);
  arbre.Vider();
  arbre.Inserer(0, 6);
  arbre.AnnulerTransaction();
  EXPECT_EQ(arbre.Valeurs(), (std::vector<uint32_t>{1, 2, 3}));
}

TEST(ArbreNumeros, InnerCommitHandsChangesToTheOuterLevel) {
  TArbreNumeros arbre;
  arbre.DebutTransaction();
  arbre.DebutTransaction();
  arbre.Inserer(0, 5);
  arbre.ValiderTransaction();
  EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{5});
  arbre.AnnulerTransaction();
  EXPECT_TRUE(arbre.Vide());
}

TEST(ArbreNumeros, NestedFullBackupsRestoreTheFirstState) {
  TArbreNumeros arbre;
  arbre.Assigner({1, 2});
  arbre.DebutTransaction();
  arbre.Vider();
  arbre.Inserer(0, 3);
  arbre.DebutTransaction();
  arbre.Vider();
  arbre.Inserer(0, 4);
  arbre.ValiderTransaction();
  EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{4});
  arbre.AnnulerTransaction();
  EXPECT_EQ(arbre.Valeurs(), (std::vector<uint32_t>{1, 2}));
}

TEST(ArbreNumeros, BackupPassedDownToAnOuterLevelWithout) {
  TArbreNumeros arbre;
  arbre.Assigner({1});
  arbre.DebutTransaction();
  arbre.Inserer(1, 2);
  arbre.DebutTransaction();
  arbre.Vider();
  arbre.Inserer(0, 9);
  arbre.ValiderTransaction();
  arbre.AnnulerTransaction();
  EXPECT_EQ(arbre.Valeurs(), std::vector<uint32_t>{1});
}

// The journal a first transaction made stays for the next: whether that one was kept
// or undone, changes between the two are not journalled, and undoing the next brings
// back the state it started from, an emptying included.
TEST(ArbreNumeros, ATransactionAfterAnEndedOneUndoesOnlyItsOwnChanges) {
  for (bool valider : {true, false}) {
    SCOPED_TRACE(valider ? "first kept" : "first undone");
    TArbreNumeros arbre;
    arbre.Assigner({1, 2, 3});
    arbre.DebutTransaction();
    arbre.Vider();
    arbre.Inserer(0, 4);
    if (valider)
      arbre.ValiderTransaction();
    else
      arbre.AnnulerTransaction();
    arbre.Vider();
    arbre.Inserer(0, 8);
    arbre.Inserer(0, 7);
    EXPECT_EQ(arbre.NiveauTransaction(), 0);
    arbre.DebutTransaction();
    arbre.Supprimer(0);
    arbre.Vider();
    arbre.Inserer(0, 9);
    arbre.AnnulerTransaction();
    EXPECT_EQ(arbre.Valeurs(), (std::vector<uint32_t>{7, 8}));
    EXPECT_EQ(arbre.NiveauTransaction(), 0);
  }
}

}  // namespace
}  // namespace calvane
