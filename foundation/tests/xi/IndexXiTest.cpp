/*
 * Creates, changes, deletes and rolls back rows of a small table, then checks which numbers its
 * indexes list, in which order, and which rows they refuse. One table class declares four indexes
 * that together cover a unique key, a descending field, a filter and a mode chosen row by row.
 * Changes go through the table; the tests then read the indexes by list, rank, key lookup or
 * iterator. Most expectations are traced by hand with literal row numbers, while a long random run
 * compares the indexes with a plain map of rows. The creation index, which orders rows by number,
 * and the free sorting function are tested apart.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <map>
#include <random>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypePersonne {
  uint32_t Ident;
  std::string Nom;
  int32_t Age;
  bool Sorti;
};
// Index declarations name their key fields and filters as strings, so these described names must
// match the ones cited in the constructor.
BOOST_DESCRIBE_STRUCT(TypePersonne, (), (Ident, Nom, Age, Sorti))

class TXiPersonne : public TXiClientServeur<TypePersonne> {
  CALVANE_CLASSE(TXiPersonne, TXiClientServeur<TypePersonne>)

 public:
  TXiPersonne() {
    FParNom = CreerIndex(true, {"Nom"});
    // Equal ages are ordered by name from last to first: at age 30, Bruno comes before Alice.
    FParAge = CreerIndex(false, {"Age", "!Nom"});
    // The filter keeps only the rows whose Sorti is false; a row enters or leaves this index when
    // a modification flips the flag.
    FPresents = CreerIndex(false, {"Age"}, "!Sorti");
    // The mode is asked for each row. Two Sorti rows may not share an age, but a Sorti row and any
    // number of others may.
    FParAgeUniquesSortis = CreerIndexFiltre({"Age"}, &TXiPersonne::Mode);
  }
  // Never answers modeNonIndexe, so the index built on it lists every row. At equal ages the
  // unique entry sorts ahead of the non-unique ones.
  int32_t Mode(const TypePersonne& APersonne) const {
    return APersonne.Sorti ? modeUnique : modeNonUnique;
  }

  TIndex* FParNom;
  TIndex* FParAge;
  TIndex* FPresents;
  TIndex* FParAgeUniquesSortis;
};

class IndexXi : public ::testing::Test {
 protected:
  // The defaults let tests about names alone share age 0: without Sorti, no index but the one by
  // name can refuse them.
  uint32_t Creer(std::string ANom, int32_t AAge = 0, bool ASorti = false) {
    return FXi->Creer(TypePersonne{0, std::move(ANom), AAge, ASorti});
  }
  // Starts from the stored row so that its Ident is kept. ASorti is not kept: leaving it out sets
  // the flag to false.
  void Modifier(uint32_t ANumero, std::string ANom, int32_t AAge, bool ASorti = false) {
    TypePersonne p = FXi->Donnees(ANumero);
    p.Nom = std::move(ANom);
    p.Age = AAge;
    p.Sorti = ASorti;
    FXi->Modifier(ANumero, p);
  }

  // Each test gets a new table, whose rows are numbered from 1 in order of creation; several tests
  // rely on this and write the numbers literally.
  std::unique_ptr<TXiPersonne> FXi = CreerPossede<TXiPersonne>();
};

TEST_F(IndexXi, UniqueIndexRefusesADuplicateKeyUntilTheFirstOneChanges) {
  uint32_t anne = Creer("Anne");
  EXPECT_THROW(Creer("ANNE"), EExceptionCreationImpossible);
  // The table remembers which index refused, here the one by name, since the ages are free to
  // repeat.
  EXPECT_EQ(FXi->HookRefusant(), FXi->FParNom);
  EXPECT_EQ(FXi->NombreArticles(), 1u);
  uint32_t bob = Creer("Bob");
  EXPECT_THROW(Modifier(bob, "anne", 0), EExceptionModificationImpossible);
  EXPECT_EQ(FXi->Donnees(bob).Nom, "Bob");
  Modifier(anne, "Annie", 0);
  // The renamed row has released its old key, so the name refused above is accepted now.
  EXPECT_NE(Creer("Anne"), 0u);
}

// A unique text index compares without case and beyond its keys' first bytes: a new row or
// a changed one is refused exactly when a row of equal key is there, whichever side of its
// place that row lies and whether the keys' first bytes agree or not.
TEST(IndexXiDoublons, AUniqueKeyIsRefusedOnlyWhenAnEqualOneIsThere) {
  struct TCas {
    std::vector<std::string> Presents;
    std::string Nouveau;
    bool Refuse;
  };
  // Twenty letters, so that the names built from it differ only at their twenty-first character.
  const std::string longNom = "Abcdefghijklmnopqrst";
  const std::vector<TCas> cas = {
      {{"Anne"}, "ANNE", true},                 // after the last row
      {{"Anne", "Zoe"}, "anne", true},          // among others
      {{"Bob", "Zoe"}, "ANNE", false},          // before the first row
      {{"Anne"}, "Annie", false},               // same first letters only
      {{longNom + "1"}, longNom + "2", false},  // equal beyond what a prefix holds
      {{longNom + "1", "Zoe"}, "abcdefghijklmnopqrst1", true},
  };
  for (const TCas& c : cas) {
    for (const bool parModification : {false, true}) {
      SCOPED_TRACE(c.Nouveau + (parModification ? " (modified)" : " (created)"));
      auto xi = CreerPossede<TXiPersonne>();
      for (const std::string& nom : c.Presents) xi->Creer(TypePersonne{0, nom, 0, false});
      // The row to rename is created under a name that no case uses, so this first creation cannot
      // be refused.
      const uint32_t autre = parModification ? xi->Creer(TypePersonne{0, "~autre", 0, false}) : 0;
      bool refuse = false;
      try {
        if (parModification) {
          TypePersonne p = xi->Donnees(autre);
          p.Nom = c.Nouveau;
          xi->Modifier(autre, p);
        } else {
          xi->Creer(TypePersonne{0, c.Nouveau, 0, false});
        }
      } catch (const EExceptionCreationImpossible&) {
        refuse = true;
      } catch (const EExceptionModificationImpossible&) {
        refuse = true;
      }
      EXPECT_EQ(refuse, c.Refuse);
      // The renamed row counts whether or not its change was refused; a created one counts only if
      // accepted. With Anne and Zoe present, refusing "anne" leaves three rows when modifying and
      // two when creating.
      EXPECT_EQ(xi->NombreArticles(), c.Presents.size() + (parModification || !c.Refuse ? 1u : 0u));
    }
  }
}

TEST_F(IndexXi, EqualKeysComeUniqueFirstThenByNumber) {
  uint32_t a = Creer("a", 30);
  uint32_t b = Creer("b", 30, true);
  uint32_t c = Creer("c", 20);
  uint32_t d = Creer("d", 30);
  // The name is free, so the refusal comes from b, the other Sorti row aged 30; a has that age too
  // but does not count.
  EXPECT_THROW(Creer("e", 30, true), EExceptionCreationImpossible);  // a second unique 30
  uint32_t e = Creer("e", 31, true);
  // Age 20 gives c. At 30, b comes first as the unique entry although a has a lower number, then a
  // and d by number. Age 31 gives e.
  EXPECT_EQ(FXi->FParAgeUniquesSortis->ListeNumeros().Items(),
            (std::vector<uint32_t>{c, b, a, d, e}));
}

TEST_F(IndexXi, DescendingFieldsAndPrefixLookups) {
  uint32_t a = Creer("Alice", 30);
  uint32_t b = Creer("Bruno", 30);
  uint32_t c = Creer("Chloe", 25);
  EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{c, b, a}));
  // The empty name does not matter while only the first key field is compared, as the count of 1
  // asks below.
  TypePersonne cle{0, "", 30, false};
  EXPECT_EQ(FXi->FParAge->NombrePourCle(cle, 1), 2);
  EXPECT_EQ(FXi->FParAge->NumerosPourCle(cle, 1), (std::vector<uint32_t>{b, a}));
  EXPECT_EQ(FXi->FParAge->ChercherNumero(cle, 1), b);
  // A count of 0 compares all the key fields, and no row has age 30 with an empty name.
  EXPECT_EQ(FXi->FParAge->ChercherNumero(cle, 0), 0u);
  cle.Age = 26;
  bool trouve;
  // Age 26 falls after Chloe's 25, so the rank returned is where such a key would stand, 2, and
  // the flag tells that no row has it.
  EXPECT_EQ(FXi->FParAge->RangPourCle(cle, 1, trouve), 2);
  EXPECT_FALSE(trouve);
  EXPECT_TRUE(FXi->FParAge->NumerosPourCle(cle, 1).empty());
}

TEST_F(IndexXi, NegatedBooleanFieldIndexesExactlyTheFalseOnes) {
  uint32_t present1 = Creer("a", 10);
  Creer("b", 11, true);
  uint32_t present2 = Creer("c", 9);
  uint32_t sorti = Creer("d", 8, true);
  EXPECT_EQ(FXi->FPresents->ListeNumeros().Items(), (std::vector<uint32_t>{present2, present1}));
  // Row d enters with age 8, ahead of the 9 of present2, while present1 leaves by the opposite
  // change.
  Modifier(sorti, "d", 8, false);
  Modifier(present1, "a", 10, true);
  EXPECT_EQ(FXi->FPresents->ListeNumeros().Items(), (std::vector<uint32_t>{sorti, present2}));
  // Rank 0 means that the row is not in the index; ranks start at 1.
  EXPECT_EQ(FXi->FPresents->RangDeNumero(present1), 0);
  EXPECT_EQ(FXi->FPresents->RangDeNumero(present2), 2);
}

TEST_F(IndexXi, MovingAKeyInAUniqueIndexKeepsTheOrder) {
  for (const char* nom : {"b", "d", "f", "h"}) Creer(nom);
  Modifier(1, "z", 0);  // first to last
  Modifier(4, "a", 0);  // last to first
  // By then the order is a, d, f, z, so turning d into e changes the key without changing the
  // rank.
  Modifier(2, "e", 0);  // in place among neighbours
  std::vector<std::string> noms;
  for (uint32_t n : FXi->FParNom->ListeNumeros().Items()) noms.push_back(FXi->Donnees(n).Nom);
  EXPECT_EQ(noms, (std::vector<std::string>{"a", "e", "f", "z"}));
}

TEST_F(IndexXi, DeclaringUniqueNeedsTheDuplicatesGone) {
  uint32_t a = Creer("a", 5);
  Creer("b", 5);
  Creer("c", 6);
  // Rows 1 and 2 share age 5, and with no callback to settle it the declaration fails.
  EXPECT_THROW(FXi->DeclarerIndexUnique(*FXi->FPresents), EExceptionDetectionDoublon);
  std::vector<std::vector<uint32_t>> vus;
  // The callback receives the groups of rows with equal keys and may change the table; moving row
  // 1 to age 4 leaves 4, 5 and 6, so the declaration succeeds.
  FXi->DeclarerIndexUnique(*FXi->FPresents, [&](const auto& AGroupes) {
    vus = AGroupes;
    Modifier(a, "a", 4);
  });
  EXPECT_EQ(vus, (std::vector<std::vector<uint32_t>>{{1, 2}}));
  EXPECT_TRUE(FXi->FPresents->EstUnique());
  EXPECT_THROW(Creer("d", 6), EExceptionCreationImpossible);
  FXi->DeclarerIndexNonUnique(*FXi->FPresents);
  // The refused creation left nothing behind: the same name is still free in the unique index by
  // name.
  EXPECT_NO_THROW(Creer("d", 6));
  // Declaring an index non-unique when it already is so is an error, not a silent success.
  EXPECT_THROW(FXi->DeclarerIndexNonUnique(*FXi->FPresents), Exception);
}

TEST_F(IndexXi, DeletingTheCurrentArticleEndsAComparisonIteration) {
  for (int age : {3, 1, 2}) Creer("n" + std::to_string(age), age);
  TIterateurIndex it;
  it.InitialiserAuDebut(*FXi->FParAge);
  ASSERT_TRUE(it.Suivant());
  // Ages 3, 1, 2 went to rows 1, 2, 3, so the youngest is row 2.
  EXPECT_EQ(it.FNumero, 2u);
  FXi->Supprimer(2);
  // The iterator finds its place from the current row, so here its deletion ends the walk though
  // two rows remain; asking again does not restart it.
  EXPECT_FALSE(it.Suivant());
  EXPECT_FALSE(it.Suivant());
}

TEST_F(IndexXi, DeletingTheCurrentArticleGoesOnAlongTheCreationIndex) {
  for (int i = 0; i < 5; ++i) Creer("n" + std::to_string(i));
  TIterateurIndex it;
  it.InitialiserAuDebut(FXi->IndexCreation());
  std::vector<uint32_t> vus;
  while (it.Suivant()) {
    vus.push_back(it.FNumero);
    // Covers a deletion in the middle and one of the last row; unlike a comparison index, the walk
    // by number goes on after the first.
    if (it.FNumero == 2 || it.FNumero == 5) FXi->Supprimer(it.FNumero);
  }
  EXPECT_EQ(vus, (std::vector<uint32_t>{1, 2, 3, 4, 5}));
}

TEST_F(IndexXi, IteratorStartsOnAKeyAndCopiesRows) {
  for (int age : {10, 20, 30}) Creer("n" + std::to_string(age), age);
  TIterateurIndex it;
  TypePersonne cle{0, "", 15, false};
  // False says that no row is aged 15, yet the iterator is placed: the walk starts at the next
  // key, 20.
  EXPECT_FALSE(it.InitialiserSurCle(*FXi->FParAge, &cle, 1));
  TypePersonne lu;
  std::vector<int32_t> ages;
  while (it.SuivantAvecCopie(&lu)) ages.push_back(lu.Age);
  EXPECT_EQ(ages, (std::vector<int32_t>{20, 30}));
}

TEST_F(IndexXi, IndexesFollowTransactions) {
  Creer("a", 1);
  Creer("b", 2);
  FXi->DebutTransaction();
  Modifier(1, "c", 3);
  Creer("d", 0);
  FXi->Supprimer(2);
  // Row 3 has age 0 and row 1 now has age 3; row 2 is deleted.
  EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{3, 1}));
  FXi->AnnulerTransaction();
  EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(FXi->FParNom->ListeNumeros().Items(), (std::vector<uint32_t>{1, 2}));
  // The lookup by Ident must be restored as well as the sorted indexes.
  EXPECT_EQ(FXi->NumeroDIdent(FXi->Donnees(2).Ident), 2u);
}

// Rows of a non-unique index wait unsorted until a read. A transaction sorts them in when
// it is asked for, before any change of its own: its rollback then leaves them found in
// order, trial after trial, with unique entries of a filtered index among them.
TEST_F(IndexXi, RowsWaitingBeforeATransactionKeepTheirOrderAfterItsRollback) {
  for (int age : {30, 10, 20}) Creer("n" + std::to_string(age), age);
  Creer("sorti", 25, true);
  // The second round expects the same numbers 5 and 6 for its new rows, so the rollback must also
  // give back the numbers it had used.
  for (int essai = 0; essai < 2; ++essai) {
    FXi->DebutTransaction();
    Creer("s", 22, true);
    Creer("d", 15);
    Modifier(1, "n30", 12);
    FXi->Supprimer(4);
    // Ages in order: row 2 at 10, row 1 moved to 12, row 6 at 15, row 3 at 20, row 5 at 22. Row 4,
    // aged 25, is gone.
    EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{2, 1, 6, 3, 5}));
    EXPECT_EQ(FXi->FParAgeUniquesSortis->ListeNumeros().Items(),
              (std::vector<uint32_t>{2, 1, 6, 3, 5}));
    FXi->AnnulerTransaction();
    EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{2, 3, 4, 1}));
    EXPECT_EQ(FXi->FParAgeUniquesSortis->ListeNumeros().Items(),
              (std::vector<uint32_t>{2, 3, 4, 1}));
    // Row 4 is Sorti, so it is missing here even after its deletion is undone.
    EXPECT_EQ(FXi->FPresents->ListeNumeros().Items(), (std::vector<uint32_t>{2, 3, 1}));
  }
}

TEST_F(IndexXi, EmptyingInsideATransactionRestoresTheIndexes) {
  for (int i = 0; i < 40; ++i) Creer("n" + std::to_string(i), i % 7);
  // Reading the list here sorts the waiting rows before the transaction opens; the same order,
  // ties included, must return after the rollback.
  std::vector<uint32_t> avant = FXi->FParAge->ListeNumeros().Items();
  FXi->DebutTransaction();
  FXi->Vider();
  Creer("seul", 1);
  EXPECT_EQ(FXi->FParAge->Nombre(), 1);
  FXi->AnnulerTransaction();
  EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), avant);
  EXPECT_EQ(FXi->FParNom->Nombre(), 40);
}

// The first rows of a table may come inside a transaction: rolled back, they leave every
// index (the unique one, those waiting to sort them, the filtered ones), which take rows again.
TEST_F(IndexXi, FirstRowsOfATransactionLeaveEveryIndexOnRollback) {
  FXi->DebutTransaction();
  Creer("a", 1);
  Creer("b", 2, true);
  FXi->AnnulerTransaction();
  EXPECT_EQ(FXi->NombreArticles(), 0u);
  for (TXiPersonne::TIndex* index :
       {FXi->FParNom, FXi->FParAge, FXi->FPresents, FXi->FParAgeUniquesSortis})
    EXPECT_EQ(index->Nombre(), 0) << index->ToString();
  const uint32_t c = Creer("c", 3);
  EXPECT_EQ(FXi->FParAge->ListeNumeros().Items(), (std::vector<uint32_t>{c}));
  EXPECT_EQ(FXi->FParNom->ChercherNumero(TypePersonne{0, "c", 0, false}), c);
}

// Free numbers {3, 5, 9..14, 20} among 39 numbers leave 30 live articles.
class IndexCreation : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 39; ++i) {
      TypePersonne p{0, "n" + std::to_string(i), 0, false};
      FXi->Creer(p);
    }
    for (uint32_t n : {3u, 5u, 9u, 10u, 11u, 12u, 13u, 14u, 20u}) FXi->Supprimer(n);
  }
  std::unique_ptr<TXiPersonne> FXi = CreerPossede<TXiPersonne>();
};

TEST_F(IndexCreation, RankAndNumberSkipTheFreeNumbers) {
  ASSERT_EQ(FXi->NombreArticles(), 30u);
  TIndexCreation_& index = FXi->IndexCreation();
  // The live numbers begin 1, 2, 4, 6, 7, 8, 15, 16, 17, 18, so the tenth is 18.
  EXPECT_EQ(index.NumeroParRang(10), 18u);
  std::vector<uint32_t> vivants = FXi->ListeNumeros().Items();
  // Ranks 0 and 31 lie just outside the 30 live rows and must give number 0.
  for (int32_t rang = 0; rang <= 31; ++rang) {
    uint32_t attendu = rang >= 1 && rang <= 30 ? vivants[static_cast<size_t>(rang - 1)] : 0;
    EXPECT_EQ(index.NumeroParRang(rang), attendu) << rang;
    if (attendu) {
      EXPECT_EQ(index.RangDeNumero(attendu), rang);
    }
  }
  EXPECT_EQ(index.RangDeNumero(3), 0);
  // Number 40 was never given out, unlike 3, which was freed; both have rank 0.
  EXPECT_EQ(index.RangDeNumero(40), 0);
  EXPECT_EQ(index.Nombre(), 30);
}

// Random changes, transactions and reads against a model of the rows: every
// index must list exactly the declared rows in (key, mode, number) order.
TEST(IndexXiModele, RandomChangesKeepEveryIndexInOrder) {
  OptionsLibrairies().xi.verifindexes = true;
  auto xi = CreerPossede<TXiPersonne>();
  using TModele = std::map<uint32_t, TypePersonne>;
  // Keyed by row number, so walking the map yields the rows in the order that settles ties.
  TModele modele;
  // One copy of the model for each open transaction, the innermost last.
  std::vector<TModele> sauvegardes;
  std::mt19937 alea(2024);
  // Few names and suffixes, some differing only by case or accent, so that conflicts are frequent.
  const char* noms[] = {"Anne", "anne", "Bruno", "Chloé", "chloe", "David", "Eve", "Farid"};
  auto nom = [&] { return std::string(noms[alea() % 8]) + std::to_string(alea() % 6); };
  // ASauf is the row being changed, which cannot conflict with itself; 0 spares none, as no row
  // has that number. Names are compared by the library's own text comparison, so that case and
  // accents count as they do in the index.
  auto conflitNom = [&](const std::string& ANom, uint32_t ASauf) {
    for (auto& [numero, p] : modele) {
      std::string autre = p.Nom;
      if (numero != ASauf && TBaseComparer::ComparerTexte(&ANom, &autre) == 0) return true;
    }
    return false;
  };
  auto verifier = [&](TXiPersonne::TIndex* AIndex, auto AMode, auto ACle) {
    std::vector<uint32_t> attendu;
    for (auto& [numero, p] : modele)
      if (AMode(p) != modeNonIndexe) attendu.push_back(numero);
    // Key first, then mode. What still ties keeps the map's order, by number, because the sort is
    // stable.
    std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t a, uint32_t b) {
      int32_t r = ACle(modele[a], modele[b]);
      return r != 0 ? r < 0 : AMode(modele[a]) < AMode(modele[b]);
    });
    ASSERT_EQ(AIndex->ListeNumeros().Items(), attendu);
  };
  // Of twenty draws, seven create, five modify, three delete, three open, commit or roll back a
  // transaction, and two compare. A draw that cannot apply, such as a commit with none open, does
  // nothing.
  for (int etape = 0; etape < 8000; ++etape) {
    int choix = static_cast<int>(alea() % 20);
    if (choix < 7) {
      TypePersonne p{0, nom(), static_cast<int32_t>(alea() % 5), alea() % 3 == 0};
      bool refus = conflitNom(p.Nom, 0);
      if (p.Sorti) {
        // Only Sorti rows exclude each other by age. With five ages, at most five of them can be
        // present, so refusals come often.
        for (auto& [n, q] : modele) refus |= q.Sorti && q.Age == p.Age;
      }
      if (refus) {
        EXPECT_THROW(xi->Creer(p), EExceptionCreationImpossible);
      } else {
        uint32_t numero = xi->Creer(p);
        // The table sets the Ident, so the model takes it back for the lookups checked later.
        p.Ident = xi->Donnees(numero).Ident;
        modele[numero] = p;
      }
    } else if (choix < 12 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<ptrdiff_t>(alea() % modele.size()));
      TypePersonne p = it->second;
      if (alea() % 2) p.Nom = nom();
      p.Age = static_cast<int32_t>(alea() % 5);
      p.Sorti = alea() % 3 == 0;
      bool refus = conflitNom(p.Nom, it->first);
      if (p.Sorti) {
        for (auto& [n, q] : modele) refus |= n != it->first && q.Sorti && q.Age == p.Age;
      }
      if (refus) {
        // A refused change must leave the row as it was, so the model is not touched.
        EXPECT_THROW(xi->Modifier(it->first, p), EExceptionModificationImpossible);
      } else {
        xi->Modifier(it->first, p);
        it->second = p;
      }
    } else if (choix < 15 && !modele.empty()) {
      auto it = std::next(modele.begin(), static_cast<ptrdiff_t>(alea() % modele.size()));
      xi->Supprimer(it->first);
      modele.erase(it);
    } else if (choix == 15 && sauvegardes.size() < 4) {
      xi->DebutTransaction();
      sauvegardes.push_back(modele);
    } else if (choix == 16 && !sauvegardes.empty()) {
      xi->ValiderTransaction();
      // Committing drops the copy and keeps the current model; an outer rollback can still undo
      // these changes through its own copy.
      sauvegardes.pop_back();
    } else if (choix == 17 && !sauvegardes.empty()) {
      xi->AnnulerTransaction();
      modele = sauvegardes.back();
      sauvegardes.pop_back();
    } else if (choix >= 18) {
      auto texte = [](const TypePersonne& a, const TypePersonne& b) {
        return TBaseComparer::ComparerTexte(&a.Nom, &b.Nom);
      };
      auto age = [](const TypePersonne& a, const TypePersonne& b) {
        return a.Age < b.Age ? -1 : (a.Age > b.Age ? 1 : 0);
      };
      verifier(
          xi->FParNom, [](const TypePersonne&) { return modeUnique; }, texte);
      verifier(
          xi->FParAge, [](const TypePersonne&) { return modeNonUnique; },
          [&](const TypePersonne& a, const TypePersonne& b) {
            int32_t r = age(a, b);
            // The sign is reversed because this index takes the names in descending order.
            return r != 0 ? r : -texte(a, b);
          });
      verifier(
          xi->FPresents,
          [](const TypePersonne& p) { return p.Sorti ? modeNonIndexe : modeNonUnique; }, age);
      verifier(
          xi->FParAgeUniquesSortis, [&](const TypePersonne& p) { return xi->Mode(p); }, age);
      ASSERT_EQ(xi->NombreArticles(), modele.size());
      for (auto& [numero, p] : modele) ASSERT_EQ(xi->NumeroDIdent(p.Ident), numero);
    }
  }
  OptionsLibrairies().xi.verifindexes = false;
}

TEST(TrierNumeros, SortsFilteredLiveNumbersWithTiesByNumber) {
  auto xi = CreerPossede<TXiPersonne>();
  // Rows 1 to 4 get ages 5, 3, 5, 1, and only the last is Sorti.
  for (int age : {5, 3, 5, 1})
    xi->Creer(TypePersonne{0, "n" + std::to_string(xi->NombreArticles()), age, age == 1});
  auto parAge = [](const void*, const void* a, const void* b, int32_t) {
    int32_t x = static_cast<const TypePersonne*>(a)->Age,
            y = static_cast<const TypePersonne*>(b)->Age;
    return x < y ? -1 : (x > y ? 1 : 0);
  };
  auto presents = [](const void*, const void* p) {
    return !static_cast<const TypePersonne*>(p)->Sorti;
  };
  // Row 4 is dropped by the filter and 9 because no such row exists. Row 2 comes first with age 3;
  // 1 and 3 tie at 5 and follow by number, although 3 was given first.
  EXPECT_EQ(TrierNumeros(*xi, {3, 1, 4, 2, 9}, presents, nullptr, parAge, nullptr),
            (std::vector<uint32_t>{2, 1, 3}));
  // The repeated 3 is listed once and the absent 9 dropped. Row 4 stays, since this index has no
  // filter, and comes first with age 1.
  EXPECT_EQ(xi->FParAge->NumerosFiltres({3, 3, 4, 9}, true), (std::vector<uint32_t>{4, 3}));
}

}  // namespace
}  // namespace calvane
