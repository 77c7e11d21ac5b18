// A number kept from a look-up is given again only while the table it was found in has not
// changed: each kind of change makes the next call look again, and see the rows as they are.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/xi/NumeroRetenu.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneRetenue {
  std::string Nom;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeLigneRetenue, (), (Nom, Valeur))

class NumeroRetenu : public ::testing::Test {
 protected:
  uint32_t Creer(std::string ANom) {
    TypeLigneRetenue ligne{std::move(ANom), 0};
    return FXi->Creer(&ligne);
  }
  // The first row named "principal", counting the look-ups made.
  uint32_t Principal() {
    return FRetenu.Lire(*FXi, [this] {
      ++FRecherches;
      for (const uint32_t numero : *FXi)
        if (static_cast<const TypeLigneRetenue*>(FXi->DonneesArticle(numero))->Nom == "principal")
          return numero;
      return 0u;
    });
  }

  std::unique_ptr<TCustomXi> FXi =
      CreerPossede<TCustomXi>(TArticle<TypeLigneRetenue>::Description());
  TNumeroRetenu FRetenu;
  int FRecherches = 0;
};

TEST_F(NumeroRetenu, GivenAgainWhileTheTableHoldsTheSameRows) {
  Creer("autre");
  const uint32_t principal = Creer("principal");
  EXPECT_EQ(Principal(), principal);
  EXPECT_EQ(Principal(), principal);
  EXPECT_EQ(FRecherches, 1);
  // A look-up answering 0 is kept as well.
  TNumeroRetenu vide;
  int recherches = 0;
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(vide.Lire(*FXi, [&recherches] { return ++recherches, 0u; }), 0u);
  EXPECT_EQ(recherches, 1);
}

TEST_F(NumeroRetenu, EachChangeOfTheTableAsksAgain) {
  struct TCas {
    const char* Nom;
    // Changes the table from rows 1 "autre" and 2 "principal"; the answer after it.
    std::function<void(TCustomXi&)> Changer;
    uint32_t Attendu;
  };
  const TCas cas[] = {
      {"a creation before it in the walk",
       [](TCustomXi& AXi) {
         AXi.Supprimer(1);
         TypeLigneRetenue ligne{"principal", 1};
         AXi.Creer(&ligne);
       },
       1},
      {"a modification",
       [](TCustomXi& AXi) {
         TypeLigneRetenue ligne{"ancien", 0};
         AXi.Modifier(2, &ligne);
       },
       0},
      {"a deletion", [](TCustomXi& AXi) { AXi.Supprimer(2); }, 0},
      {"an emptying", [](TCustomXi& AXi) { AXi.Vider(); }, 0},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    FXi->Vider();
    Creer("autre");
    ASSERT_EQ(Creer("principal"), 2u);
    FRecherches = 0;
    ASSERT_EQ(Principal(), 2u);
    c.Changer(*FXi);
    EXPECT_EQ(Principal(), c.Attendu);
    EXPECT_EQ(FRecherches, 2);
  }
}

TEST_F(NumeroRetenu, ARollbackAsksAgain) {
  Creer("autre");
  ASSERT_EQ(Creer("principal"), 2u);
  FXi->DebutTransaction();
  FXi->Supprimer(2);
  EXPECT_EQ(Principal(), 0u);
  FXi->AnnulerTransaction();
  EXPECT_EQ(Principal(), 2u);
  EXPECT_EQ(FRecherches, 2);
}

}  // namespace
}  // namespace calvane
