// The repair patches that act through the school services: which bases get
// them, what they ask of the services, and that a refusal stops nothing.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/groupes/ServiceGroupe.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsServices = std::vector<std::string>;

// The group and frequency services, each call noted; the groups of Refuses
// are refused.
class TServicesPatchsEssai : public TObjetInterfacable,
                             public TServiceGroupeNonApplicable,
                             public virtual IServiceGestionFrequences {
  CALVANE_CLASSE(TServicesPatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceGroupe, IServiceGestionFrequences)

 public:
  AppelsPatchsServices Appels;
  std::set<uint32_t> Refuses;

  void ActualiserGenreNotation(uint32_t AGroupe) override {
    Appels.push_back("GenreNotation " + std::to_string(AGroupe));
    if (Refuses.contains(AGroupe)) throw std::runtime_error("refus");
  }
  void AffecterDomainesFrequences(const TypeDomainesFrequences&, bool, bool&) override {
    throw std::runtime_error("AffecterDomainesFrequences non attendu");
  }
  void MajDomainesFrequencesApresModifSemainesFeriees(const TypeDomaine& AAncien,
                                                      const TypeDomaine&, bool AAlternances,
                                                      bool ASupprimerCours, bool&) override {
    Appels.push_back("Frequences " + std::to_string(AAncien.EstVide()) + " " +
                     std::to_string(AAlternances) + " " + std::to_string(ASupprimerCours));
  }
};

class PatchsServices : public testing::Test {
 protected:
  PatchsServices() {
    FServices.Ajouter<IServiceGroupe>(FFaux);
    FServices.Ajouter<IServiceGestionFrequences>(FFaux);
    auto& groupes = TableDeBase<TXiGroupe>(*FBase);
    for (const uint32_t ident : {51u, 52u}) {
      TypeGroupe groupe = groupes.NouvelArticle();
      groupe.Ident = ident;
      groupe.NomCALVANE = "G" + std::to_string(ident);
      groupe.NomZAV = groupe.NomCALVANE;
      groupes.TCustomXi::Creer(&groupe);
    }
    for (uint32_t groupe : groupes.ListeNumeros())
      FGenres.push_back("GenreNotation " + std::to_string(groupe));
    EXPECT_GE(FGenres.size(), 2u);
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
  TRef<TServicesPatchsEssai> FFaux = Creer<TServicesPatchsEssai>();
  // One call per group of the base, in row order.
  AppelsPatchsServices FGenres;
};

struct TCasPatchsServices {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Groupes;
  bool Frequences;
};

class PatchsServicesSelonLaBase : public PatchsServices,
                                  public testing::WithParamInterface<TCasPatchsServices> {};

TEST_P(PatchsServicesSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServices& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, true));
  AppelsPatchsServices attendus;
  if (cas.Groupes) attendus = FGenres;
  if (cas.Frequences) attendus.push_back("Frequences 1 0 0");
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesSelonLaBase,
    testing::Values(
        // Groups: the second product before 22 (the one-part 22 is below 22.0.0.0).
        TCasPatchsServices{"Zav21_9_9_9", PQS_ZAV, {21, 9, 9, 9}, true, false},
        TCasPatchsServices{"Zav22_0_0_0", PQS_ZAV, {22, 0, 0, 0}, false, false},
        TCasPatchsServices{"Morvex21_0_0_0", PQS_MORVEX, {21, 0, 0, 0}, false, false},
        // Frequencies: this product before 22.0.0.0, even on a converted base.
        TCasPatchsServices{"Calvane21_0_0_13", PQS_CALVANE, {21, 0, 0, 13}, false, true},
        TCasPatchsServices{"Calvane22_0_0_0", PQS_CALVANE, {22, 0, 0, 0}, false, false},
        // A timetabling-product base of 23.0 is patched as this product's,
        // but is past both patches.
        TCasPatchsServices{"Morvex23_0_0_4", PQS_MORVEX, {23, 0, 0, 4}, false, false},
        TCasPatchsServices{"Produit16", 16, {20, 0, 0, 0}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServices>& AInfo) { return AInfo.param.Nom; });

// A refused group is left as it is, silently; the next one is still done.
TEST_F(PatchsServices, ARefusedGroupStopsNothingAndIsNotReported) {
  FFaux->Refuses = {TableDeBase<TXiGroupe>(*FBase).ListeNumeros().GetValChecked(0)};
  EXPECT_FALSE(Appliquer(PQS_ZAV, {21, 0, 0, 0}, false));
  EXPECT_EQ(FFaux->Appels, FGenres);
}

// Without the services there is nothing to run, and nothing fails.
TEST(PatchsServicesAbsents, ABaseWithoutServicesIsLeftAsItIs) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  const TRef<TListePatcheursRuzBaseMorvex> liste =
      Creer<TListePatcheursRuzBaseMorvex>(*base, PQS_ZAV, TypeVersion{21, 0, 0, 0});
  TRef<IErreur> rapport;
  EXPECT_NO_THROW(liste->AppliquerPatchs(true, rapport));
  EXPECT_FALSE(rapport);
}

}  // namespace
}  // namespace calvane
