// The comparer and prefix layout of an index are made once for a kind of table and shared by
// the tables of that kind in every base: a description that kept anything of one table (its
// rows, its positions) or that answered for other fields would misorder the others.

#include <gtest/gtest.h>

#include <boost/describe.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeRangee {
  uint32_t Ident;
  int32_t Niveau;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRangee, (), (Ident, Niveau, Nom))

class TXiRangee : public TXiClientServeur<TypeRangee> {
  CALVANE_CLASSE(TXiRangee, TXiClientServeur<TypeRangee>)

 public:
  TXiRangee()
      : FParNiveauEtNom(CreerIndex(true, {"Niveau", "Nom"})),
        FParNiveauDescendant(CreerIndex(false, {"!Niveau"})),
        FParNom(CreerIndex(false, {"Nom"})) {}

  std::vector<std::string> Noms(TIndex& AIndex) {
    std::vector<std::string> noms;
    for (uint32_t n : AIndex.ListeNumeros().Items()) noms.push_back(Donnees(n).Nom);
    return noms;
  }

  TIndex* FParNiveauEtNom;
  TIndex* FParNiveauDescendant;
  TIndex* FParNom;
};

TEST(DescriptionIndex, TablesOfOneKindShareEachIndexsDescriptionAndKeepTheirOwnRows) {
  auto premiere = CreerPossede<TXiRangee>();
  auto seconde = CreerPossede<TXiRangee>();
  for (const auto& [niveau, nom] : std::vector<std::pair<int32_t, const char*>>{
           {2, "Berthe"}, {-1, "élodie"}, {2, "Adèle"}, {7, "Zoé"}})
    premiere->Creer(TypeRangee{0, niveau, nom});
  for (const auto& [niveau, nom] :
       std::vector<std::pair<int32_t, const char*>>{{0, "Yves"}, {0, "Éric"}, {-5, "Paul"}})
    seconde->Creer(TypeRangee{0, niveau, nom});

  EXPECT_EQ(premiere->FParNiveauEtNom->Comparateur(), seconde->FParNiveauEtNom->Comparateur());
  EXPECT_EQ(premiere->FParNom->Comparateur(), seconde->FParNom->Comparateur());
  EXPECT_NE(premiere->FParNiveauEtNom->Comparateur(), premiere->FParNom->Comparateur());
  EXPECT_NE(premiere->FParNiveauDescendant->Comparateur(), premiere->FParNom->Comparateur());

  EXPECT_EQ(premiere->Noms(*premiere->FParNiveauEtNom),
            (std::vector<std::string>{"élodie", "Adèle", "Berthe", "Zoé"}));
  EXPECT_EQ(premiere->Noms(*premiere->FParNiveauDescendant),
            (std::vector<std::string>{"Zoé", "Berthe", "Adèle", "élodie"}));
  EXPECT_EQ(premiere->Noms(*premiere->FParNom),
            (std::vector<std::string>{"Adèle", "Berthe", "élodie", "Zoé"}));
  EXPECT_EQ(seconde->Noms(*seconde->FParNiveauEtNom),
            (std::vector<std::string>{"Paul", "Éric", "Yves"}));
  EXPECT_EQ(seconde->Noms(*seconde->FParNom), (std::vector<std::string>{"Éric", "Paul", "Yves"}));

  // The unique index refuses a duplicate of its own table only.
  EXPECT_NO_THROW(seconde->Creer(TypeRangee{0, 2, "Berthe"}));
  EXPECT_THROW(premiere->Creer(TypeRangee{0, 2, "Berthe"}), EExceptionCreationImpossible);
  TypeRangee cle{0, 0, "Éric"};
  EXPECT_NE(seconde->FParNiveauEtNom->ChercherNumero(cle), 0u);
  EXPECT_EQ(premiere->FParNiveauEtNom->ChercherNumero(cle), 0u);
}

TEST(DescriptionIndex, AnUnknownFieldIsRefusedAtEachAsking) {
  const TInfosChamps& infos = InfosChampsPartagees(&InfoType<TypeRangee>());
  for (int fois = 0; fois < 2; ++fois)
    EXPECT_THROW(TDescriptionIndex::Partagee(infos, {"Niveau", "Inconnu"}),
                 EExceptionErreurCreationIndex);
  EXPECT_EQ(TDescriptionIndex::Partagee(infos, {"Niveau"}).ChampsCle(),
            (std::vector<TInfoChamp*>{infos.GetInfoChamp("Niveau")}));
}

struct TypeDemandeEnParallele {
  uint32_t Ident;
  int32_t Valeur;
};
BOOST_DESCRIBE_STRUCT(TypeDemandeEnParallele, (), (Ident, Valeur))

// A list of names passed again in the same place (a loop's list, made where the last one was)
// is read again: other names there are other fields.
TEST(DescriptionIndex, EachAskingIsAnsweredForTheNamesItPasses) {
  const TInfosChamps& infos = InfosChampsPartagees(&InfoType<TypeRangee>());
  std::vector<const TDescriptionIndex*> lues;
  for (std::string_view nom : {"Niveau", "Nom", "Niveau", "!Niveau", "Nom"})
    lues.push_back(&TDescriptionIndex::Partagee(infos, {nom}));
  EXPECT_EQ(lues[2], lues[0]);
  EXPECT_EQ(lues[4], lues[1]);
  EXPECT_NE(lues[1], lues[0]);
  EXPECT_NE(lues[3], lues[0]);
  EXPECT_EQ(lues[1]->ChampsCle(), (std::vector<TInfoChamp*>{infos.GetInfoChamp("Nom")}));
  EXPECT_EQ(lues[3]->ChampsCle(), (std::vector<TInfoChamp*>{infos.GetInfoChamp("Niveau")}));
  // The same names over another row's fields.
  const TInfosChamps& autres = InfosChampsPartagees(&InfoType<TypeDemandeEnParallele>());
  for (std::string_view nom : {"Ident", "Ident"})
    EXPECT_EQ(TDescriptionIndex::Partagee(autres, {nom}).ChampsCle(),
              (std::vector<TInfoChamp*>{autres.GetInfoChamp("Ident")}));
  EXPECT_EQ(TDescriptionIndex::Partagee(infos, {"Ident"}).ChampsCle(),
            (std::vector<TInfoChamp*>{infos.GetInfoChamp("Ident")}));
}

// The description of one or two fields ("!" before a name: descending).
const TDescriptionIndex* Demander(const TInfosChamps& AInfos,
                                  const std::vector<std::string_view>& ANoms) {
  return ANoms.size() == 1 ? &TDescriptionIndex::Partagee(AInfos, {ANoms[0]})
                           : &TDescriptionIndex::Partagee(AInfos, {ANoms[0], ANoms[1]});
}

std::vector<const TDescriptionIndex*> Demander(
    const TInfosChamps& AInfos, const std::vector<std::vector<std::string_view>>& AListes) {
  std::vector<const TDescriptionIndex*> descriptions;
  for (const auto& noms : AListes) descriptions.push_back(Demander(AInfos, noms));
  return descriptions;
}

// Asks the lists again in AOrdre: each is answered with its first answer, over its own fields.
void DemanderDansLOrdre(const TInfosChamps& AInfos,
                        const std::vector<std::vector<std::string_view>>& AListes,
                        const std::vector<const TDescriptionIndex*>& APremieres,
                        const std::vector<size_t>& AOrdre) {
  for (size_t i : AOrdre) {
    const TDescriptionIndex* lue = Demander(AInfos, AListes[i]);
    EXPECT_EQ(lue, APremieres[i]) << i;
    std::vector<TInfoChamp*> champs;
    for (std::string_view nom : AListes[i])
      champs.push_back(AInfos.GetInfoChamp(nom.starts_with('!') ? nom.substr(1) : nom));
    EXPECT_EQ(lue->ChampsCle(), champs) << i;
  }
}

// Lists asked in orders other than the last time's (a table's indexes are looked for first
// where the last answer left off), a refused list among them, each answered for its own names.
TEST(DescriptionIndex, ListsAskedInAnyOrderAreAnsweredForTheirNames) {
  const TInfosChamps& infos = InfosChampsPartagees(&InfoType<TypeRangee>());
  const std::vector<std::vector<std::string_view>> listes{
      {"Niveau", "Nom"}, {"!Niveau"}, {"Nom"}, {"Niveau"}, {"Nom", "Niveau"}, {"Ident"}};
  const std::vector<const TDescriptionIndex*> premieres = Demander(infos, listes);
  for (const std::vector<size_t>& ordre : std::vector<std::vector<size_t>>{
           {0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {2, 2, 0, 4, 1, 5, 3}, {3}, {1, 0}}) {
    DemanderDansLOrdre(infos, listes, premieres, ordre);
    EXPECT_THROW(TDescriptionIndex::Partagee(infos, {"Nom", "Inconnu"}),
                 EExceptionErreurCreationIndex);
  }
  EXPECT_NE(premieres[0], premieres[4]);
  EXPECT_NE(premieres[1], premieres[3]);
}

struct TypeNomsVoisins {
  uint32_t Ident;
  int32_t A;
  int32_t Ab;
  int32_t Abc;
  int32_t B;
  int32_t Bc;
};
BOOST_DESCRIBE_STRUCT(TypeNomsVoisins, (), (Ident, A, Ab, Abc, B, Bc))

// Lists whose names begin like another list's or read like it end to end ("A", "B" against
// "Ab"; "A" against "Ab" and "Abc"; "Ab", "B" against "A", "Bc"), each answered for its own
// names, whatever the order they are asked in.
TEST(DescriptionIndex, NamesThatReadAlikeEndToEndAreOtherLists) {
  const TInfosChamps& infos = InfosChampsPartagees(&InfoType<TypeNomsVoisins>());
  const std::vector<std::vector<std::string_view>> listes{
      {"Ab"}, {"A", "B"}, {"A"}, {"Abc"}, {"Ab", "Bc"}, {"A", "Bc"}, {"Ab", "B"}, {"B"}};
  const std::vector<const TDescriptionIndex*> premieres = Demander(infos, listes);
  for (const std::vector<size_t>& ordre : std::vector<std::vector<size_t>>{
           {0, 1, 2, 3, 4, 5, 6, 7}, {7, 6, 5, 4, 3, 2, 1, 0}, {2, 0, 3, 1, 6, 4, 7, 5}})
    DemanderDansLOrdre(infos, listes, premieres, ordre);
}

// A field set of a table's own has descriptions of its own, over its own fields, and frees
// them with itself: another set of the same row type, even at the same address, is another set.
TEST(DescriptionIndex, AFieldSetOfItsOwnHasItsOwnDescriptions) {
  for (int fois = 0; fois < 3; ++fois) {
    std::unique_ptr<TInfosChamps> propres = CreerInfosChamps(&InfoType<TypeRangee>());
    const TDescriptionIndex& description = TDescriptionIndex::Partagee(*propres, {"Nom"});
    EXPECT_EQ(description.ChampsCle(), (std::vector<TInfoChamp*>{propres->GetInfoChamp("Nom")}));
    EXPECT_EQ(&TDescriptionIndex::Partagee(*propres, {"Nom"}), &description);
    const TInfosChamps& partage = InfosChampsPartagees(&InfoType<TypeRangee>());
    EXPECT_NE(&TDescriptionIndex::Partagee(partage, {"Nom"}), &description);
  }
}

TEST(DescriptionIndex, ThreadsAskingAtOnceGetTheOneDescription) {
  const TInfosChamps& infos = InfosChampsPartagees(&InfoType<TypeDemandeEnParallele>());
  std::vector<const TDescriptionIndex*> lues(8);
  std::vector<std::thread> threads;
  for (size_t i = 0; i < lues.size(); ++i)
    threads.emplace_back([&lues, &infos, i] {
      lues[i] = &TDescriptionIndex::Partagee(infos, {"!Valeur", "Ident"});
    });
  for (std::thread& t : threads) t.join();
  for (const TDescriptionIndex* description : lues) EXPECT_EQ(description, lues.front());
  EXPECT_EQ(lues.front()->ChampsCle(),
            (std::vector<TInfoChamp*>{infos.GetInfoChamp("Valeur"), infos.GetInfoChamp("Ident")}));
}

}  // namespace
}  // namespace calvane
