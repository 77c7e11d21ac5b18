#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeMot {
  uint32_t Ident;
  std::string Texte;
  int32_t Poids;
};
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

struct TypeAutre {
  int32_t Valeur;
};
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
    for (const char* t : {"d", "b", "f"}) FXi->Creer(TypeMot{0, t, 1});
  }
  TGestionCourant<TypeMot>& G() { return FXi->Courant(); }

  std::unique_ptr<TXiMot> FXi = CreerPossede<TXiMot>();
};

struct CasChercher {
  const char* nom;
  const char* cle;
  int32_t rang;
  uint32_t courant;
  int32_t statut;
  const char* fenetre;
};

void PrintTo(const CasChercher& ACas, std::ostream* AFlux) {
  *AFlux << ACas.nom;
}

class XiCourantChercher : public XiCourant, public ::testing::WithParamInterface<CasChercher> {};

TEST_P(XiCourantChercher, FindsTheFirstEntryNotBelowTheKey) {
  const CasChercher& c = GetParam();
  G().Fenetre().Texte = c.cle;
  EXPECT_EQ(G().Chercher(*FXi->FParTexte), c.rang);
  EXPECT_EQ(G().NumeroArticleCourant(), c.courant);
  EXPECT_EQ(ContexteThreadXi(), c.statut);
  EXPECT_EQ(G().Fenetre().Texte, c.fenetre);
}

INSTANTIATE_TEST_SUITE_P(Cas, XiCourantChercher,
                         ::testing::Values(CasChercher{"BetweenTwoEntries", "c", 2, 1, 2, "d"},
                                           CasChercher{"EqualKey", "D", 2, 1, 1, "d"},
                                           CasChercher{"BeforeTheFirst", "a", 1, 2, 2, "b"},
                                           CasChercher{"BeyondTheLast", "z", 4, 0, 0, ""}),
                         [](const ::testing::TestParamInfo<CasChercher>& AInfo) {
                           return std::string(AInfo.param.nom);
                         });

TEST_F(XiCourant, RestoreBringsBackTheSavedArticleWithItsWindow) {
  G().AccederAuPremier(*FXi->FParTexte);
  EXPECT_EQ(G().NumeroArticleCourant(), 2u);
  G().Sauver();
  G().Avancer(*FXi->FParTexte);
  G().Avancer(*FXi->FParTexte);
  EXPECT_EQ(G().Fenetre().Texte, "f");
  G().Fenetre().Poids = 99;
  EXPECT_TRUE(G().Restaurer());
  EXPECT_EQ(G().NumeroArticleCourant(), 2u);
  EXPECT_EQ(G().Fenetre().Texte, "b");
  EXPECT_EQ(G().Fenetre().Poids, 1);
  EXPECT_EQ(G().IndexCourant(), nullptr);
}

TEST_F(XiCourant, RestoreWithNothingSavedChangesNothing) {
  G().Acceder(3);
  G().Fenetre().Poids = 7;
  EXPECT_FALSE(G().Restaurer());
  EXPECT_EQ(G().NumeroArticleCourant(), 3u);
  EXPECT_EQ(G().Fenetre().Poids, 7);
}

TEST_F(XiCourant, WalksBackwardsFromTheEnd) {
  G().Acceder(0);
  std::vector<std::string> vus;
  for (bool ok = G().Reculer(*FXi->FParTexte); ok; ok = G().Reculer(*FXi->FParTexte))
    vus.push_back(G().Fenetre().Texte);
  EXPECT_EQ(vus, (std::vector<std::string>{"f", "d", "b"}));
}

TEST_F(XiCourant, BackwardsOnAFilteredIndexStartsFromTheTablesLiveCount) {
  FXi->Creer(TypeMot{0, "c", 5});
  FXi->Creer(TypeMot{0, "e", 5});
  ASSERT_EQ(FXi->FLourds->Nombre(), 2);
  // Five live articles: rank 5 is beyond the filtered index, so nothing becomes current,
  // whether there was no current article or one that the index leaves out.
  for (uint32_t depart : {0u, 1u}) {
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
  FXi->Supprimer(1);
  EXPECT_EQ(G().NumeroArticleCourant(), 0u);
  EXPECT_EQ(G().Fenetre().Texte, "");
  EXPECT_EQ(ContexteThreadXi(), TCustomXi::kStatutFait);
}

TEST_F(XiCourant, ModifyingTheCurrentArticleRefreshesTheWindow) {
  G().Acceder(1);
  TypeMot m = FXi->Donnees(1);
  m.Poids = 5;
  FXi->Modifier(1, m);
  EXPECT_EQ(G().Fenetre().Poids, 5);
}

TEST_F(XiCourant, RollbackRestoresTheWindow) {
  G().Acceder(3);
  FXi->DebutTransaction();
  G().Fenetre().Poids = 42;
  FXi->Modifier(3, G().Fenetre());
  EXPECT_EQ(FXi->Donnees(3).Poids, 42);
  FXi->AnnulerTransaction();
  EXPECT_EQ(G().Fenetre().Poids, 1);
  EXPECT_EQ(G().NumeroArticleCourant(), 3u);
}

// A table nobody has read as a cursor yet: each change still sets the thread's status, and
// the cursor asked for afterwards has no current article and the default row in its window.
struct CasChangementSansCurseur {
  const char* nom;
  void (*changer)(TXiMot& AXi);
  int32_t statut;
};

class XiCourantSansCurseur : public XiCourant,
                             public ::testing::WithParamInterface<CasChangementSansCurseur> {};

TEST_P(XiCourantSansCurseur, ChangesSetTheStatusAndTheLaterCursorStartsEmpty) {
  ContexteThreadXi() = 99;
  GetParam().changer(*FXi);
  EXPECT_EQ(ContexteThreadXi(), GetParam().statut);
  EXPECT_EQ(G().NumeroArticleCourant(), 0u);
  EXPECT_EQ(G().IndexCourant(), nullptr);
  EXPECT_EQ(G().Fenetre().Texte, "");
  EXPECT_EQ(G().Fenetre().Poids, 0);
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
  G().Fenetre() = TypeMot{0, "e", 3};
  uint32_t numero = G().CreerEtAcceder();
  EXPECT_EQ(numero, 4u);
  EXPECT_EQ(G().NumeroArticleCourant(), 4u);
  EXPECT_EQ(G().Fenetre().Ident, 4u);
  EXPECT_EQ(ContexteThreadXi(), 1);
}

// A cursor whose window no reader has been given leaves each access's copy to the window's
// first read; one whose window was given copies at every access. Both must answer alike: the
// same statuses after each step, the same current article and the same window at the end.
struct CasFenetreDifferee {
  const char* nom;
  std::vector<void (*)(TXiMot& AXi, TGestionCourant<TypeMot>& AG)> etapes;
  uint32_t courant;
  const char* texte;
  int32_t poids;
};

void PrintTo(const CasFenetreDifferee& ACas, std::ostream* AFlux) {
  *AFlux << ACas.nom;
}

struct TObservationCurseur {
  std::vector<int32_t> statuts;
  uint32_t courant;
  TypeMot fenetre;
};

TObservationCurseur Observer(const CasFenetreDifferee& ACas, bool AFenetreDonnee) {
  std::unique_ptr<TXiMot> xi = CreerPossede<TXiMot>();
  for (const char* t : {"d", "b", "f"}) xi->Creer(TypeMot{0, t, 1});
  TGestionCourant<TypeMot>& g = xi->Courant();
  if (AFenetreDonnee) g.Fenetre();
  TObservationCurseur observation;
  for (auto etape : ACas.etapes) {
    ContexteThreadXi() = 99;
    etape(*xi, g);
    observation.statuts.push_back(ContexteThreadXi());
  }
  observation.courant = g.NumeroArticleCourant();
  observation.fenetre = g.Fenetre();
  return observation;
}

class XiCourantFenetreDifferee : public ::testing::TestWithParam<CasFenetreDifferee> {};

TEST_P(XiCourantFenetreDifferee, AnswersAsACursorThatCopiesAtEachAccess) {
  const CasFenetreDifferee& c = GetParam();
  const TObservationCurseur copiee = Observer(c, true);
  const TObservationCurseur differee = Observer(c, false);
  EXPECT_EQ(differee.statuts, copiee.statuts);
  EXPECT_EQ(differee.courant, copiee.courant);
  EXPECT_EQ(differee.fenetre.Ident, copiee.fenetre.Ident);
  EXPECT_EQ(differee.fenetre.Texte, copiee.fenetre.Texte);
  EXPECT_EQ(differee.fenetre.Poids, copiee.fenetre.Poids);
  EXPECT_EQ(copiee.courant, c.courant);
  EXPECT_EQ(copiee.fenetre.Texte, c.texte);
  EXPECT_EQ(copiee.fenetre.Poids, c.poids);
}

using TGestionMot = TGestionCourant<TypeMot>;

INSTANTIATE_TEST_SUITE_P(
    Cas, XiCourantFenetreDifferee,
    ::testing::Values(
        CasFenetreDifferee{"AccessedThenRestored",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot&, TGestionMot& AG) { AG.Sauver(); },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(3); },
                            [](TXiMot&, TGestionMot& AG) { AG.Restaurer(); }},
                           1,
                           "d",
                           1},
        CasFenetreDifferee{"NestedSavesRestored",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(2); },
                            [](TXiMot&, TGestionMot& AG) { AG.Sauver(); },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot&, TGestionMot& AG) { AG.Sauver(); },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(3); },
                            [](TXiMot&, TGestionMot& AG) { AG.Restaurer(); },
                            [](TXiMot&, TGestionMot& AG) { AG.Restaurer(); }},
                           2,
                           "b",
                           1},
        // The step compares the key of the article accessed before it: the same one here.
        CasFenetreDifferee{
            "SameKeyReachedAlongAnIndex",
            {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
             [](TXiMot& AXi, TGestionMot& AG) { AG.AccederParRang(*AXi.FParTexte, 2); }},
            1,
            "d",
            1},
        CasFenetreDifferee{
            "WalkedAlongAnIndex",
            {[](TXiMot& AXi, TGestionMot& AG) { AG.AccederAuPremier(*AXi.FParTexte); },
             [](TXiMot& AXi, TGestionMot& AG) { AG.Avancer(*AXi.FParTexte); },
             [](TXiMot& AXi, TGestionMot& AG) { AG.Avancer(*AXi.FParTexte); },
             [](TXiMot& AXi, TGestionMot& AG) { AG.Reculer(*AXi.FParTexte); }},
            1,
            "d",
            1},
        // The search's key is the accessed article's.
        CasFenetreDifferee{"SearchedByTheAccessedKey",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(3); },
                            [](TXiMot& AXi, TGestionMot& AG) { AG.Chercher(*AXi.FParTexte); }},
                           3,
                           "f",
                           1},
        // A creation from the accessed window repeats a unique key: refused, the cursor kept.
        CasFenetreDifferee{
            "CreatedFromTheAccessedWindow",
            {[](TXiMot&, TGestionMot& AG) { AG.Acceder(2); },
             [](TXiMot&, TGestionMot& AG) { EXPECT_ANY_THROW(AG.CreerEtAcceder()); }},
            2,
            "b",
            1},
        CasFenetreDifferee{"ModifiedAfterTheAccess",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot& AXi, TGestionMot&) {
                              TypeMot m = AXi.Donnees(1);
                              m.Poids = 7;
                              AXi.Modifier(1, m);
                            }},
                           1,
                           "d",
                           7},
        CasFenetreDifferee{"AnotherArticleModified",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot& AXi, TGestionMot&) {
                              TypeMot m = AXi.Donnees(3);
                              m.Poids = 7;
                              AXi.Modifier(3, m);
                            },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(3); }},
                           3,
                           "f",
                           7},
        CasFenetreDifferee{"DeletedAfterTheAccess",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot& AXi, TGestionMot&) { AXi.Supprimer(1); }},
                           0,
                           "",
                           0},
        CasFenetreDifferee{"ModificationRolledBack",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(3); },
                            [](TXiMot& AXi, TGestionMot&) { AXi.DebutTransaction(); },
                            [](TXiMot& AXi, TGestionMot&) {
                              TypeMot m = AXi.Donnees(3);
                              m.Poids = 42;
                              AXi.Modifier(3, m);
                            },
                            [](TXiMot& AXi, TGestionMot&) { AXi.AnnulerTransaction(); }},
                           3,
                           "f",
                           1},
        CasFenetreDifferee{"CreationOfTheAccessedRolledBack",
                           {[](TXiMot& AXi, TGestionMot&) { AXi.DebutTransaction(); },
                            [](TXiMot& AXi, TGestionMot&) {
                              AXi.Creer(TypeMot{0, "e", 3});
                            },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(4); },
                            [](TXiMot& AXi, TGestionMot&) { AXi.AnnulerTransaction(); }},
                           0,
                           "",
                           0},
        CasFenetreDifferee{"NoSuchArticle",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(2); },
                            [](TXiMot&, TGestionMot& AG) { AG.Acceder(9); }},
                           0,
                           "",
                           0},
        // The step along the index read the window of the article before it.
        CasFenetreDifferee{
            "NoSuchArticleAfterAStep",
            {[](TXiMot&, TGestionMot& AG) { AG.Acceder(2); },
             [](TXiMot& AXi, TGestionMot& AG) { AG.AccederParRang(*AXi.FParTexte, 3); },
             [](TXiMot&, TGestionMot& AG) { AG.Acceder(9); }},
            0,
            "",
            0},
        CasFenetreDifferee{"TableEmptied",
                           {[](TXiMot&, TGestionMot& AG) { AG.Acceder(1); },
                            [](TXiMot& AXi, TGestionMot&) { AXi.Vider(); }},
                           0,
                           "",
                           0}),
    [](const ::testing::TestParamInfo<CasFenetreDifferee>& AInfo) {
      return std::string(AInfo.param.nom);
    });

// A reader that keeps the window sees every later access, restorations too.
TEST_F(XiCourant, AKeptWindowFollowsEachAccess) {
  const TypeMot& fenetre = G().Fenetre();
  G().Acceder(3);
  EXPECT_EQ(fenetre.Texte, "f");
  G().Sauver();
  G().AccederAuPremier(*FXi->FParTexte);
  EXPECT_EQ(fenetre.Texte, "b");
  G().Restaurer();
  EXPECT_EQ(fenetre.Texte, "f");
}

}  // namespace
}  // namespace calvane
