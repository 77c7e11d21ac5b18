// The repair patch that takes the management of non-GAEV groups away from
// the teacher profiles: which bases get it and which profiles it changes.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The teacher-profile service, each call noted with the two rights written;
// the profiles of Refuses are refused.
class TServiceProfilsGAEVEssai : public TObjetInterfacable,
                                 public TServiceAutorisationProfesseurNonApplicable {
  CALVANE_CLASSE(TServiceProfilsGAEVEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAutorisationProfesseur)

 public:
  std::vector<std::string> Appels;
  std::set<uint32_t> Refuses;

  void ModifierSurModele(uint32_t AProfil, TypeAutorisationProfesseur& AArticle) override {
    Appels.push_back("Profil " + std::to_string(AProfil) + " " +
                     std::to_string(AArticle.AutModeEnseignant.GestionNonGAEVAutorisee) +
                     std::to_string(AArticle.AutInternet.GestionNonGAEVAutorisee) + " " +
                     std::to_string(AArticle.AutModeEnseignant.GestionGAEVAutorisee) +
                     std::to_string(AArticle.AutInternet.GestionGAEVAutorisee));
    if (Refuses.contains(AProfil)) throw std::runtime_error("refus");
  }
};

// Four profiles, allowed to manage non-GAEV groups in class only, nowhere,
// on the web only and in both modes; all of them manage GAEV groups and
// have an attachment limit.
class PatchsServicesProfils : public testing::Test {
 protected:
  PatchsServicesProfils() {
    FServices.Ajouter<IServiceAutorisationProfesseur>(FFaux);
    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    uint32_t ident = 701;
    for (const auto& [classe, internet] : {std::pair{true, false}, std::pair{false, false},
                                           std::pair{false, true}, std::pair{true, true}}) {
      TypeAutorisationProfesseur profil = profils.NouvelArticle();
      profil.Ident = ident++;
      profil.Libelle = "P" + std::to_string(profil.Ident);
      profil.AutModeEnseignant.GestionNonGAEVAutorisee = classe;
      profil.AutInternet.GestionNonGAEVAutorisee = internet;
      profil.AutModeEnseignant.GestionGAEVAutorisee = true;
      profil.AutInternet.GestionGAEVAutorisee = true;
      // With an attachment limit, which another patch of the same bases
      // sets through the same service.
      profil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = 100;
      profil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = 100;
      const uint32_t numero = profils.TCustomXi::Creer(&profil);
      EXPECT_NE(numero, 0u);
      if (classe || internet) FAppels.push_back("Profil " + std::to_string(numero) + " 00 11");
    }
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceProfilsGAEVEssai> FFaux = Creer<TServiceProfilsGAEVEssai>();
  // The changes expected, in row order.
  std::vector<std::string> FAppels;
};

struct TCasPatchsServicesProfils {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Applique;
};

class PatchsServicesProfilsSelonLaBase
    : public PatchsServicesProfils,
      public testing::WithParamInterface<TCasPatchsServicesProfils> {};

TEST_P(PatchsServicesProfilsSelonLaBase, RunOnTheFirstProductsBasesBefore24_0_5_0) {
  const TCasPatchsServicesProfils& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  EXPECT_EQ(FFaux->Appels, cas.Applique ? FAppels : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesProfilsSelonLaBase,
    testing::Values(
        TCasPatchsServicesProfils{"Morvex24_0_4_9", PQS_MORVEX, {24, 0, 4, 9}, false, true},
        TCasPatchsServicesProfils{"Morvex24_0_5_0", PQS_MORVEX, {24, 0, 5, 0}, false, false},
        TCasPatchsServicesProfils{"Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, true},
        TCasPatchsServicesProfils{"Calvane24_0_4_9", PQS_CALVANE, {24, 0, 4, 9}, false, false},
        // First-product bases of 22.0 and 23.0 are patched as the others'.
        TCasPatchsServicesProfils{"Morvex22_0_3_1", PQS_MORVEX, {22, 0, 3, 1}, false, false},
        TCasPatchsServicesProfils{"Morvex23_0_0_4", PQS_MORVEX, {23, 0, 0, 4}, false, false},
        TCasPatchsServicesProfils{"Produit16", 16, {20, 0, 0, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesProfils>& AInfo) { return AInfo.param.Nom; });

// A refused profile keeps its right, silently; the next ones still lose it.
TEST_F(PatchsServicesProfils, ARefusedProfileStopsNothingAndIsNotReported) {
  ASSERT_EQ(FAppels.size(), 3u);
  FFaux->Refuses = {static_cast<uint32_t>(std::stoul(FAppels.front().substr(7)))};
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {24, 0, 4, 9}, false));
  EXPECT_EQ(FFaux->Appels, FAppels);
}

}  // namespace
}  // namespace calvane
