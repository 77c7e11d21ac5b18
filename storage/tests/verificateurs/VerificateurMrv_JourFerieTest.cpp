/*
 * Tests that a holiday lying outside the school year, or ending before it starts, is deleted with
 * one precise message. Each case builds its own school, places one holiday by day offsets from the
 * year's first date and runs the whole holiday verifier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/TableMrv_JourFerie.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_JourFerie.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TEcoleVerifieeEssai;

// A holiday by its days from the first date of the year, and the check that
// reports it (null: it passes and stays).
struct TCasJourFerie {
  const char* Nom;
  // Days added to the first date: 0 is the first day of the year, 364 the last accepted one, and
  // -1 or 365 falls outside.
  double Debut;
  double Fin;
  // Null together with Message when the holiday is sound.
  const char* Verification;
  const char* Message;
};

class VerificateurJourFerie : public testing::TestWithParam<TCasJourFerie> {};

TEST_P(VerificateurJourFerie, AHolidayOutsideTheYearOrReversedIsDeleted) {
  const TCasJourFerie& cas = GetParam();
  TEcoleVerifieeEssai ecole(3, 2);
  const TDateTime premiere = ParametresDeBase<TParametresAnnee>(*ecole.FBase).GetPremiereDate();
  auto& jours = ecole.Table<TXiJourFerie>();
  TypeJourFerie jour;
  jour.Ident = ecole.NouvelIdentBrut();
  jour.DateDebut = premiere + cas.Debut;
  jour.DateFin = premiere + cas.Fin;
  jour.Libelle = "Pont";
  const uint32_t numero = jours.TCustomXi::Creer(&jour);
  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurJourFerie>(*ecole.FBase, *options, mere);
  // Returns early because a std::string must not be built from the null name below.
  if (!cas.Verification) {
    EXPECT_EQ(Messages(mere), "");
    EXPECT_TRUE(jours.ArticleExiste(numero));
    return;
  }
  // Comparing the whole report also proves that one check alone spoke.
  EXPECT_EQ(Messages(mere), "RÉSUMÉ CORRECTIONS | " + std::string(cas.Verification) +
                                ">TXiJourFerie>" + std::to_string(numero) + "> " + cas.Message +
                                std::to_string(numero) + "\r\nSuppression article effectuée¤");
  EXPECT_FALSE(jours.ArticleExiste(numero));
}

// With 365 to 365 both ends are out, yet only the start is reported: the row is deleted before the
// end check could speak. That check therefore needs a valid start, as in 300 to 365, and the
// reversed case, 20 to 10, keeps both ends inside the year.
INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurJourFerie,
    testing::Values(TCasJourFerie{"DansLAnnee", 10, 12, nullptr, nullptr},
                    TCasJourFerie{"PremierEtDernierJours", 0, 364, nullptr, nullptr},
                    TCasJourFerie{"DebutAvantLAnnee", -1, 2, "TVerificateurDateDebutDeJourFerie",
                                  "DateDebut incorrect pour le JourFerie numéro "},
                    TCasJourFerie{"DebutLe365eJour", 365, 365, "TVerificateurDateDebutDeJourFerie",
                                  "DateDebut incorrect pour le JourFerie numéro "},
                    TCasJourFerie{"FinApresLAnnee", 300, 365, "TVerificateurDateFinDeJourFerie",
                                  "DateFin incorrect pour le JourFerie numéro "},
                    TCasJourFerie{"DebutApresFin", 20, 10, "TVerificateurDateDebutEtFinDeJourFerie",
                                  "DateDebut > DateFin incorrect pour le JourFerie numéro "}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
