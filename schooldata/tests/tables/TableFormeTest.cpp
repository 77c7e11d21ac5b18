/*
 * Exercises the generic table template through a four-column row type: a unique index that ignores
 * case, an index filtered by a predicate, the defaults of a new row and the permission hook.
 * TXiEssaiForme builds both indexes in its constructor and overrides the hooks; the tests then
 * call the base's methods and check that the hooks' answers come through. Each test makes its own
 * table, so no rows carry over.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <string>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

struct TypeEssaiForme {
  uint32_t Ident = 0;
  std::string Nom;
  uint8_t Mode = 0;  // what the filtered index's predicate answers
  bool Fige = false;
};
BOOST_DESCRIBE_STRUCT(TypeEssaiForme, (), (Ident, Nom, Mode, Fige))

namespace {

class TXiEssaiForme : public TXiMrv<TypeEssaiForme> {
  CALVANE_CLASSE(TXiEssaiForme, TXiMrv<TypeEssaiForme>)

 public:
  TXiEssaiForme() {
    FIndexNom = CreerIndex(true, {"Nom"});
    // The predicate's answer decides how a row is indexed: 0 leaves it out, 1 makes its key
    // unique, 2 lets the key repeat. Here the answer is the key column itself.
    FIndexFiltre = CreerIndexFiltre({"Mode"}, &TXiEssaiForme::PredicatIndex);
  }
  int32_t PredicatIndex(const TypeEssaiForme& AArticle) const { return AArticle.Mode; }
  void InitialiserNouvelArticle(TypeEssaiForme& AArticle) const override {
    TXiMrv<TypeEssaiForme>::InitialiserNouvelArticle(AArticle);
    AArticle.Nom = "sans nom";
  }
  bool ArticleModifiable(uint32_t ANumero) override { return !Donnees(ANumero).Fige; }

  uint32_t Ajouter(std::string ANom, uint8_t AMode = 0, bool AFige = false) {
    return Creer(TypeEssaiForme{0, std::move(ANom), AMode, AFige});
  }
  TIndex* FIndexNom;
  TIndex* FIndexFiltre;
};

TEST(TableForme, NamesDifferingByCaseCollideInAUniqueIndexByAnAccentDoNot) {
  auto table = CreerPossede<TXiEssaiForme>();
  table->Ajouter("Leger");
  EXPECT_THROW(table->Ajouter("LEGER"), EExceptionCreationImpossible);
  EXPECT_THROW(table->Ajouter("leger"), EExceptionCreationImpossible);
  EXPECT_NE(table->Ajouter("Léger"), 0u);
  // A refused row leaves nothing behind: four attempts, two rows.
  EXPECT_EQ(table->NombreArticles(), 2u);
}

TEST(TableForme, AFilteredIndexTakesManyRowsAnswering0Or2AndOneAnswering1PerKey) {
  auto table = CreerPossede<TXiEssaiForme>();
  for (const char* nom : {"a", "b", "c"}) table->Ajouter(nom, 0);
  for (const char* nom : {"d", "e"}) table->Ajouter(nom, 2);
  // The three rows answering 0 are absent, and the two answering 2 share one key.
  EXPECT_EQ(table->FIndexFiltre->Nombre(), 2);
  const uint32_t unique = table->Ajouter("f", 1);
  EXPECT_NE(unique, 0u);
  // "g" is a new name, so the unique index on Nom cannot be what refuses it; "f" already holds key
  // 1 in the filtered index.
  EXPECT_THROW(table->Ajouter("g", 1), EExceptionCreationImpossible);
  // Rows answering 1 sort first among equal keys.
  TypeEssaiForme cle;
  cle.Mode = 1;
  EXPECT_EQ(table->FIndexFiltre->NumerosPourCle(cle), std::vector<uint32_t>{unique});
}

TEST(TableForme, NewRowDefaultsAlsoPrepareARowBeforeItIsRead) {
  auto table = CreerPossede<TXiEssaiForme>();
  EXPECT_EQ(table->NouvelArticle().Nom, "sans nom");
  TypeEssaiForme tampon{7, "reste", 2, true};
  table->PreparerEnregistrementLecture(&tampon);
  EXPECT_EQ(tampon.Nom, "sans nom");
  EXPECT_EQ(tampon.Ident, 0u);
  EXPECT_EQ(table->ArticleOuDefaut(42).Nom, "sans nom");
}

TEST(TableForme, PermissionAnswersReachTheServicesQuestion) {
  auto table = CreerPossede<TXiEssaiForme>();
  const uint32_t libre = table->Ajouter("libre");
  const uint32_t fige = table->Ajouter("figé", 0, true);
  EXPECT_TRUE(table->ModificationAutorisee(libre));
  EXPECT_FALSE(table->ModificationAutorisee(fige));
  // Refusing changes through ArticleModifiable does not forbid deletion.
  EXPECT_TRUE(table->SuppressionAutorisee(fige));
}

}  // namespace
}  // namespace calvane
