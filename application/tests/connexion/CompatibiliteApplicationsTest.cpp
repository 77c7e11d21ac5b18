/*
 * Checks the verdict reached when a data server's version, product and country are compared with
 * those of this program, along with the cause and the French wording that go with it. One
 * parameterised test walks a table of cases: each fills a host description, runs the comparison,
 * then checks the result, the cause written back and the two labels joined by a space. A second
 * test gives the label functions numbers cast to the enums.
 */
#include <gtest/gtest.h>

#include "application/connexion/CompatibiliteApplications.h"

namespace calvane {
namespace {

using C = TypeCompatibiliteApplications;
using M = TypeModeDeconnexionApplicatif;

// Rows fill this struct by position, and the server's and the program's version share one type, as
// do the two countries. Swapping either pair still compiles but reverses the direction of the
// comparison.
struct CasCompatibilite {
  const char* nom;
  TypeVersion serveur;
  TypeProduitQuelmSorbalint produit;
  TypePaysDistribution paysServeur;
  TypeVersion programme;
  TypePaysDistribution paysProgramme;
  int32_t nombre;
  C resultat;
  M cause;  // MDA_Silencieux: left untouched
  // Result label, a space, then the cause label; when the cause is silent its label is empty and
  // the expected text ends with that space.
  const char* libelle;
};

class TesterCompatibiliteTest : public testing::TestWithParam<CasCompatibilite> {};

TEST_P(TesterCompatibiliteTest, ComparesTheDataServerWithThisProgram) {
  const CasCompatibilite& cas = GetParam();
  TEnvoiHostServeur host;
  host.FVersion = cas.serveur;
  host.FGenreProduit = cas.produit;
  host.FPaysDeDistribution = cas.paysServeur;
  TypeProduitsAcceptes acceptes;
  acceptes.Inclure(PQS_CALVANE);
  // Seeded with the silent value so that a comparison which leaves the cause alone can be told
  // from one that sets it.
  M cause = M::MDA_Silencieux;
  const C resultat =
      TesterCompatibilite(host, cas.nombre, acceptes, cas.programme, cas.paysProgramme, cause);
  EXPECT_EQ(resultat, cas.resultat);
  EXPECT_EQ(cause, cas.cause);
  EXPECT_EQ(LibelleCompatibilite(resultat) + " " + LibelleCauseCompatibilite(resultat, cause),
            cas.libelle);
}

const TypeVersion KProgramme{24, 0, 5, 17};
constexpr auto KFrance = TypePaysDistribution::FRANCE;

// The first field of each row becomes the test's name, so it must be unique and hold only
// characters valid in an identifier. The last row shows that countries need not be equal: a Swiss
// program accepts a French server, whereas an Italian server is refused by a French program.
INSTANTIATE_TEST_SUITE_P(
    Cas, TesterCompatibiliteTest,
    testing::Values(
        CasCompatibilite{"MemeVersion", KProgramme, PQS_CALVANE, KFrance, KProgramme, KFrance, 4,
                         C::CA_MiseAJourInutile, M::MDA_Silencieux, "Mise à jour inutile "},
        CasCompatibilite{"ServeurPlusRecentMemesDeuxNumeros", TypeVersion{24, 0, 6, 1}, PQS_CALVANE,
                         KFrance, KProgramme, KFrance, 4, C::CA_MiseAJourObligatoire,
                         M::MDA_VersionsIncompatibles,
                         "Mise à jour obligatoire (Versions incompatibles)"},
        CasCompatibilite{"ServeurPlusRecentATroisNumeros", TypeVersion{24, 0, 5, 18}, PQS_CALVANE,
                         KFrance, KProgramme, KFrance, 3, C::CA_MiseAJourPossible,
                         M::MDA_Silencieux, "Mise à jour possible "},
        CasCompatibilite{"ProgrammePlusRecent", KProgramme, PQS_CALVANE, KFrance,
                         TypeVersion{24, 0, 6, 0}, KFrance, 4, C::CA_VersionsIncompatibles,
                         M::MDA_VersionsIncompatibles,
                         "Versions incompatibles (Versions incompatibles)"},
        CasCompatibilite{"ProgrammePlusRecentATroisNumeros", KProgramme, PQS_CALVANE, KFrance,
                         TypeVersion{24, 0, 5, 18}, KFrance, 3, C::CA_VersionsCompatibles,
                         M::MDA_Silencieux, "Versions compatibles "},
        CasCompatibilite{"DeuxPremiersNumerosDifferents", TypeVersion{25, 0, 5, 17}, PQS_CALVANE,
                         KFrance, KProgramme, KFrance, 4, C::CA_ApplicationsIncompatibles,
                         M::MDA_VersionsIncompatibles,
                         "Applications incompatibles (Versions incompatibles)"},
        CasCompatibilite{"AutreProduit", KProgramme, PQS_ZAV, KFrance, KProgramme, KFrance, 4,
                         C::CA_ApplicationsIncompatibles, M::MDA_ProduitsIncompatibles,
                         "Applications incompatibles (Produits incompatibles)"},
        CasCompatibilite{"AutreDistribution", KProgramme, PQS_CALVANE, TypePaysDistribution::ITALIE,
                         KProgramme, KFrance, 4, C::CA_ApplicationsIncompatibles,
                         M::MDA_DistributionsIncompatibles,
                         "Applications incompatibles (Distributions incompatibles)"},
        CasCompatibilite{"ProgrammeSuisse", KProgramme, PQS_CALVANE, KFrance, KProgramme,
                         TypePaysDistribution::SUISSE, 4, C::CA_MiseAJourInutile, M::MDA_Silencieux,
                         "Mise à jour inutile "}),
    [](const auto& AInfo) { return std::string(AInfo.param.nom); });

// A result without wording falls back to a fixed text, while a cause without wording is shown as
// its number in parentheses. Zero is not such a case: it has a wording of its own.
TEST(LibelleCompatibilite, UnknownResultsAndCausesKeepTheirNumber) {
  EXPECT_EQ(LibelleCompatibilite(static_cast<C>(9)), "???");
  EXPECT_EQ(LibelleCauseCompatibilite(C::CA_VersionsIncompatibles, static_cast<M>(0)),
            "(Produits incompatibles)");
  EXPECT_EQ(LibelleCauseCompatibilite(C::CA_ApplicationsIncompatibles, static_cast<M>(12)), "(12)");
}

}  // namespace
}  // namespace calvane
