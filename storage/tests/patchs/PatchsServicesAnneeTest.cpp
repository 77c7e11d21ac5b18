// The repair patch that writes the school year's label again from its first
// date: which bases get it and when it writes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/annee/ServiceParametresAnnee.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The year service, each label written noted.
class TServiceParametresAnneePatchsEssai : public TObjetInterfacable,
                                           public TServiceParametresAnneeNonApplicable {
  CALVANE_CLASSE(TServiceParametresAnneePatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceParametresAnnee)

 public:
  // Only the labels are kept, as the service has no other method overridden here.
  std::vector<std::string> Appels;

  // The label is noted but not stored in the base, so the parameters keep the old one after a run.
  void ModifierAnneeScolaire(const std::string& AAnneeScolaire) override {
    Appels.push_back(AAnneeScolaire);
  }
};

// A year starting on 2 September 2024 whose label still says "2023-2024".
class PatchsServicesAnnee : public testing::Test {
 protected:
  PatchsServicesAnnee() {
    // The fake has to be in place before a list is applied, since the patch writes through the
    // service.
    FServices.Ajouter<IServiceParametresAnnee>(FFaux);
    auto& annee = ParametresDeBase<TParametresAnnee>(*FBase);
    // The date is a day number; 45537 is 2 September 2024, from which the label "2024-2025"
    // follows.
    annee.SetPremiereDate(45537);
    annee.SetAnneeScolaire("2023-2024");
  }

  // Applies the real list of patches and returns its report, null when no patch had anything to
  // say.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Must stay above FServices, which is built from it and is destroyed before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceParametresAnneePatchsEssai> FFaux = Creer<TServiceParametresAnneePatchsEssai>();
};

struct TCasPatchsServicesAnnee {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  // True when the label is expected to be written again.
  bool Reecrit;
};

class PatchsServicesAnneeSelonLaBase : public PatchsServicesAnnee,
                                       public testing::WithParamInterface<TCasPatchsServicesAnnee> {
};

TEST_P(PatchsServicesAnneeSelonLaBase, RunOnTheFirstTwoProductsBefore23) {
  const TCasPatchsServicesAnnee& cas = GetParam();
  // A rewritten label is not reported, so the report is null whether or not the patch runs.
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  EXPECT_EQ(FFaux->Appels,
            cas.Reecrit ? std::vector<std::string>{"2024-2025"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesAnneeSelonLaBase,
    testing::Values(
        TCasPatchsServicesAnnee{"Morvex22_9_0_0", PQS_MORVEX, {22, 9, 0, 0}, false, true},
        TCasPatchsServicesAnnee{"Zav22_9_9_9", PQS_ZAV, {22, 9, 9, 9}, false, true},
        TCasPatchsServicesAnnee{"Zav23_0_0_0Converti", PQS_ZAV, {23, 0, 0, 0}, true, false},
        // A first-product base of 23.0 is patched as the third product's.
        TCasPatchsServicesAnnee{"Morvex23_0_0_0", PQS_MORVEX, {23, 0, 0, 0}, false, false},
        TCasPatchsServicesAnnee{"Calvane21_0_0_0", PQS_CALVANE, {21, 0, 0, 0}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesAnnee>& AInfo) { return AInfo.param.Nom; });

// A label that already matches the first date is not written.
TEST_F(PatchsServicesAnnee, ARightLabelIsNotWritten) {
  // Replaces the constructor's old label. The version is one for which the patch does run, so the
  // empty list comes from the comparison of labels and not from the selection.
  ParametresDeBase<TParametresAnnee>(*FBase).SetAnneeScolaire("2024-2025");
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {22, 9, 0, 0}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

}  // namespace
}  // namespace calvane
