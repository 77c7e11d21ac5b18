// The repair patch that makes sure the predefined empty alternation exists
// without weeks, on bases older than the running program: which bases get it
// and what it asks of the alternation service.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/application/InformationApplication.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/calendrier/ServiceAlternance.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The alternation service, each call noted.
class TServiceAlternancePatchsEssai : public TObjetInterfacable,
                                      public TServiceAlternanceNonApplicable {
  CALVANE_CLASSE(TServiceAlternancePatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceAlternance)

 public:
  // Calls in the order received; creations and changes of weeks share the list, so a test sees
  // both kinds at once.
  std::vector<std::string> Appels;

  void Creer(TypeOrigineCreationAlternance AOrigine, const std::string& ACode, uint32_t ANumerateur,
             TypeChoixFrequencePlace AChoix, const TypeDomaine& ADomaine,
             uint32_t& ANumeroCree) override {
    // The line holds the origin, the code in quotes, the numerator, one digit each for H and QZ1,
    // then the weeks. A choice with H and without QZ1 reads "10". FCreation spells out the same
    // layout and must follow any change made here.
    Appels.push_back("Creer " + std::to_string(AOrigine) + " '" + ACode + "' " +
                     std::to_string(ANumerateur) + " " + std::to_string(AChoix.Contient(H)) +
                     std::to_string(AChoix.Contient(QZ1)) + " " + ADomaine.ToString());
    // No alternation is really created, so the number handed back is 0 and the base keeps what the
    // fixture put in it.
    ANumeroCree = 0;
  }
  void ModifierDomaineAlternance(uint32_t AAlternance, const TypeDomaine& ADomaine) override {
    Appels.push_back("Domaine " + std::to_string(AAlternance) + " " + ADomaine.ToString());
  }
};

// The running program is 24.0.5.17; the base has the week-A alternation
// only.
class PatchsServicesAlternances : public testing::Test {
 protected:
  PatchsServicesAlternances() {
    // The patch takes its upper version bound from this extension, so it must be in the dictionary
    // before a list is applied.
    TSingletonDictionnaireExtensions::Ajouter(
        CreerInformationApplicationServeurHttp(TypeVersion{24, 0, 5, 17}));
    FServices.Ajouter<IServiceAlternance>(FFaux);
    // An alternation of another origin is present, so the creation cases show that the patch looks
    // for OCA_Vide and not merely for an empty table.
    Alternance(OCA_Pre_H, TypeDomaine::Plein());
  }
  ~PatchsServicesAlternances() override {
    // The dictionary is shared by the whole process, and without this the version would still be
    // there for later tests. One test removes the extension itself, so this call also happens when
    // it is already gone.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  }

  // Writes an alternation straight into the table, without going through the fake service, so the
  // preparation leaves nothing in Appels.
  uint32_t Alternance(TypeOrigineCreationAlternance AOrigine, const TypeDomaine& ADomaine) {
    auto& alternances = TableDeBase<TXiAlternance>(*FBase);
    TypeAlternance alternance = alternances.NouvelArticle();
    alternance.Ident = FIdent++;
    alternance.OrigineCreation = AOrigine;
    alternance.Code = "A" + std::to_string(alternance.Ident);
    alternance.DomaineAlternance = ADomaine;
    // Calls the Creer of TCustomXi by its qualified name. The number returned is the one the patch
    // passes to the service.
    const uint32_t numero = alternances.TCustomXi::Creer(&alternance);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Must stay above FServices, which is built on it and so has to be destroyed first.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceAlternancePatchsEssai> FFaux = Creer<TServiceAlternancePatchsEssai>();
  uint32_t FIdent = 1001;
  // The creation of the empty alternation: no code, no numerator, frequency
  // H, no week.
  const std::string FCreation =
      "Creer " + std::to_string(OCA_Vide) + " '' 0 10 " + TypeDomaine::Vide().ToString();
};

struct TCasPatchsServicesAlternances {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  // True when the patch is expected to ask for the empty alternation, which the base of these
  // cases lacks.
  bool Cree;
};

class PatchsServicesAlternancesSelonLaBase
    : public PatchsServicesAlternances,
      public testing::WithParamInterface<TCasPatchsServicesAlternances> {};

TEST_P(PatchsServicesAlternancesSelonLaBase, RunOnTheFirstTwoProductsBeforeTheProgram) {
  const TCasPatchsServicesAlternances& cas = GetParam();
  // The report stays null in both outcomes: a creation is not announced either.
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  EXPECT_EQ(FFaux->Appels,
            cas.Cree ? std::vector<std::string>{FCreation} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesAlternancesSelonLaBase,
    testing::Values(
        TCasPatchsServicesAlternances{"Zav24_0_5_16", PQS_ZAV, {24, 0, 5, 16}, false, true},
        TCasPatchsServicesAlternances{"Morvex20_0_0_0", PQS_MORVEX, {20, 0, 0, 0}, false, true},
        TCasPatchsServicesAlternances{"Morvex24_0_5_17", PQS_MORVEX, {24, 0, 5, 17}, false, false},
        TCasPatchsServicesAlternances{
            "Morvex24_0_5_17Converti", PQS_MORVEX, {24, 0, 5, 17}, true, false},
        TCasPatchsServicesAlternances{"Calvane20_0_0_0", PQS_CALVANE, {20, 0, 0, 0}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesAlternances>& AInfo) {
      return AInfo.param.Nom;
    });

// An empty alternation that holds weeks has them taken away; one without
// weeks is left alone.
TEST_F(PatchsServicesAlternances, AnEmptyAlternationWithWeeksLosesThem) {
  TypeDomaine semaines;
  semaines.AjouterIntervalle(3, 5);
  // Its number is kept because the patch must change this very alternation.
  const uint32_t vide = Alternance(OCA_Vide, semaines);
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 5, 16}, false));
  // The whole list is compared, so this also checks that no second empty alternation is created
  // beside the existing one.
  EXPECT_EQ(FFaux->Appels, std::vector<std::string>{"Domaine " + std::to_string(vide) + " " +
                                                    TypeDomaine::Vide().ToString()});
}

TEST_F(PatchsServicesAlternances, AnEmptyAlternationWithoutWeeksIsLeftAlone) {
  // Here the alternation is already as the patch wants it, so running the patch again on a
  // repaired base asks for nothing.
  Alternance(OCA_Vide, TypeDomaine::Vide());
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 5, 16}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

// Without the running program's version the patch has no range and does not
// run.
TEST_F(PatchsServicesAlternances, WithoutTheProgramsVersionNothingRuns) {
  // The version and product are those of a case that does create the alternation, so the missing
  // extension alone explains the empty list.
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  EXPECT_FALSE(Appliquer(PQS_ZAV, {24, 0, 5, 16}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

}  // namespace
}  // namespace calvane
