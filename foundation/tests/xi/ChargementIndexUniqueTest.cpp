// A unique index that a read fills from empty checks each row by its whole key (its texts' sort
// keys) in a hash and sorts its entries once, when it is next read: it must refuse the same rows
// as the index placing each row at once, and answer the same before and after the read's end.
// Each case runs the same creations on a table in a block beside one that is not.

#include <gtest/gtest.h>

#include <algorithm>
#include <boost/describe.hpp>
#include <climits>
#include <string>
#include <vector>

#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/xi/IndexXi.h"
#include "foundation/xi/XiGenerique.h"

namespace calvane {
namespace {

struct TypeLigneChargee {
  std::string Nom;
  int32_t Rang;
  uint32_t Code;
  bool Actif;
  std::string Prenom;
  double Poids;
};
BOOST_DESCRIBE_STRUCT(TypeLigneChargee, (), (Nom, Rang, Code, Actif, Prenom, Poids))

const TInfosChamps& ChampsLigneChargee() {
  return InfosChampsPartagees(&InfoType<TypeLigneChargee>());
}

// The key fields of the cases: integers signed or not, descending, texts ignoring case or not
// (Prenom compares with case), one after another; with the count of leading fields that the
// whole key holds: a double compared with a tolerance ends it, and rows equal before it are
// told apart by their records.
struct TChampsCle {
  std::vector<std::string> Champs;
  int32_t Tenus;
};
const std::vector<TChampsCle>& ListesDeChampsChargees() {
  static const std::vector<TChampsCle> listes{
      {{"Nom"}, 1},
      {{"!Nom"}, 1},
      {{"Nom", "Rang"}, 2},
      {{"Nom", "!Prenom"}, 2},
      {{"Rang", "Nom"}, 2},
      {{"!Rang", "Code", "Nom"}, 3},
      {{"Actif", "!Nom", "Code"}, 3},
      {{"Code", "!Rang", "Prenom"}, 3},
      {{"Rang", "Code"}, 2},
      {{"Nom", "Prenom", "Poids"}, 2},
      {{"Prenom", "!Code", "Poids", "Nom"}, 2},
  };
  return listes;
}

// Rows whose texts share more than a prefix's worth of sort key, differ by case or accents only,
// or are empty; integers at their extremes; some rows equal on every field; then rows of names
// of their own, out of their order.
std::vector<TypeLigneChargee> LignesChargees() {
  const char* noms[] = {"abcdefghij1", "abcdefghij2", "ABCDEFGHIJ1", "élève", "ÉLÈVE", "eleve", "",
                        "b",           "abcdefgh",    "côte"};
  const int32_t rangs[] = {0, -1, INT_MIN, INT_MAX, 7};
  const uint32_t codes[] = {0, 0x80000000u, 0xFFFFFFFFu, 3};
  std::vector<TypeLigneChargee> lignes;
  for (uint32_t i = 0; i < 90; ++i)
    lignes.push_back({noms[(i * 7) % 10], rangs[(i / 3) % 5], codes[(i / 2) % 4], i % 4 == 1,
                      noms[(i * 3 + 1) % 10], static_cast<double>(i % 6) / 4});
  for (uint32_t i = 0; i < 61; ++i)
    lignes.push_back({"Élève " + std::to_string((i * 37) % 61), rangs[i % 5], codes[i % 4],
                      i % 2 == 0, "Prénom " + std::to_string(i), 0});
  return lignes;
}

int32_t SigneComparaisonCles(int32_t AValeur) {
  return AValeur < 0 ? -1 : (AValeur > 0 ? 1 : 0);
}

// On the fields it holds, the whole key orders as the comparer.
TEST(CleCompleteIndex, OrdersAsTheComparerAndGivesThePrefix) {
  const std::vector<TypeLigneChargee> lignes = LignesChargees();
  for (const TChampsCle& cas : ListesDeChampsChargees()) {
    const TDescriptionIndex description(
        TComparateurChamps::CreerDepuisChamps(cas.Champs, ChampsLigneChargee()));
    SCOPED_TRACE(description.Comparateur()->ToString());
    ASSERT_EQ(description.NbChampsCleComplete(), cas.Tenus);
    std::vector<std::string> cles(lignes.size());
    for (size_t i = 0; i < lignes.size(); ++i) {
      // Appended after what the string held.
      cles[i] = "x";
      EXPECT_EQ(description.CleComplete(&lignes[i], cles[i]), description.Prefixe(&lignes[i])) << i;
      cles[i].erase(0, 1);
    }
    for (size_t i = 0; i < lignes.size(); ++i)
      for (size_t j = 0; j < lignes.size(); ++j)
        ASSERT_EQ(SigneComparaisonCles(cles[i].compare(cles[j])),
                  description.Comparateur()->ComparerArticles(&lignes[i], &lignes[j], cas.Tenus))
            << i << " " << j;
  }
  const TDescriptionIndex reel(
      TComparateurChamps::CreerDepuisChamps({"Poids", "Nom"}, ChampsLigneChargee()));
  EXPECT_EQ(reel.NbChampsCleComplete(), 0);
}

// Two unique indexes, the first on the case's fields, the second on the first name, the rank and
// the code, which refuses some rows that the first accepts; and a non-unique one.
struct TTableChargee {
  explicit TTableChargee(const std::vector<std::string>& AChamps)
      : Cle(Index(true, AChamps)),
        ParPrenom(Index(true, {"Prenom", "Rang", "Code"})),
        ParRang(Index(false, {"Rang"})) {}

  TIndexComparaison_* Index(bool AUnique, const std::vector<std::string>& AChamps) {
    return TIndexComparaison_::CreateSurChamps(
        *Xi, AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique(),
        TComparateurChamps::CreerDepuisChamps(AChamps, Xi->GetInfosChamps()));
  }

  std::unique_ptr<TCustomXi> Xi =
      CreerPossede<TCustomXi>(TArticle<TypeLigneChargee>::Description());
  TIndexComparaison_* Cle;
  TIndexComparaison_* ParPrenom;
  TIndexComparaison_* ParRang;
};

void ComparerTablesChargees(TTableChargee& AEnBloc, TTableChargee& AUnAUn,
                            const std::vector<TypeLigneChargee>& ALignes) {
  for (auto index : {&TTableChargee::Cle, &TTableChargee::ParPrenom, &TTableChargee::ParRang})
    ASSERT_EQ((AEnBloc.*index)->ListeNumeros().Items(), (AUnAUn.*index)->ListeNumeros().Items());
  for (const TypeLigneChargee& ligne : ALignes)
    for (int32_t nbChamps : {0, 1}) {
      ASSERT_EQ(AEnBloc.Cle->ChercherNumero(&ligne, nbChamps),
                AUnAUn.Cle->ChercherNumero(&ligne, nbChamps));
      ASSERT_EQ(AEnBloc.Cle->NumerosPourCle(&ligne, nbChamps),
                AUnAUn.Cle->NumerosPourCle(&ligne, nbChamps));
    }
}

// How the read is interrupted: not at all, by a read of the unique index at some rows, by a
// change or a transaction that ends the taking.
enum class TypeInterruption { Aucune, Lecture, Modification, Transaction };

struct TCasChargement {
  const char* Nom;
  TypeInterruption Interruption;
};

void PrintTo(const TCasChargement& ACas, std::ostream* AFlux) {
  *AFlux << ACas.Nom;
}

class ChargementIndexUnique : public ::testing::TestWithParam<TCasChargement> {};

TEST_P(ChargementIndexUnique, RefusesTheRowsThatTheListRefusesAndAnswersTheSame) {
  const std::vector<TypeLigneChargee> lignes = LignesChargees();
  for (const TChampsCle& cas : ListesDeChampsChargees()) {
    TTableChargee enBloc(cas.Champs), unAUn(cas.Champs);
    SCOPED_TRACE(enBloc.Cle->ToString());
    enBloc.Xi->DebutCreationsEnBloc();
    for (size_t i = 0; i < lignes.size(); ++i) {
      SCOPED_TRACE(i);
      const uint32_t numero = unAUn.Xi->Creer(&lignes[i]);
      ASSERT_EQ(enBloc.Xi->Creer(&lignes[i]), numero);
      // Refused by the same index.
      ASSERT_EQ(enBloc.Xi->HookRefusant() == enBloc.Cle, unAUn.Xi->HookRefusant() == unAUn.Cle);
      ASSERT_EQ(enBloc.Xi->HookRefusant() == enBloc.ParPrenom,
                unAUn.Xi->HookRefusant() == unAUn.ParPrenom);
      if (i % 17 != 16) continue;
      switch (GetParam().Interruption) {
        case TypeInterruption::Aucune:
          break;
        case TypeInterruption::Lecture:
          ASSERT_EQ(enBloc.Cle->Nombre(), unAUn.Cle->Nombre());
          ASSERT_EQ(enBloc.Cle->ChercherNumero(&lignes[i / 2], 0),
                    unAUn.Cle->ChercherNumero(&lignes[i / 2], 0));
          break;
        case TypeInterruption::Modification: {
          const uint32_t premier = unAUn.Cle->NumeroParRang(1);
          TypeLigneChargee modifiee = lignes[i];
          modifiee.Code ^= 0x55;
          ASSERT_EQ(enBloc.Xi->Modifier(premier, &modifiee),
                    unAUn.Xi->Modifier(premier, &modifiee));
          break;
        }
        case TypeInterruption::Transaction:
          enBloc.Xi->DebutTransaction();
          unAUn.Xi->DebutTransaction();
          ASSERT_EQ(enBloc.Xi->Creer(&lignes[i / 3]), unAUn.Xi->Creer(&lignes[i / 3]));
          enBloc.Xi->AnnulerTransaction();
          unAUn.Xi->AnnulerTransaction();
          break;
      }
    }
    ASSERT_NO_FATAL_FAILURE(ComparerTablesChargees(enBloc, unAUn, lignes));
    enBloc.Xi->FinCreationsEnBloc();
    ASSERT_NO_FATAL_FAILURE(ComparerTablesChargees(enBloc, unAUn, lignes));
    // Past the read, the rows are checked and placed one by one.
    TypeLigneChargee nouvelle = lignes[5];
    nouvelle.Prenom = "nouveau";
    ASSERT_EQ(enBloc.Xi->Creer(&nouvelle), unAUn.Xi->Creer(&nouvelle));
    ASSERT_EQ(enBloc.Xi->Creer(&nouvelle), 0u);
    ASSERT_NO_FATAL_FAILURE(ComparerTablesChargees(enBloc, unAUn, lignes));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChargementIndexUnique,
    ::testing::Values(TCasChargement{"SansInterruption", TypeInterruption::Aucune},
                      TCasChargement{"LuEnCours", TypeInterruption::Lecture},
                      TCasChargement{"ModifieEnCours", TypeInterruption::Modification},
                      TCasChargement{"TransactionEnCours", TypeInterruption::Transaction}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
