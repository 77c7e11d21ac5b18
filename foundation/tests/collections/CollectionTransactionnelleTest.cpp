#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "foundation/collections/CollectionTransactionnelle.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TListe_Transactionnelle, StorageGrowsFrom20ByHalfPlusOne) {
  TListe_Transactionnelle l;
  EXPECT_EQ(l.Capacite(), 0);
  l.Append(1);
  EXPECT_EQ(l.Capacite(), 20);
  for (uint32_t i = 2; i <= 20; ++i) l.Append(i);
  EXPECT_EQ(l.Capacite(), 20);
  l.Append(21);
  EXPECT_EQ(l.Capacite(), 31);
  l.Insert(0, 0);
  EXPECT_EQ(l.GetVal(0), 0u);
  EXPECT_EQ(l.GetVal(21), 21u);
}

TEST(TListe_Transactionnelle, NestedClearCommittedThenRolledBack) {
  TListe_Transactionnelle l;
  l.Assign({1, 2, 3});
  l.InitTrans();
  l.InitTrans();
  l.Clear();
  l.Append(9);
  l.Commit();
  EXPECT_THAT(l.Items(), ElementsAre(9));
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 3));
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST(TListe_Transactionnelle, ChangesAfterClearComeBackWithTheBackup) {
  TListe_Transactionnelle l;
  l.Assign({1, 2, 3});
  l.InitTrans();
  l.Append(5);
  l.Clear();
  l.Append(6);
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 3));
}

TEST(TListe_Transactionnelle, InnerCommitHandsChangesToOuterTransaction) {
  TListe_Transactionnelle l;
  l.Assign({1});
  l.InitTrans();
  l.InitTrans();
  l.Append(5);
  l.Commit();
  ASSERT_NE(l.Journal(), nullptr);
  EXPECT_EQ(l.Journal()->NbTrans(), 1);
  EXPECT_THAT(l.Items(), ElementsAre(1, 5));
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1));
}

TEST(TListe_Transactionnelle, InnerBackupReleasedWhenOuterHasOne) {
  TListe_Transactionnelle l;
  l.Assign({1, 2, 3});
  l.InitTrans();
  l.Clear();
  l.Append(4);
  l.InitTrans();
  l.Clear();
  EXPECT_EQ(l.Journal()->NbBackups(), 2);
  l.Commit();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 3));
}

TEST(TListe_Transactionnelle, InnerBackupPassesToOuterWithoutOne) {
  TListe_Transactionnelle l;
  l.Assign({1, 2});
  l.InitTrans();
  l.Append(3);  // recorded by the outer transaction
  l.InitTrans();
  l.Clear();
  l.Append(7);
  l.Commit();
  EXPECT_EQ(l.Journal()->NbBackups(), 1);
  l.Append(8);  // the outer transaction now holds a backup: not recorded
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2));
}

TEST(TListe_Transactionnelle, InnerRollbackKeepsOuterChanges) {
  TListe_Transactionnelle l;
  l.InitTrans();
  l.Append(1);
  l.Append(2);
  l.InitTrans();
  l.SetVal(0, 10);
  l.MovePos(1, 0);
  l.Clear();
  l.Append(3);
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2));
  EXPECT_EQ(l.Journal()->NbTrans(), 1);
  EXPECT_EQ(l.Journal()->NbBackups(), 0);
  l.Commit();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2));
  EXPECT_EQ(l.Journal(), nullptr);
}

TEST(TListe_Transactionnelle, ListOperations) {
  TListe_Transactionnelle l;
  l.Assign({4, 1, 4, 2, 4});
  EXPECT_TRUE(l.Contains(2));
  EXPECT_FALSE(l.Contains(3));
  EXPECT_EQ(l.RemoveAll(4), 3);
  EXPECT_THAT(l.Items(), ElementsAre(1, 2));
  l.Insert(1, 7);
  l.MovePos(0, 2);
  EXPECT_THAT(l.Items(), ElementsAre(7, 2, 1));
  EXPECT_EQ(l.Delete(1), 2u);
  l.SupprimerValeur(7);
  EXPECT_TRUE(l.IsEqual(std::vector<uint32_t>{1}));
  EXPECT_FALSE(l.IsEqual(std::vector<uint32_t>{1, 1}));
}

TEST(TListe_Transactionnelle, GrowCuttingElementsIsUndone) {
  TListe_Transactionnelle l;
  l.Assign({1, 2, 3, 4});
  l.InitTrans();
  l.Delete(3);
  l.Grow(1);
  EXPECT_THAT(l.Items(), ElementsAre(1));
  EXPECT_EQ(l.Capacite(), 1);
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(1, 2, 3, 4));
}

TEST(TListe_Transactionnelle, CommitOrRollbackWithoutTransactionRefused) {
  TListe_Transactionnelle l;
  l.Append(1);
  EXPECT_THROW(l.Commit(), Exception);
  EXPECT_THROW(l.Rollback(), Exception);
  EXPECT_THAT(l.Items(), ElementsAre(1));
}

TEST(TListe_Transactionnelle, EnumerationReadsLiveCollection) {
  TListe_Transactionnelle l;
  l.Assign({1, 2});
  std::vector<uint32_t> vus;
  for (const uint32_t x : l) {
    vus.push_back(x);
    if (x < 3) l.Append(x + 2);
  }
  EXPECT_THAT(vus, ElementsAre(1, 2, 3, 4));
  vus.clear();
  for (const uint32_t x : TListe_Transactionnelle()) vus.push_back(x);
  EXPECT_THAT(vus, IsEmpty());
}

TEST(TListe_Transactionnelle, DestroyingWithOpenTransactionsFreesEverything) {
  // Under the sanitizers this proves that abandoned backups are released.
  auto l = std::make_unique<TListe_Transactionnelle>();
  l->Assign({1, 2, 3});
  l->InitTrans();
  l->Clear();
  l->InitTrans();
  l->Append(4);
  l->Clear();
  EXPECT_EQ(l->Journal()->NbBackups(), 2);
  l.reset();
}

// Random changes under nested transactions, checked against snapshots: every
// rollback must restore the content the transaction began with.
TEST(TListe_Transactionnelle, RollbackRestoresSnapshotsUnderRandomChanges) {
  std::mt19937 alea(3);
  for (int essai = 0; essai < 200; ++essai) {
    TListe_Transactionnelle l;
    std::vector<uint32_t> depart(alea() % 30);
    for (auto& v : depart) v = alea() % 10;
    l.Assign(depart);
    std::vector<std::vector<uint32_t>> instantanes;
    for (int pas = 0; pas < 120; ++pas) {
      const int32_t n = l.Count();
      switch (alea() % 12) {
        case 0:
          instantanes.push_back(l.Items());
          l.InitTrans();
          break;
        case 1:
          if (!instantanes.empty()) {
            l.Commit();
            instantanes.pop_back();
          }
          break;
        case 2:
          if (!instantanes.empty()) {
            l.Rollback();
            ASSERT_EQ(l.Items(), instantanes.back()) << essai << "/" << pas;
            instantanes.pop_back();
          }
          break;
        case 3:
          l.Append(alea() % 10);
          break;
        case 4:
          l.Insert(static_cast<int32_t>(alea() % (n + 1)), alea() % 10);
          break;
        case 5:
          if (n > 0) l.Delete(static_cast<int32_t>(alea() % n));
          break;
        case 6:
          if (n > 0) l.MovePos(static_cast<int32_t>(alea() % n), static_cast<int32_t>(alea() % n));
          break;
        case 7:
          if (n > 0) l.SetVal(static_cast<int32_t>(alea() % n), alea() % 10);
          break;
        case 8:
          if (alea() % 4 == 0) l.Clear();
          break;
        case 9:
          l.RemoveAll(alea() % 10);
          break;
        case 10:
          if (alea() % 4 == 0) l.Assign({7, 8, 9});
          break;
        default:
          if (alea() % 4 == 0) l.Grow(n / 2);
          break;
      }
    }
    while (!instantanes.empty()) {
      l.Rollback();
      ASSERT_EQ(l.Items(), instantanes.back()) << essai;
      instantanes.pop_back();
    }
    EXPECT_EQ(l.Journal(), nullptr);
  }
}

TEST(TEnsemble_Transactionnel, AssignSortedDropsRepeatsAndRefusesDisorder) {
  TEnsemble_Transactionnel e;
  e.AssignSorted({1, 1, 2});
  EXPECT_THAT(e.Items(), ElementsAre(1, 2));

  e.InitTrans();
  try {
    e.AssignSorted({2, 1});
    ADD_FAILURE();
  } catch (const ERangeError& erreur) {
    EXPECT_EQ(erreur.Message(),
              "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted");
  }
  EXPECT_EQ(e.Count(), 0);
  e.Rollback();
  EXPECT_THAT(e.Items(), ElementsAre(1, 2));

  e.AssignSorted({1, 4294967295u});
  EXPECT_THAT(e.Items(), ElementsAre(1u, 4294967295u));
}

TEST(TEnsemble_Transactionnel, SearchAddAndRemove) {
  TEnsemble_Transactionnel e;
  EXPECT_EQ(e.Find(5), -1);
  EXPECT_TRUE(e.Add(30));
  EXPECT_TRUE(e.Add(10));
  EXPECT_TRUE(e.Add(4294967295u));
  EXPECT_FALSE(e.Add(10));
  EXPECT_THAT(e.Items(), ElementsAre(10u, 30u, 4294967295u));
  EXPECT_EQ(e.Find(20), -4);
  EXPECT_EQ(e.Find(30), 1);
  EXPECT_TRUE(e.Contains(4294967295u));

  e.InitTrans();
  EXPECT_TRUE(e.Remove(30));
  EXPECT_FALSE(e.Remove(30));
  e.SupprimerValeur(10);
  e.Add(20);
  EXPECT_THAT(e.Items(), ElementsAre(20u, 4294967295u));
  e.Rollback();
  EXPECT_THAT(e.Items(), ElementsAre(10u, 30u, 4294967295u));
}

// The table model keeps 64-bit row pointers in its own descendant.
struct TArticle {
  int32_t Numero;
};

class TListeArticles : public TCollection_Transactionnelle<TArticle*> {
 public:
  void Append(TArticle* AArticle) { InsererA(FCount, AArticle); }
  TArticle* Remplacer(int32_t APos, TArticle* AArticle) {
    return TCollection_Transactionnelle::Remplacer(APos, AArticle);
  }
};

TEST(TCollection_Transactionnelle, KeepsPointersThroughJournal) {
  TArticle a{1}, b{2}, c{3};
  TListeArticles l;
  l.Append(&a);
  l.Append(&b);
  l.InitTrans();
  EXPECT_EQ(l.Remplacer(0, &c), &a);
  EXPECT_EQ(l.Delete(1), &b);
  l.Append(nullptr);
  l.Rollback();
  EXPECT_THAT(l.Items(), ElementsAre(&a, &b));
}

}  // namespace
}  // namespace calvane
