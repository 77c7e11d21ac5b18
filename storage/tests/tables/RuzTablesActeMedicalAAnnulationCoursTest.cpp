/*
 * Checks eight stored tables, from ACTEMEDICAL to ANNULATIONCOURS, in two ways: in which product
 * versions they exist, and whether their rows survive reading and writing. The first test builds
 * an image for a product and version and looks each table up by name. The others read a hand-made
 * one-row block into a Calvane 24 base, then either write it again and compare the bytes or look
 * at the fields in memory.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_AHE.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/annee/RuzTableMrv_AnneePrecedente.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The order matters: the letter at position n of Presentes speaks for the table at position n
// here. Adding or moving a name means changing the string of every case in the same way.
constexpr const char* kTablesActeMedicalAAnnulationCours[] = {"ACTEMEDICAL",
                                                              "ACTEURDOSSIER",
                                                              "AHE",
                                                              "ALIGNEMENTMATIEREPREVISIONNEL",
                                                              "ALIGNEMENTPREVISIONNEL",
                                                              "ALTERNANCE",
                                                              "ANNEEPRECEDENTE",
                                                              "ANNULATIONCOURS"};

struct TCasPremiereVersionActeMedicalAAnnulation {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // Must hold as many letters as there are tables, since the test indexes it with each table's
  // position.
  const char* Presentes;  // one letter per table above: 'x' present
};

class PremieresVersionsActeMedicalAAnnulation
    : public testing::TestWithParam<TCasPremiereVersionActeMedicalAAnnulation> {};

TEST_P(PremieresVersionsActeMedicalAAnnulation, TablesPresentes) {
  const auto& cas = GetParam();
  TBaseEtImage image(cas.Version, cas.Produit, InstanciateursTablesMrv());
  for (size_t rang = 0; rang < std::size(kTablesActeMedicalAAnnulationCours); ++rang)
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(kTablesActeMedicalAAnnulationCours[rang]) != nullptr,
              cas.Presentes[rang] == 'x')
        << kTablesActeMedicalAAnnulationCours[rang];
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PremieresVersionsActeMedicalAAnnulation,
    testing::Values(
        TCasPremiereVersionActeMedicalAAnnulation{
            "Morvex19", PQS_MORVEX, {19, 9, 9, 9}, "--------"},
        TCasPremiereVersionActeMedicalAAnnulation{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "xxxxxxxx"},
        TCasPremiereVersionActeMedicalAAnnulation{"Zav1", PQS_ZAV, {1, 0, 0, 0}, "--xxxx-x"},
        TCasPremiereVersionActeMedicalAAnnulation{"Zav16", PQS_ZAV, {16, 0, 0, 0}, "xxxxxx-x"},
        TCasPremiereVersionActeMedicalAAnnulation{"Zav20", PQS_ZAV, {20, 0, 0, 0}, "xxxxxxxx"},
        TCasPremiereVersionActeMedicalAAnnulation{
            "Calvane9", PQS_CALVANE, {9, 0, 0, 0}, "-x-----x"},
        TCasPremiereVersionActeMedicalAAnnulation{
            "Calvane10", PQS_CALVANE, {10, 0, 0, 0}, "xx-----x"},
        TCasPremiereVersionActeMedicalAAnnulation{
            "Calvane12", PQS_CALVANE, {12, 0, 0, 0}, "xxx--x-x"},
        TCasPremiereVersionActeMedicalAAnnulation{
            "Calvane20", PQS_CALVANE, {20, 0, 0, 0}, "xxxxxxxx"}),
    [](const testing::TestParamInfo<TCasPremiereVersionActeMedicalAAnnulation>& AInfo) {
      return AInfo.param.Nom;
    });

// A table that copies every field reads a row and writes the same bytes.
struct TCasCopieActeMedicalAAnnulation {
  const char* Nom;
  const char* Table;
  std::vector<uint8_t> Ligne;  // Ident 0x0A first
};

// Copies the eight bytes of the double as they are in memory, which is how the row holds a date. A
// fraction such as the .5 of 45473.5 must therefore come back unchanged.
Octets DateActeMedicalAAnnulation(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

class CopiesActeMedicalAAnnulation
    : public testing::TestWithParam<TCasCopieActeMedicalAAnnulation> {};

TEST_P(CopiesActeMedicalAAnnulation, LigneRelueEtReecriteALIdentique) {
  const auto& cas = GetParam();
  TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  // The header gives 0x0A as last Ident and 1 as row count, in agreement with the single row whose
  // Ident is 0x0A. Writing the table again can then reproduce the header as well as the row.
  const Octets bloc = Entier(0x0A) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + cas.Ligne;
  const TRef<IErreur> erreur = image.LireBloc(cas.Table, std::string(Vue(bloc)));
  // A failed read ends the test here, as comparing the bytes written afterwards would say nothing
  // more.
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc(cas.Table);
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, CopiesActeMedicalAAnnulation,
    testing::Values(TCasCopieActeMedicalAAnnulation{"ActeMedical", "ACTEMEDICAL",
                                                    Entier(0x0A) + Chaine("Pansement")},
                    TCasCopieActeMedicalAAnnulation{"AHE", "AHE",
                                                    Entier(0x0A) + Chaine("0750001A") +
                                                        Chaine("Lycée") + Chaine("Lycée Voltaire") +
                                                        Octets{1} + Octets{1}},
                    TCasCopieActeMedicalAAnnulation{"AnneePrecedente", "ANNEEPRECEDENTE",
                                                    Entier(0x0A) + Chaine("2023-2024") +
                                                        DateActeMedicalAAnnulation(45170) +
                                                        DateActeMedicalAAnnulation(45473.5)}),
    [](const testing::TestParamInfo<TCasCopieActeMedicalAAnnulation>& AInfo) {
      return AInfo.param.Nom;
    });

TEST(AHEStockes, ChampsLus) {
  TBaseEtImage image({24, 0, 0, 0}, PQS_CALVANE, InstanciateursTablesMrv());
  // After the three strings come two single bytes: the kind, 1 for Academie, and then DepuisGEP,
  // 0. Read in the other order, DepuisGEP would be true and the check on it would fail.
  const Octets bloc = Entier(3) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(3) +
                      Chaine("01") + Chaine("Paris") + Chaine("Académie de Paris") + Octets{1} +
                      Octets{0};
  const TRef<IErreur> erreur = image.LireBloc("AHE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& ahe = image.Base->Table<TXiAHE>();
  const uint32_t numero = ahe.AHEDeCode(Academie, "01");
  // A result of 0 means no row was found, so it must be excluded before the number is used to
  // fetch the row.
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(ahe.Donnees(numero).LibelleLong, "Académie de Paris");
  EXPECT_FALSE(ahe.Donnees(numero).DepuisGEP);
  // The search goes by kind and code together: the code "01" exists, but not for an Etablissement.
  EXPECT_EQ(ahe.AHEDeCode(Etablissement, "01"), 0u);
}

}  // namespace
}  // namespace calvane
