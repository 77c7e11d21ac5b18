/*
 * Checks which products and versions offer the tables of zones, towns, situations and pupil
 * statuses, and how zones are written and completed with the predefined ones. A parameterised test
 * builds an image for each case and asks it for a table by name. The zone tests fill the table of
 * the image's base, then either write its block or run the manager of initial rows and read the
 * rows back.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/contacts/RuzTableMrv_Ville.h"
#include "storage/tables/etablissements/RuzTableMrv_Zone.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The four bytes that stand between the row count and the rows of a block.
const Octets kArTiZone{'A', 'r', 'T', 'i'};

TBaseEtImage ImageZone(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("ZONE"), InstanciateurTableMrv("VILLE"),
                       InstanciateurTableMrv("SITUATION"), InstanciateurTableMrv("STATUTELEVE")});
}

struct TCasLecteurZone {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits, as
  // googletest requires.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  // Whether the image offers a reader for the table; without one the lookup by name gives null.
  bool Existe;
};

class LecteursZone : public testing::TestWithParam<TCasLecteurZone> {};

TEST_P(LecteursZone, SelonProduitEtVersion) {
  const TCasLecteurZone& cas = GetParam();
  TBaseEtImage image = ImageZone(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(cas.Table) != nullptr, cas.Existe);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursZone,
    testing::Values(TCasLecteurZone{"ZoneZav15", "ZONE", PQS_ZAV, {15, 9, 9, 9}, false},
                    TCasLecteurZone{"ZoneZav16", "ZONE", PQS_ZAV, {16, 0, 0, 0}, true},
                    TCasLecteurZone{"ZoneCalvane1", "ZONE", PQS_CALVANE, {1, 0, 0, 0}, true},
                    TCasLecteurZone{"VilleCalvane11", "VILLE", PQS_CALVANE, {11, 9, 9, 9}, false},
                    TCasLecteurZone{"VilleZav1", "VILLE", PQS_ZAV, {1, 0, 0, 0}, true},
                    TCasLecteurZone{"SituationMorvex19", "SITUATION", PQS_MORVEX, {19}, false},
                    TCasLecteurZone{"SituationCalvane1", "SITUATION", PQS_CALVANE, {1}, true},
                    TCasLecteurZone{"StatutCalvane9", "STATUTELEVE", PQS_CALVANE, {9}, false}),
    [](const testing::TestParamInfo<TCasLecteurZone>& AInfo) { return AInfo.param.Nom; });

// Ident, origin (a byte), label; the order is not stored.
TEST(ZoneStockee, EcriteEnOctets) {
  TBaseEtImage image = ImageZone({24, 0, 0, 0}, PQS_CALVANE);
  auto& zones = image.Base->Table<TXiZone>();
  TypeZone zone;
  zone.Ident = 4;
  zone.OrigineCreation = OCZ_Pre_Etranger;
  // Given a value so that the expected bytes show that it is left out.
  zone.Ordre = 9;
  zone.Libelle = "Z";
  ASSERT_EQ(zones.TCustomXi::Creer(&zone), 1u);
  // The block starts with the last ident given, which has to be set here because the row was
  // created with an ident of its own.
  zones.SetDernierIdent(4);
  const std::string bloc = image.EcrireBloc("ZONE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(4) + Entier(1) + kArTiZone + Entier(4) + Octets{2} + Chaine("Z"));
}

// A user's zone of a predefined label takes its origin even when nothing may
// be created; the missing zones are made only when creation is allowed.
TEST(ZoneStockee, ZonesPredefinies) {
  const struct {
    bool Interdite;
    size_t Lignes;
  } cas[] = {{true, 2}, {false, 6}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageZone({24, 0, 0, 0}, PQS_CALVANE);
    auto& zones = image.Base->Table<TXiZone>();
    TypeZone utilisateur = zones.NouvelArticle();
    utilisateur.Libelle = "PU Académie";
    const uint32_t academie = zones.Creer(utilisateur);
    TypeZone etranger = zones.NouvelArticle();
    etranger.Libelle = "Ailleurs";
    etranger.OrigineCreation = OCZ_Pre_Etranger;
    const uint32_t ailleurs = zones.TCustomXi::Creer(&etranger);
    ASSERT_NE(academie, 0u);
    ASSERT_NE(ailleurs, 0u);
    TGestionnaireArticlesInitiauxZone gestionnaire(zones);
    gestionnaire.InitialiserArticlesObligatoires(un.Interdite);
    EXPECT_EQ(zones.NombreArticles(), un.Lignes);
    // The row keeps its number and only takes the predefined origin.
    EXPECT_EQ(zones.Donnees(academie).OrigineCreation, OCZ_Pre_PUAcademie);
    // Found by its origin: its label is not looked at.
    EXPECT_EQ(zones.Donnees(ailleurs).Libelle, "Ailleurs");
    size_t avecOrigine = 0;
    for (uint32_t numero : zones.ListeNumeros())
      if (zones.Donnees(numero).OrigineCreation != OCZ_Utilisateur) ++avecOrigine;
    // The count equals the number of rows, so no row is left with the user's origin.
    EXPECT_EQ(avecOrigine, un.Lignes);
  }
}

}  // namespace
}  // namespace calvane
