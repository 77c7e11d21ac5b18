/*
 * Checks which reader serves the stage and pillar tables for a product and version, how a stage
 * row is laid out before and after 21, and when the pillar import is registered. Each test builds
 * an image holding both tables for one version. Reader choice is then checked by class name, row
 * layout by passing blocks between bytes and the live table, and the import by looking for its key
 * among the image's converters.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/ImportCompetences.h"
#include "storage/tables/competences/RuzTableMrv_Palier.h"
#include "storage/tables/competences/RuzTableMrv_PilierDeCompetence.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImagePaliers(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PALIER"), InstanciateurTableMrv("PILIERDECOMPETENCE")});
}

// One expectation of the reader choice: the class that must serve the table for this product and
// version.
struct TCasLecteurPalier {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursPaliers : public testing::TestWithParam<TCasLecteurPalier> {};

TEST_P(LecteursPaliers, SelonProduitEtVersion) {
  const TCasLecteurPalier& cas = GetParam();
  TBaseEtImage image = ImagePaliers(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  // Compares presence with expectation first, so a case with a null class ends here and the class
  // name is read only from a table that exists.
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  if (table) {
    // The string_view makes this a comparison of the characters, not of two pointers.
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

// Several cases sit in pairs around a change: stages appear for Calvane between 11 and 12, pillars
// between 9 and 10, and the Morvex stage reader changes between 20.9 and 21. The names become part
// of the test names, hence Morvex20_9 with an underscore in place of the dot.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPaliers,
    testing::Values(
        TCasLecteurPalier{"Calvane11", "PALIER", PQS_CALVANE, {11, 0, 0, 0}, nullptr},
        TCasLecteurPalier{"Calvane12", "PALIER", PQS_CALVANE, {12, 0, 0, 0}, "TRuzPalierAvant21"},
        TCasLecteurPalier{"Zav16", "PALIER", PQS_ZAV, {16, 0, 0, 0}, "TRuzPalierAvant21"},
        TCasLecteurPalier{"Morvex20_9", "PALIER", PQS_MORVEX, {20, 9, 0, 0}, "TRuzPalierAvant21"},
        TCasLecteurPalier{"Morvex21", "PALIER", PQS_MORVEX, {21, 0, 0, 0}, "TRuzPalier"},
        TCasLecteurPalier{
            "PilierCalvane9", "PILIERDECOMPETENCE", PQS_CALVANE, {9, 0, 0, 0}, nullptr},
        TCasLecteurPalier{"PilierCalvane10",
                          "PILIERDECOMPETENCE",
                          PQS_CALVANE,
                          {10, 0, 0, 0},
                          "TRuzPilierDeCompetence"},
        TCasLecteurPalier{"PilierZav15", "PILIERDECOMPETENCE", PQS_ZAV, {15, 0, 0, 0}, nullptr}),
    [](const testing::TestParamInfo<TCasLecteurPalier>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiPalier{'A', 'r', 'T', 'i'};

TEST(PaliersStockes, PalierAvant21SansIdentifiantNational) {
  TBaseEtImage image = ImagePaliers({20, 0, 0, 0}, PQS_CALVANE);
  // Ident, label, code, order, European equivalence and the XML flag; nothing follows the flag, so
  // IdLPC must come out empty.
  const Octets ligne =
      Entier(3) + Chaine("Palier 3") + Chaine("P3") + Entier(3) + Chaine("A2") + Octets{1};
  const std::string bloc = [&] {
    const Octets octets = Entier(3) + Entier(1) + kArTiPalier + ligne;
    return std::string(octets.begin(), octets.end());
  }();
  const TRef<IErreur> erreur = image.LireBloc("PALIER", bloc);
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& paliers = image.Base->Table<TXiPalier>();
  ASSERT_EQ(paliers.NombreArticles(), 1u);
  // Donnees takes the row number, here 1, while the stored ident is 3.
  const TypePalier& lu = paliers.Donnees(1);
  EXPECT_EQ(lu.Libelle, "Palier 3");
  EXPECT_EQ(lu.Code, "P3");
  EXPECT_EQ(lu.Ordre, 3);
  EXPECT_EQ(lu.EquivalenceCadreEuropeen, "A2");
  EXPECT_TRUE(lu.DepuisXML);
  EXPECT_TRUE(lu.IdLPC.empty());
}

TEST(PaliersStockes, PalierCourantOctetParOctet) {
  TBaseEtImage image = ImagePaliers({24, 0, 0, 0}, PQS_CALVANE);
  auto& paliers = image.Base->Table<TXiPalier>();
  // The next row created takes the ident after this one: the article is given with 0 and is
  // written as 3, while its row number is 1.
  paliers.SetDernierIdent(2);
  ASSERT_EQ(paliers.Creer(TypePalier{0, "L", "C", -1, "B1", false, "id"}), 1u);
  const std::string bloc = image.EcrireBloc("PALIER");
  // The header repeats 3 as the last ident, and the national identifier now closes the row. The
  // order of -1 checks that the sign is kept.
  const Octets attendu = Entier(3) + Entier(1) + kArTiPalier + Entier(3) + Chaine("L") +
                         Chaine("C") + Entier(-1) + Chaine("B1") + Octets{0} + Chaine("id");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), attendu);
}

// Before 21 the pillars are completed from the national reference after the
// load; later bases do not run it.
TEST(PiliersStockes, ImportOuGestionnaireSelonLaVersion) {
  const struct {
    TypeVersion Version;
    bool Import;
  } cas[] = {{{20, 0, 0, 0}, true}, {{20, 9, 9, 9}, true}, {{21, 0, 0, 0}, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImagePaliers(un.Version, PQS_CALVANE);
    TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
    ASSERT_NE(convertisseurs, nullptr);
    // Only the registration is looked at; no converter is run here.
    EXPECT_EQ(convertisseurs->ContainsKey("XMLCompetences"), un.Import) << un.Version.EnChaine();
  }
}

}  // namespace
}  // namespace calvane
