/*
 * Checks calendar periods and weightings: the versions in which each product has them, the bytes
 * of one row of each, and the rows that their managers must guarantee. The byte tests use the
 * serialiser alone on a memory stream, while the manager tests need a base image. Each manager is
 * run first with creation forbidden on an empty table, then with creation allowed, then once more
 * to show that it finds its rows and adds none.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"
#include "storage/tables/cours/RuzTableMrv_Ponderation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Registers both tables, so that one image shows which of the two a version has.
TBaseEtImage ImagePeriodesEtPonderations(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("PERIODECALENDRIER"), InstanciateurTableMrv("PONDERATION")});
}

// One product and version with the presence expected for each table.
struct TCasPeriodesEtPonderations {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Periodes;
  bool Ponderations;
};

class LecteursPeriodesEtPonderations : public testing::TestWithParam<TCasPeriodesEtPonderations> {};

TEST_P(LecteursPeriodesEtPonderations, SelonProduitEtVersion) {
  const TCasPeriodesEtPonderations& cas = GetParam();
  TBaseEtImage image = ImagePeriodesEtPonderations(cas.Version, cas.Produit);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PERIODECALENDRIER") != nullptr, cas.Periodes);
  EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("PONDERATION") != nullptr, cas.Ponderations);
}

// Zav is the product that separates the two tables: version 8 has weightings without periods, and
// 9 has both. Morvex gains both at 20, Calvane has neither at 11 and both at 12.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursPeriodesEtPonderations,
    testing::Values(TCasPeriodesEtPonderations{"Morvex19", PQS_MORVEX, {19, 9, 0, 0}, false, false},
                    TCasPeriodesEtPonderations{"Morvex20", PQS_MORVEX, {20, 0, 0, 0}, true, true},
                    TCasPeriodesEtPonderations{"Zav8", PQS_ZAV, {8, 0, 0, 0}, false, true},
                    TCasPeriodesEtPonderations{"Zav9", PQS_ZAV, {9, 0, 0, 0}, true, true},
                    TCasPeriodesEtPonderations{
                        "Calvane11", PQS_CALVANE, {11, 0, 0, 0}, false, false},
                    TCasPeriodesEtPonderations{"Calvane12", PQS_CALVANE, {12, 0, 0, 0}, true, true},
                    TCasPeriodesEtPonderations{"Ov1", PQS_OV, {1, 0, 0, 0}, true, true}),
    [](const testing::TestParamInfo<TCasPeriodesEtPonderations>& AInfo) {
      return AInfo.param.Nom;
    });

// Weeks are 7 bytes, bit n for week n, then the empty flag.
TEST(PeriodesCalendrierStockees, LigneOctetParOctet) {
  // The expected bytes include two empty texts between the weeks and the colour, for fields not
  // set here. The colour 0x00112233 is stored low byte first as 33 22 11 00, and the closing 1 is
  // EstCloturee.
  TypePeriodeCalendrier ruz;
  ruz.Ident = 3;
  ruz.OrigineCreation = OCPC_Expl_Semestriel;
  ruz.Libelle = "S";
  ruz.DomainePeriode.AjouterSemaine(1);
  ruz.DomainePeriode.AjouterSemaine(52);
  ruz.Couleur = 0x00112233;
  ruz.EstCloturee = true;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypePeriodeCalendrier>().Ecrire(formateur, &ruz);
  const Octets attendu = Entier(3) + Octets{OCPC_Expl_Semestriel} + Chaine("S") +
                         Octets{0x02, 0, 0, 0, 0, 0, 0x10, 0} + Chaine("") + Chaine("") +
                         Octets{0x33, 0x22, 0x11, 0x00, 1};
  EXPECT_EQ(Contenu(flux), attendu);
}

// Numerator and denominator are stored as 8-byte doubles, low byte first: 2.0 ends in 00 40 and
// 1.0 in F0 3F. Unequal values make a swap of the two visible. The last byte is the DepuisSTSWEB
// flag.
TEST(PonderationsStockees, LigneOctetParOctet) {
  TypePonderation ruz;
  ruz.Ident = 7;
  ruz.Numerateur = 2;
  ruz.Denominateur = 1;
  ruz.DepuisSTSWEB = true;
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  TSerialiseurArticle::De<TypePonderation>().Ecrire(formateur, &ruz);
  const Octets attendu = Entier(7) + Octets{0, 0, 0, 0, 0, 0, 0, 0x40} +
                         Octets{0, 0, 0, 0, 0, 0, 0xF0, 0x3F} + Octets{1};
  EXPECT_EQ(Contenu(flux), attendu);
}

// The two fixed weightings are 60/60, which becomes the default, and 50/60. They are recognised by
// their values, as the existing row here is given nothing else.
TEST(PonderationsStockees, PonderationsFixesCreeesOuRetrouvees) {
  TBaseEtImage image = ImagePeriodesEtPonderations({24, 0, 0, 0}, PQS_CALVANE);
  TXiPonderation& ponderations = *image.Base->Ponderations;

  // Creation forbidden on an empty table: both recorded as missing.
  TGestionnaireArticlesInitiauxPonderation(ponderations).CreerArticlesSysteme(true);
  EXPECT_EQ(ponderations.NombreArticles(), 0u);
  EXPECT_EQ(ponderations.PonderationParDefaut(), 0u);

  // An existing 60/60 is adopted; 50/60 is made.
  TypePonderation existante = ponderations.NouvelArticle();
  existante.Numerateur = 60;
  existante.Denominateur = 60;
  // Created before the manager runs. Its number must become the default weighting, which shows
  // that the row was adopted and not doubled.
  const uint32_t standard = ponderations.Creer(existante);
  TGestionnaireArticlesInitiauxPonderation gestionnaire(ponderations);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(ponderations.NombreArticles(), 2u);
  EXPECT_EQ(ponderations.PonderationParDefaut(), standard);
  // The new row is found as the one that is not the standard. The check for exactly two rows above
  // leaves no other candidate.
  uint32_t cinquante = 0;
  for (uint32_t numero : ponderations.ListeNumeros())
    if (numero != standard) cinquante = numero;
  EXPECT_EQ(ponderations.Donnees(cinquante).Numerateur, 50);
  EXPECT_EQ(ponderations.Donnees(cinquante).Denominateur, 60);
  // The created row is known as an initial weighting, and the table refuses its deletion.
  EXPECT_TRUE(ponderations.EstPonderationInitiale(cinquante));
  EXPECT_FALSE(ponderations.SuppressionAutorisee(cinquante));
  // A second run adds nothing.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(ponderations.NombreArticles(), 2u);
}

// Follows the full-year period through three states: absent while creation is forbidden, created,
// then found again after the table has lost track of it.
TEST(PeriodesCalendrierStockees, AnneeCompleteCreeeOuRetrouvee) {
  TBaseEtImage image = ImagePeriodesEtPonderations({24, 0, 0, 0}, PQS_CALVANE);
  auto& periodes = image.Base->Table<TXiPeriodeCalendrier>();
  TGestionnaireArticlesInitiauxPeriodeCalendrier(periodes).CreerArticlesSysteme(true);
  EXPECT_EQ(periodes.NombreArticles(), 0u);
  EXPECT_EQ(periodes.PeriodeAnneeComplete(), 0u);

  // A base made here: "  Année Complète" over every week.
  TGestionnaireArticlesInitiauxPeriodeCalendrier gestionnaire(periodes);
  gestionnaire.CreerArticlesSysteme(false);
  ASSERT_EQ(periodes.NombreArticles(), 1u);
  const uint32_t annee = periodes.PeriodeAnneeComplete();
  // Zero means that no period is recorded, and the lines below read the row by this number.
  ASSERT_NE(annee, 0u);
  // The label begins with two spaces, which are part of the stored text and must be kept.
  EXPECT_EQ(periodes.Donnees(annee).Libelle, "  Année Complète");
  EXPECT_EQ(periodes.Donnees(annee).OrigineCreation, OCPC_Pre_AnneeComplete);
  EXPECT_EQ(periodes.Donnees(annee).DomainePeriode, TypeDomaine::Plein());

  // Found by its origin, whatever its label, when the table is read again.
  periodes.DefinirPeriodeAnneeComplete(0);
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(periodes.PeriodeAnneeComplete(), annee);
  EXPECT_EQ(periodes.NombreArticles(), 1u);
}

}  // namespace
}  // namespace calvane
