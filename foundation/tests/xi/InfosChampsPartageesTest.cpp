// Every table of a record type reads one set of field descriptions; a table
// that changes a field's comparer must get its own set, or the change would
// reorder the indexes of every other table of that type.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <thread>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeMotPartage {
  uint32_t Ident;
  std::string Texte;
};
BOOST_DESCRIBE_STRUCT(TypeMotPartage, (), (Ident, Texte))

int32_t ComparerTextesInverses(const void* AGauche, const void* ADroite) {
  // The operands are swapped, so the order is descending: for "a" against "b" it evaluates
  // "b".compare("a"), which is positive and puts "a" after "b". Both pointers are read as
  // std::string, so it fits only a field of that type.
  return static_cast<const std::string*>(ADroite)->compare(
      *static_cast<const std::string*>(AGauche));
}

class TXiMotPartage : public TXiClientServeur<TypeMotPartage> {
  CALVANE_CLASSE(TXiMotPartage, TXiClientServeur<TypeMotPartage>)

 public:
  // AChangement: the shared set as that function changes it.
  explicit TXiMotPartage(bool AOrdreInverse, void (*AChangement)(TInfosChamps&) = nullptr) {
    // AChangement takes precedence and AOrdreInverse is then ignored. Either change is made before
    // CreerIndex, so that FParTexte is created with the comparer already chosen.
    if (AChangement)
      PartagerInfosChampsChangees(AChangement);
    else if (AOrdreInverse)
      InfosChampsPropres().GetInfoChamp("Texte")->FComparateur = &ComparerTextesInverses;
    FParTexte = CreerIndex(false, {"Texte"});
  }

  // Follows the numbers in the order FParTexte holds them, not the order of creation, so the
  // result shows which comparer the index used.
  std::vector<std::string> Textes() {
    std::vector<std::string> textes;
    for (uint32_t n : FParTexte->ListeNumeros().Items()) textes.push_back(Donnees(n).Texte);
    return textes;
  }

  TIndex* FParTexte;
};

void RemplirMots(TXiMotPartage& AXi) {
  // The words go in as b, c, a, which is neither ascending nor descending, so a walk in creation
  // order would match no expected list.
  for (const char* texte : {"b", "c", "a"}) AXi.Creer(TypeMotPartage{0, texte});
}

TEST(InfosChampsPartagees, AChangedComparerStaysWithItsTableAndTheOthersShareOneSet) {
  // The table with its own set is built first: had it written into the shared set, the two tables
  // built after it would come out reversed.
  auto inverse = CreerPossede<TXiMotPartage>(true);
  auto premier = CreerPossede<TXiMotPartage>(false);
  auto second = CreerPossede<TXiMotPartage>(false);
  for (TXiMotPartage* xi : {inverse.get(), premier.get(), second.get()}) RemplirMots(*xi);

  EXPECT_EQ(inverse->Textes(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(premier->Textes(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(second->Textes(), (std::vector<std::string>{"a", "b", "c"}));
  // Addresses are compared, not contents, because two equal copies would still mean that the
  // tables do not share.
  const TInfosChamps& partagees = InfosChampsPartagees(&InfoType<TypeMotPartage>());
  EXPECT_EQ(&premier->GetInfosChamps(), &partagees);
  EXPECT_EQ(&second->GetInfosChamps(), &partagees);
  EXPECT_NE(&inverse->GetInfosChamps(), &partagees);
  EXPECT_NE(partagees.GetInfoChamp("Texte")->FComparateur, &ComparerTextesInverses);
}

void TexteInverse(TInfosChamps& AChamps) {
  AChamps.GetInfoChamp("Texte")->FComparateur = &ComparerTextesInverses;
}
int32_t ComparerTextes(const void* AGauche, const void* ADroite) {
  return static_cast<const std::string*>(AGauche)->compare(
      *static_cast<const std::string*>(ADroite));
}
// Puts in an explicit ascending comparer. A table using it lists its words like an unchanged one,
// so only the address of its set can tell that a different change was made.
void TexteDroit(TInfosChamps& AChamps) {
  AChamps.GetInfoChamp("Texte")->FComparateur = &ComparerTextes;
}

TEST(InfosChampsPartagees, TablesMakingTheSameChangeShareOneChangedSet) {
  auto premier = CreerPossede<TXiMotPartage>(false, &TexteInverse);
  auto second = CreerPossede<TXiMotPartage>(false, &TexteInverse);
  auto autre = CreerPossede<TXiMotPartage>(false, &TexteDroit);
  auto simple = CreerPossede<TXiMotPartage>(false);
  for (TXiMotPartage* xi : {premier.get(), second.get(), autre.get(), simple.get()})
    RemplirMots(*xi);

  EXPECT_EQ(premier->Textes(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(second->Textes(), (std::vector<std::string>{"c", "b", "a"}));
  EXPECT_EQ(autre->Textes(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(simple->Textes(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(&premier->GetInfosChamps(), &second->GetInfosChamps());
  // The changed set is found again from the record type and the function's address together.
  EXPECT_EQ(&premier->GetInfosChamps(),
            &InfosChampsPartagees(&InfoType<TypeMotPartage>(), &TexteInverse));
  EXPECT_NE(&autre->GetInfosChamps(), &premier->GetInfosChamps()) << "another change";
  EXPECT_EQ(&simple->GetInfosChamps(), &InfosChampsPartagees(&InfoType<TypeMotPartage>()));
  EXPECT_NE(simple->GetInfosChamps().GetInfoChamp("Texte")->FComparateur,
            &ComparerTextesInverses);
}

// Used by the thread test alone, so no other test here has already asked for its set and the
// threads themselves make the first requests.
struct TypeLuEnParallele {
  uint32_t Ident;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeLuEnParallele, (), (Ident, Valeur))

TEST(InfosChampsPartagees, ThreadsAskingAtOnceGetTheOneSet) {
  // The vector has its full size before any thread starts and each thread writes only its own
  // element, so no lock is needed; the joins come before the results are read.
  std::vector<const TInfosChamps*> lus(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < lus.size(); ++i)
    threads.emplace_back(
        [&lus, i] { lus[i] = &InfosChampsPartagees(&InfoType<TypeLuEnParallele>()); });
  for (std::thread& t : threads) t.join();
  for (const TInfosChamps* infos : lus) EXPECT_EQ(infos, lus.front());
  EXPECT_NE(lus.front()->GetInfoChamp("Valeur"), nullptr);
}

}  // namespace
}  // namespace calvane
