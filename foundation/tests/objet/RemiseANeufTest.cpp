#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "foundation/objet/RemiseANeuf.h"

namespace calvane {
namespace {

// A row as a read converts it: members without an initialiser (zeroed by `T{}`), members with
// one, long texts, a list and a nested record.
struct TLigneEssai {
  struct TSousLigne {
    int32_t Rang;
    std::string Libelle = "sans";
  };
  uint32_t Ident;
  double Date;
  bool Actif = true;
  int16_t Ordre = -3;
  std::string Nom;
  std::string Prenom = "inconnu";
  std::vector<uint32_t> Numeros;
  TSousLigne Sous;
  char Court[4];
};

void Remplir(TLigneEssai& ALigne) {
  ALigne.Ident = 42;
  ALigne.Date = 45000.5;
  ALigne.Actif = false;
  ALigne.Ordre = 7;
  ALigne.Nom = std::string(200, 'n');  // on the heap, not in place
  ALigne.Prenom = "un prénom bien plus long que ce qu'une chaîne garde en place";
  ALigne.Numeros = {1, 2, 3, 4, 5};
  ALigne.Sous.Rang = 9;
  ALigne.Sous.Libelle = std::string(100, 's');
  ALigne.Court[0] = 'x';
  ALigne.Court[3] = 'y';
}

void VerifierNeuve(const TLigneEssai& ALigne) {
  EXPECT_EQ(ALigne.Ident, 0u);
  EXPECT_EQ(ALigne.Date, 0.0);
  EXPECT_TRUE(ALigne.Actif);
  EXPECT_EQ(ALigne.Ordre, -3);
  EXPECT_TRUE(ALigne.Nom.empty());
  EXPECT_EQ(ALigne.Prenom, "inconnu");
  EXPECT_TRUE(ALigne.Numeros.empty());
  EXPECT_EQ(ALigne.Sous.Rang, 0);
  EXPECT_EQ(ALigne.Sous.Libelle, "sans");
  EXPECT_EQ(ALigne.Court[0], '\0');
  EXPECT_EQ(ALigne.Court[3], '\0');
}

// Made new, a row holds what `T{}` gives it, whatever it held, and once more after being filled
// again (its texts and list given back and taken anew, which the sanitizers check).
TEST(RemiseANeuf, GivesARecordWhatANewOneHolds) {
  TLigneEssai ligne{};
  for (int tour = 0; tour < 3; ++tour) {
    Remplir(ligne);
    RemettreANeuf(ligne);
    VerifierNeuve(ligne);
  }
}

// A record whose making may throw is assigned a new one, as a destroyed record could not be
// left behind.
struct TLigneQuiPeutLever {
  TLigneQuiPeutLever() noexcept(false) : Nom("défaut") {}
  std::string Nom;
  int32_t Valeur = 5;
};

TEST(RemiseANeuf, AssignsARecordWhoseMakingMayThrow) {
  static_assert(!std::is_nothrow_default_constructible_v<TLigneQuiPeutLever>);
  TLigneQuiPeutLever ligne;
  ligne.Nom = std::string(80, 'z');
  ligne.Valeur = 11;
  RemettreANeuf(ligne);
  EXPECT_EQ(ligne.Nom, "défaut");
  EXPECT_EQ(ligne.Valeur, 5);
}

// A polymorphic object reached through its base stays of its own class: only the base's members
// are made new, as an assignment leaves them.
struct TBaseEssai {
  virtual ~TBaseEssai() = default;
  virtual std::string Classe() const { return "base"; }
  std::string Nom;
};
struct TDeriveeEssai : TBaseEssai {
  std::string Classe() const override { return "dérivée"; }
  std::string Propre = "propre";
};

TEST(RemiseANeuf, KeepsTheClassOfAPolymorphicObject) {
  TDeriveeEssai derivee;
  derivee.Nom = std::string(60, 'd');
  TBaseEssai& base = derivee;
  RemettreANeuf(base);
  EXPECT_EQ(base.Classe(), "dérivée");
  EXPECT_TRUE(derivee.Nom.empty());
  EXPECT_EQ(derivee.Propre, "propre");
}

}  // namespace
}  // namespace calvane
