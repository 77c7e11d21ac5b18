/*
 * Tests which general coefficients the verifier deletes and which it keeps. Each parameterised
 * case writes one row whose references exist, apart from a class or simulation left at 0 on
 * purpose, runs the verifier, and then looks at both the row and the report. The last test runs
 * the value check alone, on rows whose references are not filled in.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_Simulation.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_CoefficientGeneral.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

struct TCasCoefficient {
  const char* Nom;
  bool DeSimulation;
  bool AvecClasse;
  // Unsigned on 16 bits, so small negative numbers sit at the top of the range: 65535 is -1, 65534
  // is -2 and 65533 is -3.
  uint16_t Valeur;
  bool Supprime;
  const char* Constat;  // null: nothing found
};

class CoefficientsGeneraux : public testing::TestWithParam<TCasCoefficient> {
 protected:
  template <class X>
  uint32_t Premier() {
    for (uint32_t numero : FEcole.Table<X>().ListeNumeros()) return numero;
    return 0;
  }
  essai::TEcoleVerifieeEssai FEcole{2, 2};
};

TEST_P(CoefficientsGeneraux, TheFullVerifierKeepsOnlySoundCoefficients) {
  const TCasCoefficient& cas = GetParam();
  auto& simulations = FEcole.Table<TXiSimulation>();
  TypeSimulation simulation = simulations.NouvelArticle();
  simulation.Ident = FEcole.NouvelIdentBrut();
  simulation.Libelle = "Essai";
  const uint32_t numeroSimulation = simulations.TCustomXi::Creer(&simulation);
  auto& periodes = FEcole.Table<TXiPeriodeNotation>();
  TypePeriodeNotation periode = periodes.NouvelArticle();
  periode.Ident = FEcole.NouvelIdentBrut();
  const uint32_t numeroPeriode = periodes.TCustomXi::Creer(&periode);
  auto& coefficients = FEcole.Table<TXiCoefficientGeneral>();
  TypeCoefficientGeneral ligne = coefficients.NouvelArticle();
  ligne.Ident = FEcole.NouvelIdentBrut();
  ligne.NumeroMatiere = Premier<TXiMatiere>();
  ligne.NumeroPeriodeNotation = numeroPeriode;
  // 0 means outside a simulation; the verifier then wants a class, as the case
  // HorsSimulationSansClasse shows.
  ligne.NumeroSimulation = cas.DeSimulation ? numeroSimulation : 0;
  ligne.NumeroClasse = cas.AvecClasse ? Premier<TXiClasse>() : 0;
  ligne.Coefficient = cas.Valeur;
  const uint32_t numero = coefficients.TCustomXi::Creer(&ligne);
  // Stops the case here, because a row that was not created could pass for a deleted one below.
  ASSERT_NE(numero, 0u);
  TRef<IErreur> mere;
  TVerificateurTableMrv::CorrigerUnitaire<TVerificateurCoefficientGeneral>(
      *FEcole.FBase, std::vector<std::unique_ptr<TVerificationUnitaire>>{}, mere);
  EXPECT_EQ(coefficients.ArticleExiste(numero), !cas.Supprime);
  // With a null Constat the whole report must be empty, so the generated school may not have
  // findings of its own either.
  if (cas.Constat)
    EXPECT_THAT(Messages(mere), HasSubstr(">" + std::to_string(numero) + "> " + cas.Constat +
                                          "\r\nSuppression article effectuée¤"));
  else
    EXPECT_EQ(Messages(mere), "");
}

// Among the values, -1 and -2 are deleted while 0 and -3 are kept, so two given values are refused
// and not negative numbers in general. With the sound value 256, a row without a class is kept in
// a simulation and deleted outside one.
INSTANTIATE_TEST_SUITE_P(
    Cas, CoefficientsGeneraux,
    testing::Values(TCasCoefficient{"DeSimulationSansClasse", true, false, 256, false, nullptr},
                    TCasCoefficient{"HorsSimulationSansClasse", false, false, 256, true,
                                    "NumeroClasse incorrect"},
                    TCasCoefficient{"HorsSimulationAvecClasse", false, true, 256, false, nullptr},
                    TCasCoefficient{"Nul", false, true, 0, false, nullptr},
                    TCasCoefficient{"MoinsUn", false, true, 65535, true,
                                    "Coefficient général avec valeur incorrecte"},
                    TCasCoefficient{"MoinsDeux", true, false, 65534, true,
                                    "Coefficient général avec valeur incorrecte"},
                    TCasCoefficient{"MoinsTrois", false, true, 65533, false, nullptr}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

TEST(CoefficientsGenerauxApresChargement, OnlyTheValueIsCheckedAfterALoad) {
  essai::TEcoleVerifieeEssai ecole{2, 2};
  auto& coefficients = ecole.Table<TXiCoefficientGeneral>();
  TypeCoefficientGeneral ligne = coefficients.NouvelArticle();
  ligne.Ident = ecole.NouvelIdentBrut();
  ligne.Coefficient = 256;
  // Outside a simulation without a class, and with broken references.
  const uint32_t sansClasse = coefficients.TCustomXi::Creer(&ligne);
  // The same row is written again with a new Ident and another coefficient, so the value alone
  // decides which of the two is deleted.
  ligne.Ident = ecole.NouvelIdentBrut();
  ligne.Coefficient = 65535;
  const uint32_t negatif = coefficients.TCustomXi::Creer(&ligne);
  TRef<IErreur> mere;
  // Calls the value check by itself; the full verifier would also delete the first row, for its
  // missing class.
  TVerificateurCoefficientGeneral::VerifierValeurDeCoefficientGeneral(*ecole.FBase, mere);
  EXPECT_TRUE(coefficients.ArticleExiste(sansClasse));
  EXPECT_FALSE(coefficients.ArticleExiste(negatif));
  EXPECT_THAT(Messages(mere), HasSubstr("TABLE TXiCoefficientGeneral"));
}

}  // namespace
}  // namespace calvane
