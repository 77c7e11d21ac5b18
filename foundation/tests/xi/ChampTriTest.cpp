/*
 * Runs an in-memory table of small tree nodes through calculations that write a field back into
 * its articles: a sort position, with or without parents, or a visibility flag. A test creates
 * articles, binds a calculation to field names and a callback, calls MettreAJour, then reads the
 * stored fields. The fixture's hook counts modifications, which shows whether a second update
 * wrote anything. Article numbers follow creation order from 1, and the expected vectors depend on
 * that. The last test checks the byte layout of debug dumps.
 */
#include <gtest/gtest.h>

#include <boost/describe.hpp>

#include "foundation/xi/ChampTri.h"
#include "foundation/xi/DbgXi.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeNoeud {
  uint32_t Ident;
  std::string Nom;
  uint32_t NumeroParent;
  int32_t Rang;
  bool Visible;
};
// The calculations are given field names as text, such as "Rang", so the members have to be
// described here under those same names.
BOOST_DESCRIBE_STRUCT(TypeNoeud, (), (Ident, Nom, NumeroParent, Rang, Visible))

class TXiNoeud : public TXiClientServeur<TypeNoeud> {
  CALVANE_CLASSE(TXiNoeud, TXiClientServeur<TypeNoeud>)
};

// Equal names return 0, leaving the caller to settle the tie. The first argument is the context
// pointer, unused here, which is why the tests pass nullptr.
int32_t ParNom(const void*, const void* AEnregistrement1, const void* AEnregistrement2, int32_t) {
  const std::string& x = static_cast<const TypeNoeud*>(AEnregistrement1)->Nom;
  const std::string& y = static_cast<const TypeNoeud*>(AEnregistrement2)->Nom;
  return x < y ? -1 : (x > y ? 1 : 0);
}

// The transaction overrides keep no state, so a cancelled transaction would not bring the count
// back down.
class THookCompteur : public THookXi {
 public:
  using THookXi::THookXi;
  void ApresModification(uint32_t) override { ++FModifications; }
  TEtatHookPtr DebutTransaction() override { return nullptr; }
  void AnnulerTransaction(TEtatHookPtr) override {}
  void ValiderTransaction(TEtatHookPtr) override {}
  int FModifications = 0;
};

class ChampTri : public ::testing::Test {
 protected:
  // Hides calvane::Creer inside the tests, hence the qualified calls there. Rank starts at 0 and
  // the flag at false, so a rank of 1 or more, or a true flag, can only come from a calculation.
  uint32_t Creer(std::string ANom, uint32_t AParent = 0) {
    return FXi->Creer(TypeNoeud{0, std::move(ANom), AParent, 0, false});
  }
  std::vector<int32_t> Rangs() {
    std::vector<int32_t> rangs;
    for (uint32_t n : *FXi) rangs.push_back(FXi->Donnees(n).Rang);
    return rangs;
  }
  std::unique_ptr<TXiNoeud> FXi = CreerPossede<TXiNoeud>();
  // Declared after FXi because its initializer uses the table. The hook itself is handed over to
  // the table, and this plain pointer only observes it.
  THookCompteur* FCompteur =
      static_cast<THookCompteur*>(FXi->AjouterHook(CreerPossede<THookCompteur>(*FXi)));
};

TEST_F(ChampTri, WritesEachArticlesPositionOnlyWhenTheOrderBreaks) {
  for (const char* nom : {"c", "a", "b"}) Creer(nom);
  TRef<IChampTri> tri = calvane::Creer<TChampTri>(*FXi, &ParNom, nullptr, "Rang");
  tri->MettreAJour();
  // Listed by article number, not by rank: "c" is article 1 and sorts third, "a" is article 2 and
  // sorts first, "b" is article 3 and sorts second.
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{3, 1, 2}));
  int avant = FCompteur->FModifications;
  tri->MettreAJour();
  EXPECT_EQ(FCompteur->FModifications, avant);
  TypeNoeud n = FXi->Donnees(1);
  n.Nom = "0";
  FXi->Modifier(1, n);
  tri->MettreAJour();
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{1, 2, 3}));
  Creer("b");  // ties go by number
  tri->MettreAJour();
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{1, 2, 3, 4}));
}

TEST_F(ChampTri, AncestorsComeBeforeTheirDescendants) {
  uint32_t z = Creer("z");
  uint32_t a = Creer("a");
  Creer("b", z);  // 3
  Creer("a", z);  // 4
  Creer("m", a);  // 5
  TRef<IChampTri> tri =
      calvane::Creer<TChampTriAvecParente>(*FXi, &ParNom, nullptr, "Rang", "NumeroParent");
  tri->MettreAJour();
  // a, a/m, z, z/a, z/b
  EXPECT_EQ(Rangs(), (std::vector<int32_t>{3, 1, 5, 4, 2}));
}

TEST_F(ChampTri, ACycleOfParentsDoesNotLoop) {
  Creer("a", 2);
  Creer("b", 1);
  Creer("c");
  TRef<IChampTri> tri =
      calvane::Creer<TChampTriAvecParente>(*FXi, &ParNom, nullptr, "Rang", "NumeroParent");
  tri->MettreAJour();
  // Articles 1 and 2 are each other's parent, so no order among them is prescribed; sorting the
  // ranks checks only that 1, 2 and 3 were each given once.
  std::vector<int32_t> rangs = Rangs();
  std::sort(rangs.begin(), rangs.end());
  EXPECT_EQ(rangs, (std::vector<int32_t>{1, 2, 3}));
}

bool VisibleSiParentVisible(const void* ADonnees, uint32_t, const void* AEnregistrement) {
  const auto& xi = *static_cast<const TXiNoeud*>(ADonnees);
  const auto& n = *static_cast<const TypeNoeud*>(AEnregistrement);
  if (n.Nom.starts_with("cache")) return false;
  // Reads the parent's stored flag, so the result is right only if the parent was computed earlier
  // in the same update.
  return n.NumeroParent == 0 || xi.Donnees(n.NumeroParent).Visible;
}

TEST_F(ChampTri, ComputedFlagsSeeTheirParentsComputedFirst) {
  // The parent, article 3, is created after its children, so computing in number order would read
  // its initial false and wrongly hide "feuille".
  uint32_t feuille = Creer("feuille", 3);
  uint32_t cache = Creer("cache", 3);
  uint32_t racine = Creer("racine");
  Creer("sous", cache);
  TRef<IMajChampBool> calcul = calvane::Creer<TCalculChampBoolAvecParente>(
      *FXi, &VisibleSiParentVisible, FXi.get(), "Visible", "NumeroParent");
  calcul->MettreAJour();
  EXPECT_TRUE(FXi->Donnees(feuille).Visible);
  EXPECT_FALSE(FXi->Donnees(cache).Visible);
  EXPECT_TRUE(FXi->Donnees(racine).Visible);
  EXPECT_FALSE(FXi->Donnees(4).Visible);
  int avant = FCompteur->FModifications;
  calcul->MettreAJour();
  EXPECT_EQ(FCompteur->FModifications, avant);
}

TEST_F(ChampTri, UnknownFieldIsRefused) {
  // The exception is expected from construction, before any MettreAJour.
  EXPECT_THROW(calvane::Creer<TChampTri>(*FXi, &ParNom, nullptr, "Absent"),
               EExceptionErreurCreationIndex);
}

TEST_F(ChampTri, DebugDumpsAreMarkedAndLengthPrefixed) {
  Creer("ab");
  std::vector<uint8_t> dump = TDbgXi::Contenu(*FXi, FXi->IndexCreation(), 1, 2);
  // "1", the five fields of article 1, then "0" and "<>" per field.
  std::vector<uint8_t> attendu = {0xEF, 0xBE, 0xAD, 0xDE};
  std::vector<std::string> textes = {"1", "1",  "ab", "0",  "0",  "False",
                                     "0", "<>", "<>", "<>", "<>", "<>"};
  std::vector<uint8_t> suite;
  for (const std::string& t : textes) {
    // Lengths take four bytes, low byte first. Writing only the low byte holds while sizes stay
    // under 256; the whole sequence here is 70 bytes, 48 of lengths and 22 of text.
    suite.insert(suite.end(), {static_cast<uint8_t>(t.size()), 0, 0, 0});
    suite.insert(suite.end(), t.begin(), t.end());
  }
  attendu.insert(attendu.end(), {static_cast<uint8_t>(suite.size()), 0, 0, 0});
  attendu.insert(attendu.end(), suite.begin(), suite.end());
  EXPECT_EQ(dump, attendu);
  std::vector<uint8_t> noms = TDbgXi::NomsChamps(*FXi);
  // Skips the four marker bytes and the four of total length; entry 1 is then the second field,
  // Nom.
  EXPECT_EQ(TDebugStream::Decoder(noms.data() + 8, noms.size() - 8)[1],
            "Nom @" + std::to_string(offsetof(TypeNoeud, Nom)) + " : tkUString");
}

}  // namespace
}  // namespace calvane
