// Indexes keep a prefix of each entry's leading key fields beside its number;
// a prefix left stale by a change of the row would misplace searches. These
// tests change keys (directly and by rollback) and then search and walk the
// index, without the order check, so that only the observable results count.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <climits>
#include <memory>
#include <random>
#include <string>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

enum class TypeCouleur : uint8_t { Rouge, Vert, Bleu };
BOOST_DESCRIBE_ENUM(TypeCouleur, Rouge, Vert, Bleu)

struct TypeCle {
  uint32_t Ident;
  int32_t Entier;
  uint32_t Cardinal;  // four-byte integers compare signed
  bool Booleen;
  uint16_t Mot;
  uint8_t Octet;
  TypeCouleur Couleur;
  std::string Texte;
  double Reel;
};
BOOST_DESCRIBE_STRUCT(TypeCle, (),
                      (Ident, Entier, Cardinal, Booleen, Mot, Octet, Couleur, Texte, Reel))

class TXiCle : public TXiClientServeur<TypeCle> {
  CALVANE_CLASSE(TXiCle, TXiClientServeur<TypeCle>)

 public:
  TXiCle(bool AUnique, const std::vector<std::string>& AChamps)
      : FIndex(static_cast<TIndex*>(TIndexComparaison_::CreateSurChamps(
            *this, AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
            TComparateurChamps::CreerDepuisChamps(AChamps, GetInfosChamps())))) {}

  TIndex* FIndex;
};

// Rows that differ in every field kind: negative and extreme integers, four-
// byte values above 2^31, both Booleans, strings sharing more than a prefix's
// worth of sort key, differing by case only (equal: strings ignore case) or by
// accents. Entier is unique: bits 12-14 of eight spread values.
std::vector<TypeCle> Lignes() {
  const int32_t entiers[] = {0, -1, 1, INT_MIN, INT_MAX, -300, 300, -100000};
  const uint32_t cardinaux[] = {0, 1, 0x80000000u, 0xFFFFFFFFu, 7, 0x7FFFFFFFu, 1, 0x80000001u};
  const char* textes[] = {
      "abcdefghij1", "abcdefghij2", "abcdefghij", "ABCDEFGHIJ1", "b",     "",
      "abcdefgh",    "abcdefghij1", "élève",      "ÉLÈVE",       "eleve", "côte"};
  std::vector<TypeCle> lignes;
  for (uint32_t i = 0; i < 64; ++i) {
    TypeCle l{};
    l.Entier = static_cast<int32_t>(static_cast<uint32_t>(entiers[i % 8]) ^ ((i / 8) << 12));
    l.Cardinal = cardinaux[(i * 3) % 8];
    l.Booleen = i % 3 == 0;
    l.Mot = static_cast<uint16_t>(i % 5 == 0 ? 0xFFFF : i * 1000);
    l.Octet = static_cast<uint8_t>(i % 4 == 0 ? 0xFF : i);
    l.Couleur = static_cast<TypeCouleur>(i % 3);
    l.Texte = textes[(i * 5) % 12];
    l.Reel = static_cast<double>(entiers[i % 8]) / 3;
    lignes.push_back(l);
  }
  return lignes;
}

// The index must list the live rows in its comparer's order, ties by number,
// and find each row's key on its first field and on all of them.
void VerifierIndex(TXiCle& AXi, TXiCle::TIndex& AIndex, const std::string& AContexte) {
  SCOPED_TRACE(AContexte);
  std::vector<uint32_t> attendu = AXi.ListeNumeros().Items();
  const TComparateurChamps& cmp = *AIndex.Comparateur();
  std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
    return cmp.ComparerArticles(AXi.DonneesArticle(a), AXi.DonneesArticle(b), 0) < 0;
  });
  ASSERT_EQ(AIndex.ListeNumeros().Items(), attendu);
  for (uint32_t n : attendu) {
    const TypeCle& ligne = AXi.Donnees(n);
    for (int32_t nbChamps : {0, 1}) {
      std::vector<uint32_t> egaux;
      for (uint32_t m : attendu)
        if (cmp.ComparerArticles(&ligne, AXi.DonneesArticle(m), nbChamps) == 0) egaux.push_back(m);
      ASSERT_EQ(AIndex.NumerosPourCle(ligne, nbChamps), egaux) << "article " << n;
      ASSERT_EQ(AIndex.ChercherNumero(ligne, nbChamps), egaux.front());
      ASSERT_EQ(AIndex.ChercherNumeroSeul(&ligne, nbChamps), egaux.front());
    }
    ASSERT_EQ(AIndex.RangDeNumero(n),
              std::find(attendu.begin(), attendu.end(), n) - attendu.begin() + 1);
  }
}

// A new key for a row: far from the old one, so that a stale prefix would sort
// it elsewhere (a text loses its first byte, which may leave it ill-formed).
TypeCle Deplacee(TypeCle ACle, uint32_t AGraine) {
  ACle.Entier = static_cast<int32_t>(~static_cast<uint32_t>(ACle.Entier) - AGraine);
  ACle.Cardinal = ~ACle.Cardinal;
  ACle.Booleen = !ACle.Booleen;
  ACle.Mot = static_cast<uint16_t>(ACle.Mot ^ 0xA5A5);
  ACle.Octet = static_cast<uint8_t>(~ACle.Octet);
  ACle.Couleur = static_cast<TypeCouleur>((static_cast<int>(ACle.Couleur) + 1) % 3);
  ACle.Texte = ACle.Texte.empty() ? "abcdefghij0" : ACle.Texte.substr(1);
  ACle.Reel = -ACle.Reel - 1;
  return ACle;
}

struct TCasIndex {
  const char* Nom;
  bool Unique;
  std::vector<std::string> Champs;
};
void PrintTo(const TCasIndex& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

// A unique index may refuse the new key; the row then stays as it was.
void Modifier(TXiCle& AXi, uint32_t ANumero, const TypeCle& ALigne) {
  try {
    AXi.Modifier(ANumero, ALigne);
  } catch (const EExceptionModificationImpossible&) {
  }
}

class IndexPrefixe : public ::testing::TestWithParam<TCasIndex> {
 protected:
  std::unique_ptr<TXiCle> FXi = CreerPossede<TXiCle>(GetParam().Unique, GetParam().Champs);
};

TEST_P(IndexPrefixe, SearchesAndOrderFollowKeyChangesAndRollbacks) {
  auto& xi = FXi;
  TXiCle::TIndex& index = *xi->FIndex;
  std::vector<TypeCle> lignes = Lignes();
  std::shuffle(lignes.begin(), lignes.end(), std::mt19937(7));
  std::vector<uint32_t> numeros;
  for (const TypeCle& l : lignes) numeros.push_back(xi->Creer(l));
  VerifierIndex(*xi, index, "created");

  std::mt19937 alea(11);
  for (size_t i = 0; i < numeros.size(); i += 3)
    Modifier(*xi, numeros[i], Deplacee(xi->Donnees(numeros[i]), alea() % 50));
  VerifierIndex(*xi, index, "modified");

  std::vector<TypeCle> avant;
  for (uint32_t n : numeros) avant.push_back(xi->Donnees(n));
  xi->DebutTransaction();
  for (size_t i = 0; i < numeros.size(); i += 2)
    Modifier(*xi, numeros[i], Deplacee(xi->Donnees(numeros[i]), 1));
  VerifierIndex(*xi, index, "outer transaction");
  std::vector<TypeCle> milieu;
  for (uint32_t n : numeros) milieu.push_back(xi->Donnees(n));
  xi->DebutTransaction();
  for (size_t i = 0; i < numeros.size(); i += 3)
    Modifier(*xi, numeros[i], Deplacee(xi->Donnees(numeros[i]), 2));
  xi->Supprimer(numeros[1]);
  VerifierIndex(*xi, index, "inner transaction");
  xi->AnnulerTransaction();
  for (size_t i = 0; i < numeros.size(); ++i) {
    ASSERT_EQ(xi->Donnees(numeros[i]).Entier, milieu[i].Entier);
    ASSERT_EQ(xi->Donnees(numeros[i]).Texte, milieu[i].Texte);
  }
  VerifierIndex(*xi, index, "inner rolled back");
  xi->AnnulerTransaction();
  for (size_t i = 0; i < numeros.size(); ++i) {
    ASSERT_EQ(xi->Donnees(numeros[i]).Entier, avant[i].Entier);
    ASSERT_EQ(xi->Donnees(numeros[i]).Texte, avant[i].Texte);
  }
  VerifierIndex(*xi, index, "outer rolled back");

  // A modification committed inside nested levels stays, with its new key.
  xi->DebutTransaction();
  xi->DebutTransaction();
  Modifier(*xi, numeros[0], Deplacee(xi->Donnees(numeros[0]), 3));
  xi->ValiderTransaction();
  xi->ValiderTransaction();
  VerifierIndex(*xi, index, "committed");
}

// Rows created in runs of the index's order, the runs out of order (a later run first, the
// first last, or taken alternately from both ends): the first read merges the runs, and must
// list and find the rows as a sort would. Past a few runs the read sorts them instead.
TEST_P(IndexPrefixe, RowsCreatedInRunsAreListedInOrder) {
  for (const size_t suites : {size_t{2}, size_t{3}, size_t{4}, size_t{9}}) {
    for (const bool alternees : {false, true}) {
      std::unique_ptr<TXiCle> xi = CreerPossede<TXiCle>(GetParam().Unique, GetParam().Champs);
      const TComparateurChamps& cmp = *xi->FIndex->Comparateur();
      std::vector<TypeCle> lignes = Lignes();
      std::stable_sort(lignes.begin(), lignes.end(), [&](const TypeCle& a, const TypeCle& b) {
        return cmp.ComparerArticles(&a, &b, 0) < 0;
      });
      std::vector<size_t> ordre;
      for (size_t r = 0; r < suites; ++r) ordre.push_back(suites - 1 - r);
      if (alternees)
        for (size_t r = 0; r < suites; ++r) ordre[r] = r % 2 == 0 ? r / 2 : suites - 1 - r / 2;
      for (const size_t r : ordre)
        for (size_t i = r * lignes.size() / suites; i < (r + 1) * lignes.size() / suites; ++i)
          xi->Creer(lignes[i]);
      VerifierIndex(*xi, *xi->FIndex,
                    std::to_string(suites) + (alternees ? " runs alternated" : " runs"));
    }
  }
}

// A few rows made after the index was read wait and are placed one by one at the next read,
// each after the one placed before it when it sorts before that one's neighbour: rows taking
// the keys of the rows at the given ranks (in index order, so that they tie with them and
// follow them by number), side by side, in neighbouring gaps, spread, at both ends, in any
// order of creation, inside a transaction as a trial makes them and outside one.
TEST_P(IndexPrefixe, FewRowsMadeAfterAReadAreListedInOrder) {
  // A unique index refuses a key it holds, and places each new row at once.
  if (GetParam().Unique) GTEST_SKIP() << "no row of a unique index waits";
  struct TCas {
    const char* Nom;
    std::vector<size_t> Rangs;
    bool UneSurDeuxDeplacee;  // every other row takes a key that sorts elsewhere
  };
  const TCas cas[] = {
      {"one gap", {10, 10, 10, 10}, false},
      {"neighbouring gaps", {10, 11, 11, 12, 13}, false},
      {"spread", {0, 20, 40, 63}, false},
      {"both ends", {63, 63, 0, 0}, false},
      {"made backwards", {13, 12, 11, 10}, false},
      {"one gap, twice", {7, 50, 7, 50, 7}, false},
      {"gaps and moved keys", {5, 5, 30, 31, 31}, true},
  };
  for (const TCas& c : cas) {
    for (const bool enTransaction : {false, true}) {
      SCOPED_TRACE(std::string(c.Nom) + (enTransaction ? ", in a transaction" : ""));
      std::unique_ptr<TXiCle> xi = CreerPossede<TXiCle>(false, GetParam().Champs);
      TXiCle::TIndex& index = *xi->FIndex;
      std::vector<TypeCle> lignes = Lignes();
      std::shuffle(lignes.begin(), lignes.end(), std::mt19937(3));
      for (const TypeCle& l : lignes) xi->Creer(l);
      VerifierIndex(*xi, index, "read");
      const std::vector<uint32_t> ordre = index.ListeNumeros().Items();
      if (enTransaction) xi->DebutTransaction();
      for (size_t i = 0; i < c.Rangs.size(); ++i) {
        TypeCle nouvelle = xi->Donnees(ordre[c.Rangs[i]]);
        if (c.UneSurDeuxDeplacee && i % 2 == 1)
          nouvelle = Deplacee(nouvelle, static_cast<uint32_t>(i));
        xi->Creer(nouvelle);
      }
      VerifierIndex(*xi, index, "made");
      if (!enTransaction) continue;
      xi->AnnulerTransaction();
      ASSERT_EQ(index.ListeNumeros().Items(), ordre);
      VerifierIndex(*xi, index, "rolled back");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, IndexPrefixe,
    ::testing::Values(TCasIndex{"Entier", false, {"Entier"}},
                      TCasIndex{"EntierUnique", true, {"Entier"}},
                      TCasIndex{"EntierInverseUnique", true, {"!Entier"}},
                      TCasIndex{"Cardinal", false, {"Cardinal"}},
                      TCasIndex{"BooleenPuisEntier", false, {"Booleen", "!Entier"}},
                      TCasIndex{"BooleenPuisEntierUnique", true, {"Booleen", "!Entier"}},
                      TCasIndex{"MotOctetCouleur", false, {"Mot", "!Octet", "Couleur", "Entier"}},
                      // 64 bits filled by the first two; the third is read in the rows.
                      TCasIndex{"PrefixePlein", false, {"Cardinal", "!Entier", "Octet"}},
                      TCasIndex{"PrefixePleinUnique", true, {"Cardinal", "!Entier", "Octet"}},
                      TCasIndex{"Texte", false, {"Texte"}},
                      TCasIndex{"EntierPuisTexte", false, {"Entier", "Texte"}},
                      TCasIndex{"Reel", false, {"Reel"}},
                      TCasIndex{"TextePuisEntier", false, {"Texte", "Entier"}},
                      TCasIndex{"TexteInversePuisEntierUnique", true, {"!Texte", "Entier"}},
                      // Text after integers: the bytes left of its sort key.
                      TCasIndex{"BooleenPuisTexte", false, {"Booleen", "Texte"}},
                      TCasIndex{"OctetTexteInverseEntier", false, {"Octet", "!Texte", "Entier"}},
                      TCasIndex{"EntierInversePuisTexteUnique", true, {"!Entier", "Texte"}}),
    [](const auto& info) { return std::string(info.param.Nom); });

// A unique index refuses a row whose key compares equal to another's, also when their bytes
// differ (case), and accepts keys that only the records tell apart (sort keys sharing their
// first bytes), whether the row is created or modified.
TEST(IndexPrefixeUnique, RefusesExactlyTheKeysThatCompareEqual) {
  struct TCas {
    const char* Existante;
    const char* Nouvelle;
    bool Refusee;
  };
  const TCas cas[] = {
      {"abcdefghij1", "abcdefghij1", true},
      {"abcdefghij1", "ABCDEFGHIJ1", true},
      {"élève", "ÉLÈVE", true},
      {"abcdefghij1", "abcdefghij2", false},
      {"élève", "eleve", false},
      {"abcdefgh", "abcdefghij", false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::string(c.Existante) + " / " + c.Nouvelle);
    for (const bool parModification : {false, true}) {
      const auto xi = CreerPossede<TXiCle>(true, std::vector<std::string>{"Texte"});
      TypeCle ligne{};
      for (const char* texte : {"a", c.Existante, "zz"}) {
        ligne.Texte = texte;
        xi->Creer(ligne);
      }
      ligne.Texte = c.Nouvelle;
      bool refusee = false;
      if (parModification) {
        const uint32_t premiere = xi->FIndex->NumeroParRang(1);
        TypeCle modifiee = xi->Donnees(premiere);
        modifiee.Texte = c.Nouvelle;
        try {
          xi->Modifier(premiere, modifiee);
        } catch (const EExceptionModificationImpossible&) {
          refusee = true;
        }
        EXPECT_EQ(xi->Donnees(premiere).Texte, refusee ? "a" : c.Nouvelle);
      } else {
        try {
          xi->Creer(ligne);
        } catch (const EExceptionCreationImpossible&) {
          refusee = true;
        }
        EXPECT_EQ(xi->NombreArticles(), refusee ? 3u : 4u);
      }
      EXPECT_EQ(refusee, c.Refusee) << (parModification ? "modified" : "created");
      VerifierIndex(*xi, *xi->FIndex, parModification ? "modified" : "created");
    }
  }
}

// The same for integer keys: held whole in the prefix (equal prefixes are equal keys), or
// filling it before a last field that only the records hold, where rows with equal prefixes
// still differ; the new row's neighbours in the index are the rows that share its prefix.
TEST(IndexPrefixeUnique, RefusesExactlyTheIntegerKeysThatAreEqual) {
  struct TCas {
    const char* Nom;
    std::vector<std::string> Champs;
    TypeCle Nouvelle;
    bool Refusee;
  };
  const auto cle = [](uint32_t ACardinal, int32_t AEntier, uint8_t AOctet) {
    TypeCle ligne{};
    ligne.Cardinal = ACardinal;
    ligne.Entier = AEntier;
    ligne.Octet = AOctet;
    return ligne;
  };
  const std::vector<std::string> entiers{"Cardinal", "!Entier"};
  const std::vector<std::string> prefixePlein{"Cardinal", "!Entier", "Octet"};
  const TCas cas[] = {
      {"entiers, la même clé", entiers, cle(7, -3, 9), true},
      {"entiers, le dernier champ autre", entiers, cle(7, -4, 9), false},
      {"entiers, hors du préfixe seul autre", entiers, cle(7, -3, 1), true},
      {"préfixe plein, la même clé", prefixePlein, cle(7, -3, 9), true},
      {"préfixe plein, le champ lu dans l'article autre", prefixePlein, cle(7, -3, 8), false},
      {"préfixe plein, après la dernière ligne", prefixePlein, cle(0xFFFFFFFFu, -3, 9), false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const bool parModification : {false, true}) {
      const auto xi = CreerPossede<TXiCle>(true, c.Champs);
      std::vector<TypeCle> lignes{cle(1, 0, 0), cle(7, -3, 9), cle(9, 5, 0)};
      // A row of the same prefix, apart only on the field that the prefix leaves out.
      if (c.Champs == prefixePlein) lignes.push_back(cle(7, -3, 200));
      for (const TypeCle& ligne : lignes) xi->Creer(ligne);
      bool refusee = false;
      if (parModification) {
        const uint32_t premiere = xi->FIndex->NumeroParRang(1);
        TypeCle modifiee = xi->Donnees(premiere);
        modifiee.Cardinal = c.Nouvelle.Cardinal;
        modifiee.Entier = c.Nouvelle.Entier;
        modifiee.Octet = c.Nouvelle.Octet;
        try {
          xi->Modifier(premiere, modifiee);
        } catch (const EExceptionModificationImpossible&) {
          refusee = true;
        }
        EXPECT_EQ(xi->Donnees(premiere).Cardinal, refusee ? 1u : c.Nouvelle.Cardinal);
      } else {
        try {
          xi->Creer(c.Nouvelle);
        } catch (const EExceptionCreationImpossible&) {
          refusee = true;
        }
        EXPECT_EQ(xi->NombreArticles(), lignes.size() + (refusee ? 0 : 1));
      }
      EXPECT_EQ(refusee, c.Refusee) << (parModification ? "modified" : "created");
      VerifierIndex(*xi, *xi->FIndex, parModification ? "modified" : "created");
    }
  }
}

}  // namespace
}  // namespace calvane
