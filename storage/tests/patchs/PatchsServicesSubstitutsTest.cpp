// The repair patches through the substitute and absence services: which
// bases get them, the locked weeks lifted around two of them, and the weeks
// taken off the substitution links.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceAbsenceRessource.h"
#include "storage/tables/cours/ServiceRelationCoursSubstitut.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServiceSubstitutEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsSubstituts = std::vector<std::string>;

// The four services, each call noted; a refusal message set for making room
// or for the absences' cancellations makes that call raise it.
class TServicesPatchsSubstitutsEssai : public TObjetInterfacable,
                                       public virtual essai::TServiceSubstitutNeutre,
                                       public virtual TServiceAbsenceRessourceNonApplicable,
                                       public TServiceParametresConfigurationSansEffet,
                                       public virtual IServiceRelationCoursSubstitut {
  CALVANE_CLASSE(TServicesPatchsSubstitutsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSubstitut, IServiceAbsenceRessource,
                     IServiceParametresConfiguration, IServiceRelationCoursSubstitut)

 public:
  AppelsPatchsSubstituts Appels;
  std::string RefusFairePlace;
  std::string RefusAnnulationsDues;
  bool RefuserLiens = false;

  void MettreAJourAnnulationsPourFairePlace(const TypeDomaine& ADomaine) override {
    Appels.push_back("MajAnnulations " + ADomaine.ToString());
  }
  void FairePlaceTousSubstituts(const TypeDomaine& ADomaine) override {
    Appels.push_back("FairePlace " + ADomaine.ToString());
    if (!RefusFairePlace.empty()) throw std::runtime_error(RefusFairePlace);
  }
  void AnnulerCours(uint32_t, const TypeDomaine&, TypeCauseAnnulationCours, uint32_t,
                    TypeOptionsAnnulationCours) override {
    Appels.push_back("AnnulerCours");
  }
  TRef<IResultat> AnnulerOuSupprimer(const std::vector<uint32_t>&, const TypeDomaine&,
                                     TypeCauseAnnulationCours, uint32_t,
                                     TypeOptionOperationTableau) override {
    Appels.push_back("AnnulerOuSupprimer");
    return {};
  }
  void VerrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Verrouiller"); }
  void DeverrouillerMajAnnulationsPourFairePlace() override { Appels.push_back("Deverrouiller"); }
  void CreerLesAnnulationsCoursManquantesDues() override {
    Appels.push_back("AnnulationsDues");
    if (!RefusAnnulationsDues.empty()) throw std::runtime_error(RefusAnnulationsDues);
  }
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine& ADomaine) override {
    Appels.push_back("Verrou " + ADomaine.ToString());
  }
  // Changes of the configuration that other patches make: not noted.
  void ModifierTailleMaxDocJointEtablissement(int32_t) override {}
  void ModifierMiseAJourBrevet(bool) override {}
  void ModifierDomaine(uint32_t ARelation, const TypeDomaine& AEnleve,
                       const TypeDomaine& AAjoute) override {
    Appels.push_back("Lien " + std::to_string(ARelation) + " -" + AEnleve.ToString() + " +" +
                     AAjoute.ToString());
    if (RefuserLiens) throw std::runtime_error("refus");
  }
  // The other link operations: not used by the patches.
  void Creer(uint32_t, uint32_t, const TypeDomaine&, uint32_t&) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return {};
  }
  void EnleverSubstituts(uint32_t, const TypeDomaine&, uint32_t) override {}
};

TypeDomaine SemainesPatchsSubstituts(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Weeks 10 to 12 locked; a substitute course of weeks 1 to 4 and three links
// of it: of weeks 3 to 6 (5 and 6 outside the course), 1 to 2 (inside), 7 to
// 8 (wholly outside).
class PatchsServicesSubstituts : public testing::Test {
 protected:
  PatchsServicesSubstituts() {
    FServices.Ajouter<IServiceSubstitut>(FFaux);
    FServices.Ajouter<IServiceAbsenceRessource>(FFaux);
    FServices.Ajouter<IServiceParametresConfiguration>(FFaux);
    FServices.Ajouter<IServiceRelationCoursSubstitut>(FFaux);
    ParametresDeBase<TParametresConfiguration>(*FBase).SetDomaineVerrouSemaines(
        SemainesPatchsSubstituts(10, 12));

    auto& cours = TableDeBase<TXiCours>(*FBase);
    TypeCours substitut = cours.NouvelArticle();
    substitut.Ident = 40;
    substitut.StatutCours = EnseignementRemplacement;
    substitut.DomaineCours = SemainesPatchsSubstituts(1, 4);
    const uint32_t numeroSubstitut = cours.TCustomXi::Creer(&substitut);
    EXPECT_NE(numeroSubstitut, 0u);

    // Each link to the substitute stands for another normal course.
    auto& liens = TableDeBase<TXiRelationCoursSubstitut>(*FBase);
    const std::pair<int32_t, int32_t> semaines[] = {{3, 6}, {1, 2}, {7, 8}};
    uint32_t ident = 41;
    for (const auto& [premiere, derniere] : semaines) {
      TypeCours normal = cours.NouvelArticle();
      normal.Ident = ident;
      normal.DomaineCours = SemainesPatchsSubstituts(1, 52);
      TypeRelationCoursSubstitut lien;
      lien.Ident = ident++;
      lien.NumeroCoursNormal = cours.TCustomXi::Creer(&normal);
      lien.NumeroCoursSubstitut = numeroSubstitut;
      lien.Domaine = SemainesPatchsSubstituts(premiere, derniere);
      EXPECT_NE(lien.NumeroCoursNormal, 0u);
      FLiens.push_back(liens.TCustomXi::Creer(&lien));
      EXPECT_NE(FLiens.back(), 0u);
    }
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // The calls of each patch, in the order of application.
  static AppelsPatchsSubstituts AppelsFairePlaceSemainesLevees() {
    return {"Verrou []", "FairePlace [1..52]", "Verrou [10..12]"};
  }
  static AppelsPatchsSubstituts AppelsAnnulationsDues() {
    return {"Verrou []", "AnnulationsDues", "Verrou [10..12]"};
  }
  AppelsPatchsSubstituts AppelsLiens() const {
    return {"Lien " + std::to_string(FLiens[0]) + " -[5..6] +[]",
            "Lien " + std::to_string(FLiens[2]) + " -[7..8] +[]"};
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicesPatchsSubstitutsEssai> FFaux = Creer<TServicesPatchsSubstitutsEssai>();
  std::vector<uint32_t> FLiens;
};

struct TCasPatchsServicesSubstituts {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  // Room made with the locked weeks lifted (before 22.0.1.7, or from 24 to
  // before 24.0.1.2); the absences' cancellations (before 22.0.1.5); the
  // make-room cancellations (before 22.0.1.8); the links and room made
  // again (before 22.0.1.9).
  bool FairePlaceSemainesLevees;
  bool AnnulationsDues;
  bool MajAnnulations;
  bool LiensEtFairePlace;
};

class PatchsServicesSubstitutsSelonLaBase
    : public PatchsServicesSubstituts,
      public testing::WithParamInterface<TCasPatchsServicesSubstituts> {};

TEST_P(PatchsServicesSubstitutsSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesSubstituts& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  AppelsPatchsSubstituts attendus;
  auto ajouter = [&attendus](const AppelsPatchsSubstituts& AAppels) {
    attendus.insert(attendus.end(), AAppels.begin(), AAppels.end());
  };
  if (cas.FairePlaceSemainesLevees) ajouter(AppelsFairePlaceSemainesLevees());
  if (cas.AnnulationsDues) ajouter(AppelsAnnulationsDues());
  if (cas.MajAnnulations) ajouter({"MajAnnulations [1..52]"});
  if (cas.LiensEtFairePlace) {
    ajouter(AppelsLiens());
    ajouter({"FairePlace [1..52]"});
  }
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesSubstitutsSelonLaBase,
    testing::Values(
        TCasPatchsServicesSubstituts{
            "Zav22_0_1_4", PQS_ZAV, {22, 0, 1, 4}, false, true, true, true, true},
        TCasPatchsServicesSubstituts{
            "Zav22_0_1_5", PQS_ZAV, {22, 0, 1, 5}, false, true, false, true, true},
        TCasPatchsServicesSubstituts{
            "Zav22_0_1_7", PQS_ZAV, {22, 0, 1, 7}, false, false, false, true, true},
        TCasPatchsServicesSubstituts{
            "Zav22_0_1_8", PQS_ZAV, {22, 0, 1, 8}, false, false, false, false, true},
        TCasPatchsServicesSubstituts{
            "Zav22_0_1_9Converti", PQS_ZAV, {22, 0, 1, 9}, true, false, false, false, false},
        TCasPatchsServicesSubstituts{
            "Zav24_0_1_1", PQS_ZAV, {24, 0, 1, 1}, false, true, false, false, false},
        TCasPatchsServicesSubstituts{
            "Zav23_9_0_0", PQS_ZAV, {23, 9, 0, 0}, false, false, false, false, false},
        // A timetabling-product base of 22.0 is patched as the second
        // product's; one of 24.0 keeps its own product, which gets the room
        // made from 24 on too.
        TCasPatchsServicesSubstituts{
            "Morvex22_0_1_4", PQS_MORVEX, {22, 0, 1, 4}, false, true, true, true, true},
        TCasPatchsServicesSubstituts{
            "Morvex24_0_1_1", PQS_MORVEX, {24, 0, 1, 1}, false, true, false, false, false},
        TCasPatchsServicesSubstituts{
            "Morvex24_0_1_2", PQS_MORVEX, {24, 0, 1, 2}, false, false, false, false, false},
        TCasPatchsServicesSubstituts{
            "Calvane22_0_1_4", PQS_CALVANE, {22, 0, 1, 4}, true, false, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesSubstituts>& AInfo) {
      return AInfo.param.Nom;
    });

// A refusal with the locked weeks lifted is reported with its own message,
// and the weeks are locked again all the same; the next patch still runs.
TEST_F(PatchsServicesSubstituts, ARefusalWithTheWeeksLiftedIsReportedAndTheLockComesBack) {
  FFaux->RefusFairePlace = "Pose du substitut impossible";
  FFaux->RefusAnnulationsDues = "Absence sans ressource";
  const TRef<IErreur> rapport = Appliquer(PQS_ZAV, {22, 0, 1, 4}, false);
  AppelsPatchsSubstituts attendus = AppelsFairePlaceSemainesLevees();
  for (const std::string& appel : AppelsAnnulationsDues()) attendus.push_back(appel);
  EXPECT_EQ(AppelsPatchsSubstituts(FFaux->Appels.begin(), FFaux->Appels.begin() + 6), attendus);
  ASSERT_TRUE(rapport);
  EXPECT_EQ(rapport->GetMessage(), std::string(36, '-'));
  ASSERT_EQ(rapport->GetResultats().size(), 1u);
  const TRef<IResultat> noeud = rapport->GetResultats()[0];
  EXPECT_EQ(noeud->GetMessage(), "TListePatcheursRuzBaseMorvex");
  ASSERT_EQ(noeud->GetResultats().size(), 2u);
  EXPECT_EQ(noeud->GetResultats()[0]->GetMessage(), "Pose du substitut impossible");
  EXPECT_EQ(noeud->GetResultats()[1]->GetMessage(), "Absence sans ressource");
}

// Without the weeks lifted, a refusal to make room or to change a link
// reports nothing and stops nothing.
TEST_F(PatchsServicesSubstituts, SilentRefusalsStopNothingAndAreNotReported) {
  FFaux->RefusFairePlace = "Pose du substitut impossible";
  FFaux->RefuserLiens = true;
  const TRef<IErreur> rapport = Appliquer(PQS_ZAV, {22, 0, 1, 8}, false);
  EXPECT_FALSE(rapport) << essai::Messages(rapport);
  AppelsPatchsSubstituts attendus = AppelsLiens();
  attendus.push_back("FairePlace [1..52]");
  EXPECT_EQ(FFaux->Appels, attendus);
}

// Without the configuration service the weeks cannot be lifted: the two
// patches that need it do nothing, the others still run.
TEST_F(PatchsServicesSubstituts, WithoutTheConfigurationServiceTheLiftingPatchesDoNothing) {
  FServices.Ajouter<IServiceParametresConfiguration>(TRef<TServicesPatchsSubstitutsEssai>());
  EXPECT_FALSE(Appliquer(PQS_ZAV, {22, 0, 1, 4}, false));
  AppelsPatchsSubstituts attendus = {"MajAnnulations [1..52]"};
  for (const std::string& appel : AppelsLiens()) attendus.push_back(appel);
  attendus.push_back("FairePlace [1..52]");
  EXPECT_EQ(FFaux->Appels, attendus);
}

}  // namespace
}  // namespace calvane
