#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

struct TCasTravail {
  const char* Nom;
  TDateTime Date;
  bool HorsAnnee;
};

class TravauxAFaire : public testing::TestWithParam<TCasTravail> {};

TEST_P(TravauxAFaire, HomeworkOutsideTheYearIsReportedAndKept) {
  const TCasTravail& cas = GetParam();
  essai::TEcoleVerifieeEssai ecole(2, 2);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  annee.SetPremiereDate(EncoderDate(2025, 9, 1));
  annee.SetDerniereDate(EncoderDate(2026, 7, 3));
  auto& travaux = ecole.Table<TXiTravailAFaire>();
  TypeTravailAFaire travail = travaux.NouvelArticle();
  travail.Ident = ecole.NouvelIdentBrut();
  travail.Date = cas.Date;
  travail.Libelle = "Exercices";
  const uint32_t numero = travaux.TCustomXi::Creer(&travail);
  ASSERT_NE(numero, 0u);

  TRef<IErreur> mere;
  TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(*ecole.FBase, mere);

  EXPECT_TRUE(travaux.ArticleExiste(numero));
  if (cas.HorsAnnee)
    EXPECT_THAT(Messages(mere), HasSubstr(">TXiTravailAFaire>" + std::to_string(numero) +
                                          "> Le Travail à faire est hors année scolaire\r\n"
                                          "Travail à faire non supprimé"));
  else
    EXPECT_EQ(Messages(mere), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TravauxAFaire,
    testing::Values(TCasTravail{"TheDayBeforeTheYear", EncoderDate(2025, 8, 31), true},
                    TCasTravail{"TheFirstDay", EncoderDate(2025, 9, 1), false},
                    TCasTravail{"TheLastDay", EncoderDate(2026, 7, 3), false},
                    TCasTravail{"TheDayAfterTheYear", EncoderDate(2026, 7, 4), true}),
    [](const testing::TestParamInfo<TCasTravail>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
