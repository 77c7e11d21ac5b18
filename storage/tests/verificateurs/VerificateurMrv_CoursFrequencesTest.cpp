// The course verifier's check of the fortnight weeks: a week in both
// fortnights is kept in the first one through the frequency service, unless
// that would unplace courses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/basestockee/VerificationArticles.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_Cours.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::SemainesBaseXiMrv;
using essai::TEcoleVerifieeEssai;

// Sets the week sets it is given on the year, as the service does, and says
// whether courses lost their place.
class TServiceFrequencesEssai : public TObjetInterfacable, public virtual IServiceGestionFrequences {
  CALVANE_CLASSE(TServiceFrequencesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGestionFrequences)

 public:
  TServiceFrequencesEssai(TBaseXiMrv& ABase, bool ADepositionne)
      : FBase(ABase), FDepositionne(ADepositionne) {}
  std::vector<TypeDomainesFrequences> Recus;
  bool SupprimerDemande = false;

  void AffecterDomainesFrequences(const TypeDomainesFrequences& ADomaines, bool ASupprimer,
                                  bool& ADepositionnes) override {
    Recus.push_back(ADomaines);
    SupprimerDemande = ASupprimer;
    auto& annee = ParametresDeBase<TParametresAnnee>(FBase);
    for (const TypeFrequencePlace frequence : {H, QZ1, QZ2})
      annee.SetDomaineFrequence(frequence, ADomaines[frequence]);
    ADepositionnes = FDepositionne;
  }
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine&, const TypeDomaine&, bool,
                                                      bool, bool&) override {
    ADD_FAILURE() << "not expected";
  }

 private:
  TBaseXiMrv& FBase;
  bool FDepositionne;
};

struct TCasFrequences {
  const char* Nom;
  // Weeks of the first fortnight added to the second; past the weeks the
  // courses are held, so that only this check sees them.
  TypeDomaine Communes;
  bool Depositionne;
  // The lines of the report after the finding; empty: nothing reported.
  std::string Correction;
};

class VerificateurCoursFrequences : public testing::TestWithParam<TCasFrequences> {};

TEST_P(VerificateurCoursFrequences, WeeksOfBothFortnightsStayInTheFirstUnlessCoursesMove) {
  const TCasFrequences& cas = GetParam();
  TEcoleVerifieeEssai ecole(3, 2);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  const TypeDomaine qz1 = annee.GetDomaineFrequence(QZ1);
  const TypeDomaine qz2 = annee.GetDomaineFrequence(QZ2);
  ASSERT_TRUE((qz1 * qz2).EstVide());
  const TypeDomaine communes = cas.Communes * qz1;
  annee.SetDomaineFrequence(QZ2, qz2 + communes);
  const TypeDomainesFrequences plantees = annee.GetDomainesFrequences();
  const TRef<TServiceFrequencesEssai> service =
      Creer<TServiceFrequencesEssai>(*ecole.FBase, cas.Depositionne);
  essai::TServicesBaseEssai services(*ecole.FBase);
  services.Ajouter<IServiceGestionFrequences>(service);

  TRef<IErreur> mere;
  const TRef<IOptionsVerification> options = CreerOptionsVerification(0x4D);
  TVerificateurTableMrv::VerifierTable<TVerificateurCours>(*ecole.FBase, *options, mere);

  if (cas.Correction.empty()) {
    EXPECT_EQ(Messages(mere), "");
    EXPECT_TRUE(service->Recus.empty());
    EXPECT_EQ(annee.GetDomainesFrequences(), plantees);
    return;
  }
  ASSERT_FALSE(communes.EstVide());
  const std::string texte = communes.ToString();
  std::string correction = cas.Correction;
  if (const size_t position = correction.find("%D"); position != std::string::npos)
    correction.replace(position, 2, texte);
  EXPECT_EQ(Messages(mere), "RÉSUMÉ CORRECTIONS | Erreur domaine fréquences : " + texte +
                                " est à la fois Qz1 et Qz2\r\n" + correction);
  ASSERT_EQ(service->Recus.size(), 1u);
  EXPECT_TRUE(service->SupprimerDemande);
  EXPECT_EQ(service->Recus[0][QZ1], qz1);
  EXPECT_EQ(service->Recus[0][QZ2], qz2);
  EXPECT_EQ(service->Recus[0][H], plantees[H]);
  // The year of this in-memory base is not restored by a cancelled
  // transaction: only a kept correction is looked at.
  if (!cas.Depositionne) EXPECT_EQ(annee.GetDomainesFrequences(), service->Recus[0]);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, VerificateurCoursFrequences,
    testing::Values(
        TCasFrequences{"SansSemaineCommune", TypeDomaine(), false, ""},
        TCasFrequences{"SemainesCommunesSansDepositionnement", SemainesBaseXiMrv(41, 52), false,
                       "Correction domaine fréquences : %D est passé en Qz1 uniquement"},
        TCasFrequences{"SemainesCommunesQuiDepositionnent", SemainesBaseXiMrv(41, 52), true,
                       "La correction dépositionne des cours. Faire celle-ci à la main"}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

}  // namespace
}  // namespace calvane
