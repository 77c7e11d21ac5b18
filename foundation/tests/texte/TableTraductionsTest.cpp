/*
 * Checks a table that finds the same translations by key and by a pair of resource identifier and
 * module. A translation must have a key, while the pair is optional: 0, 0 stands for none. A key
 * already present is refused by returning false, a pair already taken by raising EListError, and
 * in both cases the table stays as it was.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/TableTraductions.h"

namespace calvane {
namespace {

TEST(TableTraductions, FindsByKeyWithoutRegardToCase) {
  TTableTraductions table;
  EXPECT_TRUE(table.CreerTraduction("Module_SÉlève", 0, 0, "élève"));
  // Differs from the first key only by case, accented letters included (É and é). The entry keeps
  // the spelling and value it was created with.
  EXPECT_FALSE(table.CreerTraduction("MODULE_sélève", 12, 1, "autre"));
  EXPECT_EQ(table.NombreArticles(), 1u);
  TTraduction* t = table.ChercherTraduction("module_sélève");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Cle(), "Module_SÉlève");
  EXPECT_EQ(t->Valeur(), "élève");
  EXPECT_EQ(table.ChercherTraduction(12, 1), nullptr);  // the refused one left no trace
  EXPECT_EQ(table.ChercherTraduction("absente"), nullptr);
}

TEST(TableTraductions, FindsByResourceIdentifierAndModule) {
  TTableTraductions table;
  EXPECT_TRUE(table.CreerTraduction("a", 100, 1, "A"));
  EXPECT_TRUE(table.CreerTraduction("b", 100, 2, "B"));
  EXPECT_TRUE(table.CreerTraduction("c", 0, 0, "C"));
  EXPECT_EQ(table.ChercherTraduction(100, 1)->Valeur(), "A");
  EXPECT_EQ(table.ChercherTraduction(100, 2)->Valeur(), "B");
  EXPECT_EQ(table.ChercherTraduction(0, 0), nullptr);
  EXPECT_THROW(table.CreerTraduction("d", 100, 1, "D"), EListError);
  EXPECT_EQ(table.ChercherTraduction("d"), nullptr);
}

TEST(TableTraductions, MovesATranslationBetweenPairs) {
  TTableTraductions table;
  table.CreerTraduction("a", 100, 1, "A");
  table.CreerTraduction("b", 200, 1, "B");
  TTraduction& a = *table.ChercherTraduction("a");
  // Giving up the pair removes the translation from the search by pair only; the search by key
  // still returns the same object, so the reference stays valid.
  table.ModifierTraduction(a, 0, 0);
  EXPECT_EQ(table.ChercherTraduction(100, 1), nullptr);
  EXPECT_EQ(table.ChercherTraduction("a"), &a);
  table.ModifierTraduction(a, 300, 1);
  EXPECT_EQ(table.ChercherTraduction(300, 1), &a);
  EXPECT_EQ(a.IdRessource(), 300);
  // The pair 200, 1 belongs to "b". The refused move must not first give up 300, 1, or "a" could
  // no longer be found by pair.
  EXPECT_THROW(table.ModifierTraduction(a, 200, 1), EListError);
  EXPECT_EQ(table.ChercherTraduction(300, 1), &a);
  EXPECT_EQ(table.ChercherTraduction(200, 1)->Cle(), "b");
}

class TMajuscules : public TObjetInterfacable, public virtual IPersonnalisationTraductions {
  CALVANE_CLASSE(TMajuscules, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IPersonnalisationTraductions)
 public:
  void PersonnaliserTraduction(std::string& ATexte) override { ATexte = "[" + ATexte + "]"; }
};

TEST(TableTraductions, PersonalisesEveryText) {
  TTableTraductions table;
  table.CreerTraduction("a", 1, 1, "A");
  table.CreerTraduction("b", 0, 0, "");
  auto personnalisation = Creer<TMajuscules>();
  // The text is changed in place for every entry, including "b", which has no pair and an empty
  // value.
  table.PersonnaliserTraductions(*personnalisation);
  EXPECT_EQ(table.ChercherTraduction(1, 1)->Valeur(), "[A]");
  EXPECT_EQ(table.ChercherTraduction("b")->Valeur(), "[]");
}

}  // namespace
}  // namespace calvane
