// The repair patch that deletes every teaching service of the timetabling
// products' early 24 bases: which bases get it and what it deletes.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/notation/ServiceService.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The teaching-service service, each deletion noted as "<rows> : <group
// allowed> <option>"; it refuses when Refuser.
class TServiceServicePatchsEssai : public TObjetInterfacable, public TServiceServiceNonApplicable {
  CALVANE_CLASSE(TServiceServicePatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceService)

 public:
  // Only deletions are noted here; a call to another method of the service adds nothing to this
  // list.
  std::vector<std::string> Appels;
  bool Refuser = false;

  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AServices,
                                   bool AAutoriserSuppressionGroupe,
                                   TypeOptionOperationTableau AOption) override {
    std::string appel;
    // Each row number is followed by a space, then come the colon, the flag as 0 or 1 and the
    // option as its number. Rows 5 and 9 without groups start "5 9 : 0 ".
    for (const uint32_t numero : AServices) appel += std::to_string(numero) + " ";
    Appels.push_back(appel + ": " + std::to_string(AAutoriserSuppressionGroupe) + " " +
                     std::to_string(AOption));
    // Thrown after the call is noted, so a test can see both that the deletion was tried and that
    // it was refused.
    if (Refuser) throw std::runtime_error("refus");
    return nullptr;
  }
};

// Three teaching services of different teachers, the second one deleted.
class PatchsServicesNotation : public testing::Test {
 protected:
  // Creates the services directly in the table, then builds the one call the patch should make
  // from the numbers of the rows left.
  PatchsServicesNotation() {
    FServices.Ajouter<IServiceService>(FFaux);
    auto& services = TableDeBase<TXiService>(*FBase);
    std::vector<uint32_t> numeros;
    for (uint32_t ident = 801; ident <= 803; ++ident) {
      TypeService service = services.NouvelArticle();
      service.Ident = ident;
      // The teacher number copies the key, so that the three services differ by more than their
      // Ident.
      service.NumeroProfesseur = ident;
      // The row numbers are kept as returned, because the service is called with row numbers and
      // not with the keys 801 to 803.
      numeros.push_back(services.TCustomXi::Creer(&service));
      EXPECT_NE(numeros.back(), 0u);
    }
    // Leaves a gap in the table: the patch must pass the first and third rows and skip the deleted
    // one. The fake is not involved, so Appels is still empty when the patch runs.
    EXPECT_TRUE(services.TCustomXi::Supprimer(numeros[1]));
    // Must follow the fake's format character by character. The option goes through to_string on
    // both sides, so its numeric value does not matter here.
    FAppel = std::to_string(numeros[0]) + " " + std::to_string(numeros[2]) + " : 0 " +
             std::to_string(OOT_ContinuerSiErreur);
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    // An exception that escaped from this call would fail the test, so the refusal test also
    // checks that the patch list absorbs it.
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  // Built on *FBase, so it must stay declared after it.
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceServicePatchsEssai> FFaux = Creer<TServiceServicePatchsEssai>();
  // The one call expected: the live services, no group, go on after a
  // refusal.
  std::string FAppel;
};

// Supprimes tells whether the single deletion call is expected; Nom serves as the test name and
// must be unique among the cases.
struct TCasPatchsServicesNotation {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Supprimes;
};

class PatchsServicesNotationSelonLaBase
    : public PatchsServicesNotation,
      public testing::WithParamInterface<TCasPatchsServicesNotation> {};

TEST_P(PatchsServicesNotationSelonLaBase, RunOnEarly24BasesOfTheFirstTwoProducts) {
  const TCasPatchsServicesNotation& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  // The whole log is compared: exactly one call where the patch applies, and none elsewhere.
  EXPECT_EQ(FFaux->Appels,
            cas.Supprimes ? std::vector<std::string>{FAppel} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesNotationSelonLaBase,
    testing::Values(
        TCasPatchsServicesNotation{"Morvex24_0_1_3", PQS_MORVEX, {24, 0, 1, 3}, false, true},
        TCasPatchsServicesNotation{"Zav24_0_0_0", PQS_ZAV, {24, 0, 0, 0}, false, true},
        // The one-part version 24 is below 24.0.0.0: still in the range.
        TCasPatchsServicesNotation{"Zav24", PQS_ZAV, {24}, false, true},
        TCasPatchsServicesNotation{"Morvex24_0_1_4", PQS_MORVEX, {24, 0, 1, 4}, false, false},
        TCasPatchsServicesNotation{
            "Morvex24_0_1_4Converti", PQS_MORVEX, {24, 0, 1, 4}, true, false},
        TCasPatchsServicesNotation{"Morvex23_9_9_9", PQS_MORVEX, {23, 9, 9, 9}, false, false},
        TCasPatchsServicesNotation{"Calvane24_0_1_0", PQS_CALVANE, {24, 0, 1, 0}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesNotation>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused deletion ends nothing and is not reported.
TEST_F(PatchsServicesNotation, ARefusalIsNotReported) {
  FFaux->Refuser = true;
  // A version inside the range, so the patch does run and meets the refusal.
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {24, 0, 1, 3}, false));
  // Still one entry: the refused call is noted once and is not tried again.
  EXPECT_EQ(FFaux->Appels, std::vector<std::string>{FAppel});
}

}  // namespace
}  // namespace calvane
