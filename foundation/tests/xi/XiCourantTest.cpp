/*
 * Exercises the typed cursor of a table through a three-row fixture: searching, walking, saving
 * and restoring, and what the cursor shows after the table itself changes. Its window serves both
 * ways, holding the key or new row before a call and the row of the current article afterwards.
 * Article number 0 stands for no current article. Results are also read from a per-thread status,
 * so a check on it must directly follow the call it concerns, before another call on the table or
 * cursor. Compile-time checks cover which argument types the table accepts.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <ostream>
#include <string>

#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeMot {
  uint32_t Ident;
  std::string Texte;
  int32_t Poids;
};
// Boost.Describe only knows the members listed here, so a field added to the struct must be added
// to this list to be visible by reflection.
BOOST_DESCRIBE_STRUCT(TypeMot, (), (Ident, Texte, Poids))

class TXiMot : public TXiClientServeur<TypeMot> {
  CALVANE_CLASSE(TXiMot, TXiClientServeur<TypeMot>)

 public:
  TXiMot() {
    FParTexte = CreerIndex(true, {"Texte"});
    FLourds = CreerIndexFiltre({"Texte"}, &TXiMot::ModeLourds);
  }
  // Only the words heavier than 1 are in FLourds.
  int32_t ModeLourds(const TypeMot& AMot) const {
    // The fixture's rows all weigh 1, so FLourds starts empty and fills only when a test adds a
    // heavier word.
    return AMot.Poids > 1 ? modeUnique : modeNonIndexe;
  }
  TIndex* FParTexte;
  TIndex* FLourds;
};

// What a user of a typed table may hand to it.
template <class Table, class Ligne>
concept CreeDepuis = requires(Table& ATable, const Ligne& ALigne) {
  ATable.Creer(ALigne);
};
// The expression is only checked for validity and never run; the address is that of a const row.
template <class Table, class Ligne>
concept CreeDepuisAdresse = requires(Table& ATable, const Ligne& ALigne) {
  ATable.Creer(&ALigne);
};
template <class Table, class Ligne>
concept ModifieDepuisAdresse = requires(Table& ATable, const Ligne& ALigne) {
  ATable.Modifier(1u, &ALigne);
};
template <class Table, class Ligne>
concept LitVersAdresse = requires(Table& ATable, Ligne& ALigne) {
  ATable.LireArticle(1u, &ALigne);
};

// Shares no conversion with TypeMot, which makes it the wrong row type for the refusals below.
struct TypeAutre {
  int32_t Valeur;
};
// The positive case shows that the concept can hold at all, so the refusal on the next line means
// something.
static_assert(CreeDepuis<TXiMot, TypeMot>);
static_assert(!CreeDepuis<TXiMot, TypeAutre>);
// The untyped entry points are not part of a typed table's face: a row of another type,
// or of the right one, cannot go in or out by address.
static_assert(!CreeDepuisAdresse<TXiMot, TypeAutre>);
static_assert(!CreeDepuisAdresse<TXiMot, TypeMot>);
static_assert(!ModifieDepuisAdresse<TXiMot, TypeAutre>);
static_assert(!LitVersAdresse<TXiMot, TypeAutre>);

class XiCourant : public ::testing::Test {
 protected:
  void SetUp() override {
    // Articles are numbered in creation order, d = 1, b = 2, f = 3, while FParTexte orders them b,
    // d, f, that is 2, 1, 3. The two orders differ so that a test can tell a rank from an article
    // number.
    for (const char* t : {"d", "b", "f"}) FXi->Creer(TypeMot{0, t, 1});
  }
  // Returns a reference, so what a test writes into the window is still there at its next G()
  // call.
  TGestionCourant<TypeMot>& G() { return FXi->Courant(); }

  // GoogleTest builds a new fixture object for each test, so rows and cursor never carry over from
  // one test to another.
  std::unique_ptr<TXiMot> FXi = CreerPossede<TXiMot>();
};

struct CasChercher {
  const char* nom;
  const char* cle;
  // Rank in the index, counted from 1; one more than the number of entries when the key is beyond
  // the last.
  int32_t rang;
  uint32_t courant;
  // 1 when the entry found equals the key, 2 when it is the next one above, 0 when there is none.
  int32_t statut;
  const char* fenetre;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CasChercher.
void PrintTo(const CasChercher& ACas, std::ostream* AFlux) {
  *AFlux << ACas.nom;
}

class XiCourantChercher : public XiCourant, public ::testing::WithParamInterface<CasChercher> {};

TEST_P(XiCourantChercher, FindsTheFirstEntryNotBelowTheKey) {
  const CasChercher& c = GetParam();
  // The search takes its key from the window and then overwrites it with the row found, hence the
  // last check of this test.
  G().Fenetre().Texte = c.cle;
  EXPECT_EQ(G().Chercher(*FXi->FParTexte), c.rang);
  EXPECT_EQ(G().NumeroArticleCourant(), c.courant);
  EXPECT_EQ(ContexteThreadXi(), c.statut);
  EXPECT_EQ(G().Fenetre().Texte, c.fenetre);
}

// With b, d, f in the index, "c" falls between ranks 1 and 2 and lands on d: rank 2, article 1,
// status 2. "D" matches d because the index ignores case. "z" gives rank 3 + 1 = 4, no article and
// an empty window.
INSTANTIATE_TEST_SUITE_P(Cas, XiCourantChercher,
                         ::testing::Values(CasChercher{"BetweenTwoEntries", "c", 2, 1, 2, "d"},
                                           CasChercher{"EqualKey", "D", 2, 1, 1, "d"},
                                           CasChercher{"BeforeTheFirst", "a", 1, 2, 2, "b"},
                                           CasChercher{"BeyondTheLast", "z", 4, 0, 0, ""}),
                         [](const ::testing::TestParamInfo<CasChercher>& AInfo) {
                           // GoogleTest requires these names to be unique within the suite and
                           // free of spaces.
                           return std::string(AInfo.param.nom);
                         });

TEST_F(XiCourant, RestoreBringsBackTheSavedArticleWithItsWindow) {
  G().AccederAuPremier(*FXi->FParTexte);
  EXPECT_EQ(G().NumeroArticleCourant(), 2u);
  // Saved on b, article 2; the two steps that follow go through d to f.
  G().Sauver();
  G().Avancer(*FXi->FParTexte);
  G().Avancer(*FXi->FParTexte);
  EXPECT_EQ(G().Fenetre().Texte, "f");
  // Changes the window only, not the stored row, so the restore must bring back weight 1.
  G().Fenetre().Poids = 99;
  EXPECT_TRUE(G().Restaurer());
  EXPECT_EQ(G().NumeroArticleCourant(), 2u);
  EXPECT_EQ(G().Fenetre().Texte, "b");
  EXPECT_EQ(G().Fenetre().Poids, 1);
  // The walk along FParTexte is not resumed: the article comes back without its index.
  EXPECT_EQ(G().IndexCourant(), nullptr);
}

TEST_F(XiCourant, RestoreWithNothingSavedChangesNothing) {
  G().Acceder(3);
  // This unsaved edit would be lost if a failed restore reloaded the window.
  G().Fenetre().Poids = 7;
  EXPECT_FALSE(G().Restaurer());
  EXPECT_EQ(G().NumeroArticleCourant(), 3u);
  EXPECT_EQ(G().Fenetre().Poids, 7);
}

TEST_F(XiCourant, WalksBackwardsFromTheEnd) {
  // With no current article, the first step back lands on the last entry, here rank 3.
  G().Acceder(0);
  std::vector<std::string> vus;
  for (bool ok = G().Reculer(*FXi->FParTexte); ok; ok = G().Reculer(*FXi->FParTexte))
    vus.push_back(G().Fenetre().Texte);
  EXPECT_EQ(vus, (std::vector<std::string>{"f", "d", "b"}));
}

TEST_F(XiCourant, BackwardsOnAFilteredIndexStartsFromTheTablesLiveCount) {
  // These become articles 4 and 5, the only ones heavy enough for FLourds: five live articles
  // against two index entries.
  FXi->Creer(TypeMot{0, "c", 5});
  FXi->Creer(TypeMot{0, "e", 5});
  ASSERT_EQ(FXi->FLourds->Nombre(), 2);
  // Five live articles: rank 5 is beyond the filtered index, so nothing becomes current,
  // whether there was no current article or one that the index leaves out.
  for (uint32_t depart : {0u, 1u}) {
    // Article 1 is d, whose weight of 1 keeps it out of FLourds.
    G().Acceder(depart);
    EXPECT_FALSE(G().Reculer(*FXi->FLourds)) << depart;
    EXPECT_EQ(G().NumeroArticleCourant(), 0u) << depart;
    EXPECT_EQ(ContexteThreadXi(), 0) << depart;
  }
  // From an article of the index, one step back along it.
  G().Acceder(5);
  ASSERT_EQ(G().Fenetre().Texte, "e");
  EXPECT_TRUE(G().Reculer(*FXi->FLourds));
  EXPECT_EQ(G().Fenetre().Texte, "c");
}

TEST_F(XiCourant, DeletingTheCurrentArticleResetsTheWindow) {
  G().Acceder(1);
  // The deletion goes through the table, not the cursor, yet the cursor must notice that its
  // article is gone.
  FXi->Supprimer(1);
  EXPECT_EQ(G().NumeroArticleCourant(), 0u);
  EXPECT_EQ(G().Fenetre().Texte, "");
  EXPECT_EQ(ContexteThreadXi(), TCustomXi::kStatutFait);
}

TEST_F(XiCourant, ModifyingTheCurrentArticleRefreshesTheWindow) {
  G().Acceder(1);
  // A copy, so the window can only learn of the new weight through Modifier.
  TypeMot m = FXi->Donnees(1);
  m.Poids = 5;
  FXi->Modifier(1, m);
  EXPECT_EQ(G().Fenetre().Poids, 5);
}

TEST_F(XiCourant, RollbackRestoresTheWindow) {
  G().Acceder(3);
  FXi->DebutTransaction();
  G().Fenetre().Poids = 42;
  // The window itself is passed as the new row.
  FXi->Modifier(3, G().Fenetre());
  // Confirms that 42 reached the table, so that the rollback has something to undo.
  EXPECT_EQ(FXi->Donnees(3).Poids, 42);
  FXi->AnnulerTransaction();
  EXPECT_EQ(G().Fenetre().Poids, 1);
  EXPECT_EQ(G().NumeroArticleCourant(), 3u);
}

// A table nobody has read as a cursor yet: each change still sets the thread's status, and
// the cursor asked for afterwards has no current article and the default row in its window.
struct CasChangementSansCurseur {
  const char* nom;
  // A plain function pointer, so the lambdas given as cases cannot capture anything.
  void (*changer)(TXiMot& AXi);
  int32_t statut;
};

class XiCourantSansCurseur : public XiCourant,
                             public ::testing::WithParamInterface<CasChangementSansCurseur> {};

TEST_P(XiCourantSansCurseur, ChangesSetTheStatusAndTheLaterCursorStartsEmpty) {
  // Planted so that a change which leaves the status alone shows up as 99.
  ContexteThreadXi() = 99;
  // Must run before the first G() call, because G() is what asks the table for its cursor.
  GetParam().changer(*FXi);
  EXPECT_EQ(ContexteThreadXi(), GetParam().statut);
  EXPECT_EQ(G().NumeroArticleCourant(), 0u);
  EXPECT_EQ(G().IndexCourant(), nullptr);
  EXPECT_EQ(G().Fenetre().Texte, "");
  EXPECT_EQ(G().Fenetre().Poids, 0);
  // No case touches article 2, so it can be read after each of them.
  EXPECT_TRUE(G().Acceder(2));
  EXPECT_EQ(G().Fenetre().Texte, "b");
}

INSTANTIATE_TEST_SUITE_P(Cas, XiCourantSansCurseur,
                         ::testing::Values(CasChangementSansCurseur{"Creation",
                                                                    [](TXiMot& AXi) {
                                                                      AXi.Creer(TypeMot{0, "e", 1});
                                                                    },
                                                                    TCustomXi::kStatutCree},
                                           CasChangementSansCurseur{"Modification",
                                                                    [](TXiMot& AXi) {
                                                                      TypeMot m = AXi.Donnees(1);
                                                                      m.Poids = 4;
                                                                      AXi.Modifier(1, m);
                                                                    },
                                                                    TCustomXi::kStatutFait},
                                           CasChangementSansCurseur{
                                               "Suppression", [](TXiMot& AXi) { AXi.Supprimer(3); },
                                               TCustomXi::kStatutFait},
                                           CasChangementSansCurseur{"Annulation",
                                                                    [](TXiMot& AXi) {
                                                                      AXi.DebutTransaction();
                                                                      AXi.Supprimer(1);
                                                                      AXi.AnnulerTransaction();
                                                                    },
                                                                    TCustomXi::kStatutFait}),
                         [](const ::testing::TestParamInfo<CasChangementSansCurseur>& AInfo) {
                           return std::string(AInfo.param.nom);
                         });

TEST_F(XiCourant, CreateAndAccessGivesTheNewArticleItsIdentifier) {
  // Ident is left at 0; the creation takes the row from the window and writes the assigned number,
  // 4, back into it.
  G().Fenetre() = TypeMot{0, "e", 3};
  uint32_t numero = G().CreerEtAcceder();
  EXPECT_EQ(numero, 4u);
  EXPECT_EQ(G().NumeroArticleCourant(), 4u);
  EXPECT_EQ(G().Fenetre().Ident, 4u);
  EXPECT_EQ(ContexteThreadXi(), 1);
}

}  // namespace
}  // namespace calvane
