/*
 * Drives a numbered row table through its untyped interface: creation, modification, deletion,
 * hooks that may refuse, nested transactions, a change count and number sets tied to the table.
 * The fixture gives a test its own table of one small row type, and its helpers create rows and
 * read them back by number or as a list of names. Hooks handed to the table belong to it, while
 * the tests keep borrowed pointers to steer them. Number 0 stands for "no row", so a refused
 * creation answers 0, and the last status tells why. Rollback tests compare names, counts and the
 * next free number, because an undo must restore the numbering as well as the rows.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <functional>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigne {
  std::string Nom;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeLigne, (), (Nom, Valeur))

// Refuses what it is told to refuse and counts the changes it saw.
class THookEssai : public THookXi {
 public:
  using THookXi::THookXi;
  // One flag governs creation and deletion alike, so a test sets it after its first rows are in.
  // Set earlier, it would refuse those too.
  bool AvantCreation(uint32_t, const void*) override { return !FRefuser; }
  bool AvantSuppression(uint32_t, const void*) override { return !FRefuser; }
  void ApresSuppression(uint32_t ANumero) override { FSupprimes.push_back(ANumero); }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}

  bool FRefuser = false;
  std::vector<uint32_t> FSupprimes;
};

class CustomXi : public ::testing::Test {
 protected:
  // The row handed over is a local that dies on return, so the table must have taken its contents
  // by then. The pointer keeps its static type, which lets the table check the row type. Answers
  // the new number, or 0 when a hook refuses.
  uint32_t Creer(std::string ANom, int32_t AValeur = 0) {
    TypeLigne ligne{std::move(ANom), AValeur};
    return FXi->Creer(&ligne);
  }
  // The cast is unchecked and holds because the tables put in FXi are built from the TypeLigne
  // description. The reference points into the table's own record, so take a copy before a change
  // that could remove or rewrite the row.
  const TypeLigne& Ligne(uint32_t ANumero) {
    return *static_cast<const TypeLigne*>(FXi->DonneesArticle(ANumero));
  }
  // Walks the live numbers in ascending order, so the expected lists below are in order of number,
  // not of creation: a row that reuses number 2 comes before row 3.
  std::vector<std::string> Noms() {
    std::vector<std::string> noms;
    for (uint32_t n : *FXi) noms.push_back(Ligne(n).Nom);
    return noms;
  }

  // Googletest builds a new fixture per test, so numbering starts at 1 in each. Tests that loop
  // over cases replace this table themselves to get the same fresh start.
  std::unique_ptr<TCustomXi> FXi = CreerPossede<TCustomXi>(TArticle<TypeLigne>::Description());
};

TEST_F(CustomXi, DeletedNumbersAreReusedSmallestFirst) {
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(Creer("x"), static_cast<uint32_t>(i));
  FXi->Supprimer(2);
  EXPECT_EQ(FXi->NumeroProchainArticle(), 2u);
  EXPECT_EQ(Creer("y"), 2u);
  // Number 3 is the highest here, so deleting it lowers the top of the numbering instead of adding
  // a free number: the next one is 3 while the free set stays empty.
  FXi->Supprimer(3);
  EXPECT_EQ(FXi->NumeroProchainArticle(), 3u);
  EXPECT_TRUE(FXi->NumerosLibres().Vide());
}

TEST_F(CustomXi, NoFreeNumberStaysAboveTheHighestLiveOne) {
  for (int i = 1; i <= 5; ++i) Creer("x");
  // Deleting 2 and 4 leaves holes below 5. Deleting 5 then makes 3 the highest live number, so 4
  // must leave the free set and 2 alone stays. The next creations take 2 from the set, then 4 as
  // highest plus one.
  for (uint32_t n : {2u, 4u, 5u}) EXPECT_TRUE(FXi->Supprimer(n));
  EXPECT_EQ(FXi->NumerosLibres().Valeurs(), std::vector<uint32_t>{2});
  EXPECT_EQ(Creer("a"), 2u);
  EXPECT_EQ(Creer("b"), 4u);
  EXPECT_EQ(FXi->ListeNumeros().Items(), (std::vector<uint32_t>{1, 2, 3, 4}));
}

TEST_F(CustomXi, StatusOfEachChange) {
  EXPECT_EQ(Creer("a"), 1u);
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutCree);
  TypeLigne ligne{"b", 2};
  EXPECT_TRUE(FXi->Modifier(1, &ligne));
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutFait);
  EXPECT_FALSE(FXi->Modifier(7, &ligne));
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutModificationInexistant);
  EXPECT_FALSE(FXi->Supprimer(0));
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutSuppressionInexistant);
  EXPECT_TRUE(FXi->Supprimer(1));
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutFait);
}

TEST_F(CustomXi, RefusedCreationLeavesNoTrace) {
  Creer("a");
  // The table takes ownership of the hook and hands back a plain pointer to it, valid while the
  // table keeps the hook. The downcast is right because the object passed in is a THookEssai.
  auto* hook = static_cast<THookEssai*>(FXi->AjouterHook(CreerPossede<THookEssai>(*FXi)));
  hook->FRefuser = true;
  EXPECT_EQ(Creer("b"), 0u);
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutCreationRefusee);
  EXPECT_EQ(FXi->HookRefusant(), hook);
  EXPECT_EQ(FXi->NumeroProchainArticle(), 2u);
  EXPECT_EQ(FXi->NombreArticles(), 1u);
}

// A row filled in an article of its own: placed, the table holds that very record (nothing
// copied) under the next number; refused by a hook, or never placed, the table is as a refused
// creation leaves it, and the next row takes the number.
TEST_F(CustomXi, APreparedArticleIsTheTablesOnlyOncePlaced) {
  struct TCas {
    const char* Nom;
    bool Refuser;
    bool Placer;
    // Expected number of the placed row; 0 means that no row is expected, and selects the second
    // set of checks below.
    uint32_t Numero;
    int32_t Statut;
  };
  // The "given up" case makes no attempt on the table, so its last status is still kStatutCree,
  // left by the creation of "a".
  for (const TCas& cas : {TCas{"placed", false, true, 2, TCustomXi::kStatutCree},
                          TCas{"refused", true, true, 0, TCustomXi::kStatutCreationRefusee},
                          TCas{"given up", false, false, 0, TCustomXi::kStatutCree}}) {
    SCOPED_TRACE(cas.Nom);
    FXi = CreerPossede<TCustomXi>(TArticle<TypeLigne>::Description());
    Creer("a");
    auto* hook = static_cast<THookEssai*>(FXi->AjouterHook(CreerPossede<THookEssai>(*FXi)));
    hook->FRefuser = cas.Refuser;
    const void* place = nullptr;
    uint32_t numero = 0;
    {
      // The prepared article dies at the end of this block, before the later checks. They
      // therefore also show that a placed record outlives its preparation.
      TArticleEnPreparation article(*FXi);
      auto& ligne = *static_cast<TypeLigne*>(article.Enregistrement());
      EXPECT_EQ(ligne.Nom, "");
      EXPECT_EQ(ligne.Valeur, 0);
      // With usual string implementations 64 characters do not fit in the object itself, so the
      // text sits on the heap and a wrong transfer of ownership would show up.
      ligne = TypeLigne{std::string(64, 'n'), 7};
      // Kept to compare addresses only: when the row is not placed, the pointer must not be read
      // after the block.
      place = &ligne;
      if (cas.Placer) numero = FXi->CreerArticlePrepare(article);
      EXPECT_EQ(FXi->NombreArticles(), cas.Numero == 0 ? 1u : 2u);
    }
    EXPECT_EQ(numero, cas.Numero);
    EXPECT_EQ(FXi->DernierStatut(), cas.Statut);
    if (cas.Numero != 0) {
      EXPECT_EQ(FXi->DonneesArticle(2), place);
      EXPECT_EQ(Noms(), (std::vector<std::string>{"a", std::string(64, 'n')}));
      EXPECT_EQ(Ligne(2).Valeur, 7);
    } else {
      EXPECT_EQ(Noms(), std::vector<std::string>{"a"});
      EXPECT_EQ(FXi->NumeroProchainArticle(), 2u);
      // With the refusal lifted, "b" gets 2, which shows that the failed attempt used up no
      // number.
      hook->FRefuser = false;
      EXPECT_EQ(Creer("b"), 2u);
    }
  }
}

// A placed article is undone by its transaction's rollback like any other; an article is placed
// once, and only in its own table.
TEST_F(CustomXi, APreparedArticleIsRolledBackAndPlacedOnceInItsTable) {
  Creer("a");
  FXi->DebutTransaction();
  TArticleEnPreparation article(*FXi);
  static_cast<TypeLigne*>(article.Enregistrement())->Nom = "b";
  EXPECT_EQ(FXi->CreerArticlePrepare(article), 2u);
  EXPECT_THROW(FXi->CreerArticlePrepare(article), Exception);
  // The article is still in scope when the rollback removes the row it placed, so its own
  // destruction later must not release that record a second time.
  FXi->AnnulerTransaction();
  EXPECT_EQ(Noms(), std::vector<std::string>{"a"});
  EXPECT_EQ(FXi->NumeroProchainArticle(), 2u);

  auto autre = CreerPossede<TCustomXi>(TArticle<TypeLigne>::Description());
  TArticleEnPreparation etranger(*autre);
  EXPECT_THROW(FXi->CreerArticlePrepare(etranger), Exception);
  EXPECT_EQ(FXi->NombreArticles(), 1u);
  EXPECT_EQ(autre->NombreArticles(), 0u);
}

// A deletion a hook refuses must say so and keep the article.
TEST_F(CustomXi, RefusedDeletionAnswersFailureAndKeepsTheArticle) {
  Creer("a");
  Creer("b");
  auto* hook = static_cast<THookEssai*>(FXi->AjouterHook(CreerPossede<THookEssai>(*FXi)));
  hook->FRefuser = true;
  EXPECT_FALSE(FXi->Supprimer(1));
  EXPECT_EQ(FXi->DernierStatut(), TCustomXi::kStatutSuppressionRefusee);
  EXPECT_EQ(FXi->HookRefusant(), hook);
  EXPECT_TRUE(FXi->ArticleExiste(1));
  EXPECT_EQ(Ligne(1).Nom, "a");
  EXPECT_TRUE(hook->FSupprimes.empty());
  // Next is 3, not 1: the refused deletion did not put number 1 among the free ones.
  EXPECT_EQ(FXi->NumeroProchainArticle(), 3u);
}

// Every change of the rows moves the change count on, and nothing else does: what keeps a
// figure computed from the rows under that count finds it again only while the rows are the
// ones it was computed from.
TEST_F(CustomXi, EveryChangeOfTheRowsAndOnlyThatMovesTheChangeCountOn) {
  struct TCas {
    const char* Nom;
    bool Change;
    std::function<void()> Faire;
  };
  const TypeLigne autre{"z", 9};
  // The lambdas reach the table through the fixture's FXi when they run, not when this array is
  // built, so they act on the table the loop has just installed.
  const TCas cas[] = {
      {"a creation", true, [this] { Creer("c"); }},
      {"a prepared article placed", true,
       [this] {
         TArticleEnPreparation article(*FXi);
         static_cast<TypeLigne*>(article.Enregistrement())->Nom = "c";
         FXi->CreerArticlePrepare(article);
       }},
      {"a modification", true, [&] { FXi->Modifier(2, &autre); }},
      {"a modification in place", true,
       [this] {
         // Writes back exactly what the row holds, and still counts as a change: the count follows
         // the operation, not a comparison of contents.
         TypeLigne ligne = Ligne(1);
         FXi->Modifier(1, &ligne);
       }},
      {"a deletion", true, [this] { FXi->Supprimer(1); }},
      {"an emptying", true, [this] { FXi->Vider(); }},
      {"a committed modification", true,
       [&] {
         FXi->DebutTransaction();
         FXi->Modifier(1, &autre);
         FXi->ValiderTransaction();
       }},
      {"a modification of a missing row", false, [&] { FXi->Modifier(7, &autre); }},
      {"a deletion of a missing row", false, [this] { FXi->Supprimer(7); }},
      {"a refused creation", false,
       [this] {
         // The hook is added after the starting count was read, so adding a hook must not move the
         // count either.
         static_cast<THookEssai*>(FXi->AjouterHook(CreerPossede<THookEssai>(*FXi)))->FRefuser =
             true;
         Creer("c");
       }},
      {"a refused deletion", false,
       [this] {
         static_cast<THookEssai*>(FXi->AjouterHook(CreerPossede<THookEssai>(*FXi)))->FRefuser =
             true;
         FXi->Supprimer(1);
       }},
      {"reads", false,
       [this] {
         TypeLigne ligne;
         FXi->LireArticle(1, &ligne);
         Noms();
       }},
      {"an empty transaction", false,
       [this] {
         FXi->DebutTransaction();
         FXi->AnnulerTransaction();
       }},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FXi = CreerPossede<TCustomXi>(TArticle<TypeLigne>::Description());
    Creer("a", 1);
    Creer("b", 2);
    const uint64_t avant = FXi->Changements();
    EXPECT_GE(avant, 2u) << "the rows created first count";
    c.Faire();
    // Compares two booleans, so a case fails both when a change goes uncounted and when a
    // non-change is counted.
    EXPECT_EQ(FXi->Changements() > avant, c.Change);
    EXPECT_GE(FXi->Changements(), avant) << "the count never goes back";
  }
}

// A rollback gives the rows back as they were but not the count: a figure computed from the
// rows inside the transaction was kept under a count that the rows after it never show again.
TEST_F(CustomXi, ARollbackMovesTheChangeCountOnRatherThanBack) {
  Creer("a", 1);
  const uint64_t avant = FXi->Changements();
  FXi->DebutTransaction();
  TypeLigne ligne{"b", 2};
  FXi->Modifier(1, &ligne);
  Creer("c");
  // The count under which a figure computed inside the transaction would be kept. The count after
  // the rollback must be strictly above it, or that figure would be found again for rows that no
  // longer exist.
  const uint64_t pendant = FXi->Changements();
  EXPECT_GT(pendant, avant);
  FXi->AnnulerTransaction();
  EXPECT_EQ(Noms(), std::vector<std::string>{"a"});
  EXPECT_GT(FXi->Changements(), pendant);
}

TEST_F(CustomXi, ReadsOfMissingArticlesByMode) {
  Creer("a", 1);
  // The second argument chooses the answer for a missing row: 0 gives null, 1 throws, 2 gives an
  // article holding the default record.
  EXPECT_EQ(FXi->GetArticle(2, 0), nullptr);
  EXPECT_THROW(FXi->GetArticle(2, 1), EExceptionArticleInexistant);
  const TArticleXi_* defaut = FXi->GetArticle(2, 2);
  EXPECT_EQ(FXi->EnregistrementArticle(defaut), FXi->EnregistrementParDefaut());
  // Filled beforehand so that the checks can tell a buffer reset to default values from one left
  // untouched by the failed read.
  TypeLigne lue{"garbage", 9};
  EXPECT_FALSE(FXi->LireArticle(2, &lue));
  EXPECT_EQ(lue.Nom, "");
  EXPECT_EQ(lue.Valeur, 0);
  EXPECT_NO_THROW(FXi->VerifierArticleExiste(0, true));
  EXPECT_THROW(FXi->VerifierArticleExiste(0, false), EExceptionArticleInexistant);
}

// Rows of other types handed to the untyped entry points: a shorter one would be
// read past its end, one of the same size would have its bytes taken for the
// table's fields.
struct TypeCourte {
  int32_t Valeur;
};
struct TypeMemeTaille {
  std::string Autre;
  int32_t Valeur;
};

TEST_F(CustomXi, ARowOfAnotherTypeIsRefusedAndTheTableStaysAsItWas) {
  // With equal sizes, a check on size alone would let TypeMemeTaille through; it takes the row's
  // type to refuse it.
  static_assert(sizeof(TypeMemeTaille) == sizeof(TypeLigne));
  Creer("a", 1);
  const TypeCourte courte{7};
  const TypeMemeTaille memeTaille{"b", 2};
  EXPECT_THROW(FXi->Creer(&courte), EExceptionTypeArticle);
  EXPECT_THROW(FXi->Creer(&memeTaille), EExceptionTypeArticle);
  EXPECT_THROW(FXi->Modifier(1, &courte), EExceptionTypeArticle);
  EXPECT_THROW(FXi->Modifier(1, &memeTaille), EExceptionTypeArticle);
  EXPECT_EQ(FXi->NombreArticles(), 1u);
  EXPECT_EQ(FXi->NumeroProchainArticle(), 2u);
  EXPECT_EQ(Ligne(1).Nom, "a");
  EXPECT_EQ(Ligne(1).Valeur, 1);
  try {
    FXi->Creer(&courte);
    FAIL() << "a row of another type was taken";
  } catch (const EExceptionTypeArticle& e) {
    EXPECT_STREQ(e.what(), "Article de type TypeCourte refusé par la table TCustomXi");
  }
  // The table's own type and untyped buffers still go through.
  const TypeLigne propre{"c", 3};
  EXPECT_EQ(FXi->Creer(&propre), 2u);
  // Through a const void* the static type is lost and the table cannot check it: the caller
  // answers for the buffer holding a TypeLigne.
  const void* brut = &propre;
  EXPECT_TRUE(FXi->Modifier(1, brut));
  EXPECT_EQ(Ligne(1).Nom, "c");
}

TEST_F(CustomXi, MissingArticleMessageNamesTheTableInDebug) {
  try {
    FXi->VerifierArticleExiste(4, false);
    FAIL();
  } catch (const EExceptionArticleInexistant& e) {
    EXPECT_EQ(e.Message(), "Article inexistant");
    EXPECT_EQ(e.FNumero, 4u);
    EXPECT_EQ(e.FTable, FXi.get());
  }
  // The option is shared beyond this test, so it is put back below. EXPECT, unlike ASSERT, carries
  // on after a failure, and so the line that restores it is still reached.
  OptionsLibrairies().debug = true;
  EXPECT_EQ(EExceptionArticleInexistant(FXi.get(), 4).Message(), "TCustomXi Article inexistant");
  OptionsLibrairies().debug = false;
}

TEST_F(CustomXi, InnerCommitLeavesTheChangeUndoable) {
  Creer("avant");
  FXi->DebutTransaction();
  FXi->DebutTransaction();
  TypeLigne apres{"apres", 1};
  FXi->Modifier(1, &apres);
  // Closes the inner level only. Its change passes to the outer level, whose rollback brings
  // "avant" back.
  FXi->ValiderTransaction();
  EXPECT_EQ(Ligne(1).Nom, "apres");
  FXi->AnnulerTransaction();
  EXPECT_EQ(Ligne(1).Nom, "avant");
  // Both levels are closed: a further change stays.
  FXi->Modifier(1, &apres);
  // No level is open any more, so this rollback has nothing to undo and "apres" stays.
  FXi->AnnulerTransaction();
  EXPECT_EQ(Ligne(1).Nom, "apres");
}

TEST_F(CustomXi, RollbackOfASharedLevelLeavesTheOuterOnePending) {
  Creer("avant");
  FXi->DebutTransaction();
  FXi->DebutTransaction();
  TypeLigne apres{"apres", 1};
  FXi->Modifier(1, &apres);
  // Undoes the change and ends one of the two levels. Had it ended both, the rollback further down
  // would have no effect and "apres" would remain.
  FXi->AnnulerTransaction();
  EXPECT_EQ(Ligne(1).Nom, "avant");
  // The outer level is still begun: the next change can be rolled back.
  FXi->Modifier(1, &apres);
  FXi->AnnulerTransaction();
  EXPECT_EQ(Ligne(1).Nom, "avant");
}

TEST_F(CustomXi, RollbackBringsBackDeletedAndRemovesCreatedArticles) {
  Creer("a", 1);
  Creer("b", 2);
  Creer("c", 3);
  FXi->DebutTransaction();
  FXi->Supprimer(2);
  FXi->Supprimer(3);
  // Rows 2 and 3 are gone, so "d" takes 2 and "e" takes 3. The rollback must drop these newcomers
  // and put "b" and "c" back under the same numbers; the value 2 read from row 2 tells "b" from
  // "d".
  EXPECT_EQ(Creer("d"), 2u);
  uint32_t cree = Creer("e");
  FXi->Supprimer(cree);
  FXi->AnnulerTransaction();
  EXPECT_EQ(Noms(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(Ligne(2).Valeur, 2);
  EXPECT_EQ(FXi->NombreArticles(), 3u);
  EXPECT_TRUE(FXi->NumerosLibres().Vide());
  EXPECT_EQ(Creer("f"), 4u);
}

TEST_F(CustomXi, NestedLevelsCommitIntoTheEnclosingOne) {
  Creer("a");
  FXi->DebutTransaction();
  Creer("b");
  FXi->DebutTransaction();
  TypeLigne x{"x", 0};
  FXi->Modifier(1, &x);
  FXi->Modifier(2, &x);
  FXi->Supprimer(1);
  FXi->ValiderTransaction();
  EXPECT_EQ(Noms(), std::vector<std::string>{"x"});
  // Row 1 was modified and deleted in the inner level, and comes back as "a" rather than "x". Row
  // 2 was created in the outer level, so it disappears despite its later modification.
  FXi->AnnulerTransaction();
  EXPECT_EQ(Noms(), std::vector<std::string>{"a"});
}

TEST_F(CustomXi, EmptyingInsideATransactionIsRolledBack) {
  // Row n holds the value n - 1: number 1 holds 0 and number 50 holds 49. The loop after the
  // rollback relies on this to check that each row returned under its own number.
  for (int i = 0; i < 50; ++i) Creer("n" + std::to_string(i), i);
  FXi->Supprimer(10);
  FXi->DebutTransaction();
  FXi->Vider();
  EXPECT_EQ(FXi->NombreArticles(), 0u);
  // Emptying restarts the numbering at 1, so this row takes a number that the rollback must give
  // back to the original row. The free number 10 must return too.
  EXPECT_EQ(Creer("nouveau"), 1u);
  FXi->AnnulerTransaction();
  EXPECT_EQ(FXi->NombreArticles(), 49u);
  EXPECT_FALSE(FXi->ArticleExiste(10));
  for (uint32_t n : *FXi) EXPECT_EQ(Ligne(n).Valeur, static_cast<int32_t>(n - 1));
  EXPECT_EQ(FXi->NumeroProchainArticle(), 10u);
}

TEST_F(CustomXi, UnbalancedRollbackChangesNothing) {
  Creer("a");
  FXi->DebutTransaction();
  FXi->Supprimer(1);
  FXi->ValiderTransaction();
  FXi->AnnulerTransaction();  // nothing left open: no effect
  EXPECT_EQ(FXi->NombreArticles(), 0u);
}

// Tells, through an outside journal, which transaction levels its table ended and how.
class THookJournal : public THookXi {
 public:
  // The journal is borrowed and must outlive the table, because the table's destruction still
  // writes to it when levels are open.
  THookJournal(TCustomXi& AXi, std::vector<std::string>* AJournal)
      : THookXi(AXi), FJournal(AJournal) {}
  TEtatHookPtr DebutTransaction() override {
    FJournal->push_back("debut");
    return nullptr;
  }
  void AnnulerTransaction(TEtatHookPtr) override {
    FJournal->push_back("annulation " + std::to_string(FXi.NombreArticles()));
  }
  void ValiderTransaction(TEtatHookPtr) override { FJournal->push_back("validation"); }

 private:
  std::vector<std::string>* FJournal;
};

TEST_F(CustomXi, DestroyingATableRollsBackItsOpenTransactions) {
  std::vector<std::string> journal;
  FXi->AjouterHook(CreerPossede<THookJournal>(*FXi, &journal));
  Creer("a");
  FXi->DebutTransaction();
  Creer("b");
  FXi->DebutTransaction();
  // Two rows were live, so one remains when the inner rollback is announced ("annulation 1").
  // Undoing that level brings row 1 back, hence "annulation 2" for the outer one.
  FXi->Supprimer(1);
  // Must come before the end of the test: the fixture's table outlives the local journal and would
  // otherwise write to a destroyed vector while rolling back.
  FXi.reset();  // also no leak, no double release (checked under the sanitizers)
  // Both levels rolled back, innermost first; a hook hears of a level before the table
  // undoes it, so the outer one sees the deleted article back.
  EXPECT_EQ(journal, (std::vector<std::string>{"debut", "debut", "annulation 1", "annulation 2"}));
}

TEST_F(CustomXi, TransactionRecordEndsOneLevel) {
  Creer("a");
  FXi->DebutTransaction();
  TypeTransactionXi transaction(FXi.get());
  FXi->Supprimer(1);
  transaction.Annuler();
  // Once ended, the record no longer names a table.
  EXPECT_EQ(transaction.Xi(), nullptr);
  EXPECT_TRUE(FXi->ArticleExiste(1));
}

TEST_F(CustomXi, NumberSetsFollowTheirTable) {
  for (int i = 0; i < 5; ++i) Creer("x");
  TEnsembleNumerosArticles ensemble(*FXi);
  ensemble.AssignSorted({1, 3, 5});
  FXi->Supprimer(3);
  EXPECT_EQ(ensemble.Items(), (std::vector<uint32_t>{1, 5}));
  FXi->DebutTransaction();
  FXi->Supprimer(1);
  // Changes the set itself, not the table, and is undone with the transaction all the same: {1, 5}
  // loses 1, gains 2, then returns to {1, 5}.
  ensemble.Add(2);
  EXPECT_EQ(ensemble.Items(), (std::vector<uint32_t>{2, 5}));
  FXi->AnnulerTransaction();
  EXPECT_EQ(ensemble.Items(), (std::vector<uint32_t>{1, 5}));
  FXi->Vider();
  EXPECT_EQ(ensemble.Count(), 0);
}

TEST_F(CustomXi, ANumberSetGoesAwayWithItsHook) {
  size_t hooks = FXi->Hooks().size();
  {
    TEnsembleNumerosArticles ensemble(*FXi);
    EXPECT_EQ(FXi->Hooks().size(), hooks + 1);
  }
  EXPECT_EQ(FXi->Hooks().size(), hooks);
  // Nothing is compared here: creating and deleting a row calls the table's hooks, which must no
  // longer reach the destroyed set.
  Creer("x");
  FXi->Supprimer(1);
}

}  // namespace
}  // namespace calvane
