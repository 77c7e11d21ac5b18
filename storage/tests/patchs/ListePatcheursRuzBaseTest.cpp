/*
 * Runs invented patches through the selection and reporting of TCustomListePatcheursRuzBaseMorvex.
 * The fixture's Appliquer builds a TListePatcheursEssai from a product, a version and some
 * patches, the list registers them with AjouterPatch, and AppliquerPatchs calls those that suit
 * the base and the conversion flag. A patch that runs appends its rank to a vector owned by the
 * caller, so that trace shows both choice and order, while messages come back in the report. One
 * base serves a whole suite, and the library debug option is global, so it is put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/base/BaseXiMrv.h"
#include "storage/patchs/InstanciateurBaseMorvex.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// The cases fill this by position, so field order matters: {kPatchC, {}, {}, 0, 2, 1} has no
// version bounds and no options, then 2 corrected and 1 not corrected. A new field belongs at the
// end.
struct TPatchEssai {
  TypeProduitsQuelmSorbalint Produits;
  // The lower bound is included: a patch from {24} runs on version {24}. An empty version leaves
  // that side open.
  TypeVersion VersionMin;
  TypeVersion VersionMax;
  TypeOptionsApplicationPatch Options;
  // What the patch counted, and whether it reports a message of its own.
  int32_t Corriges = 0;
  int32_t NonCorriges = 0;
  // Null means no message. The text is not owned; the tests give string literals.
  const char* Message = nullptr;
};

// A family list whose patches are given: each one run appends its rank to
// the trace, counts what it was given and ends with its bilan.
class TListePatcheursEssai : public TCustomListePatcheursRuzBaseMorvex {
  CALVANE_CLASSE(TListePatcheursEssai, TCustomListePatcheursRuzBaseMorvex)

 public:
  // ATrace is kept by reference, so the caller's vector must outlive the list. The patches are
  // moved in and belong to the list.
  TListePatcheursEssai(TBaseXi& ABase, uint8_t AProduit, const TypeVersion& AVersion,
                       std::vector<TPatchEssai> APatchs, std::vector<int32_t>& ATrace)
      : TCustomListePatcheursRuzBaseMorvex(ABase, AProduit, AVersion),
        FPatchs(std::move(APatchs)),
        FTrace(ATrace) {}

 protected:
  // A virtual call made in the base class's constructor would not reach this override, so
  // registration has to come after construction, when FPatchs is filled.
  void EnregistrerPatchs() override {
    for (size_t rang = 0; rang < FPatchs.size(); ++rang) {
      const TPatchEssai& patch = FPatchs[rang];
      // The action keeps the rank by value, because the loop variable is gone by the time it runs.
      // Ranks count registered patches, including those that are then passed over.
      AjouterPatch(patch.Produits, patch.VersionMin, patch.VersionMax, patch.Options,
                   [this, rang] { Executer(static_cast<int32_t>(rang)); });
    }
  }

 private:
  void Executer(int32_t ARang) {
    const TPatchEssai& patch = FPatchs[static_cast<size_t>(ARang)];
    // The rank is noted before the patch does anything else, so the trace holds it even if a later
    // step throws.
    FTrace.push_back(ARang);
    // The counters start at 0 for every patch.
    FNombreCorriges += patch.Corriges;
    FNombreNonCorriges += patch.NonCorriges;
    if (patch.Message) AjouterErreurPatch(Creer<TErreur>(patch.Message));
    // The bilan is asked for even when nothing was counted; the base class then has to leave the
    // line out, which the report tests check.
    AjouterBilanPatch("Patch " + std::to_string(ARang));
  }

  std::vector<TPatchEssai> FPatchs;
  std::vector<int32_t>& FTrace;
};

class ListePatcheurs : public testing::Test {
 protected:
  // The base leaves its smart pointer because a static fixture member must hold it between tests;
  // TearDownTestSuite deletes it. ChoixDesPatchs inherits both functions, so the pair runs once
  // for that suite too. Sharing works because the invented patches change nothing in the base.
  static void SetUpTestSuite() { FBase = CreerBaseXi<TBaseXiMrv>().release(); }
  static void TearDownTestSuite() {
    delete FBase;
    FBase = nullptr;
  }
  // The option outlives the test that sets it. Left at true, it would let the debug-only patch of
  // the case DebugSansLOption run if that case came later.
  void TearDown() override { OptionsLibrairies().debug = false; }

  // The ranks of the patches run, in order.
  std::vector<int32_t> Appliquer(uint8_t AProduit, const TypeVersion& AVersion,
                                 std::vector<TPatchEssai> APatchs, bool AConversion,
                                 TRef<IErreur>* ARapport = nullptr) {
    // Declared before the list that refers to it, so it is destroyed after the list.
    std::vector<int32_t> trace;
    const TRef<TListePatcheursEssai> liste =
        Creer<TListePatcheursEssai>(*FBase, AProduit, AVersion, std::move(APatchs), trace);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    // The report may still be null here, which is how a run with nothing to say ends.
    if (ARapport) *ARapport = rapport;
    return trace;
  }

  static TBaseXiMrv* FBase;
};

TBaseXiMrv* ListePatcheurs::FBase = nullptr;

// Sets of one product each. The PQS_ values are product numbers, as passed to Appliquer, whereas a
// patch holds a set of them.
constexpr TypeProduitsQuelmSorbalint kPatchM = ProduitsPatch({PQS_MORVEX});
constexpr TypeProduitsQuelmSorbalint kPatchZ = ProduitsPatch({PQS_ZAV});
constexpr TypeProduitsQuelmSorbalint kPatchC = ProduitsPatch({PQS_CALVANE});
constexpr TypeOptionsApplicationPatch kPatchS = OptionsPatch({OAP_SurConversionBase});
constexpr TypeOptionsApplicationPatch kPatchD = OptionsPatch({OAP_DebugSeulement});

struct TCasPatch {
  // Used as the last part of the test name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  TPatchEssai Patch;
  bool Execute;
};

class ChoixDesPatchs : public ListePatcheurs, public testing::WithParamInterface<TCasPatch> {};

// With a single patch given, the length of the trace is 1 if it ran and 0 if not.
TEST_P(ChoixDesPatchs, SelonProduitVersionEtOptions) {
  const TCasPatch& cas = GetParam();
  EXPECT_EQ(Appliquer(cas.Produit, cas.Version, {cas.Patch}, cas.Conversion).size(),
            cas.Execute ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChoixDesPatchs,
    testing::Values(
        // Timetabling-product bases of 22.0 and 23.0 are patched as the
        // second and third products'.
        TCasPatch{
            "Morvex22031CommeZav", PQS_MORVEX, {22, 0, 3, 1}, false, {kPatchZ, {}, {}, 0}, true},
        TCasPatch{
            "Morvex22031PasMorvex", PQS_MORVEX, {22, 0, 3, 1}, false, {kPatchM, {}, {}, 0}, false},
        TCasPatch{"Morvex23004CommeCalvane",
                  PQS_MORVEX,
                  {23, 0, 0, 4},
                  false,
                  {kPatchC, {}, {}, 0},
                  true},
        TCasPatch{
            "Morvex22100ResteMorvex", PQS_MORVEX, {22, 1, 0, 0}, false, {kPatchM, {}, {}, 0}, true},
        TCasPatch{
            "Morvex22100PasZav", PQS_MORVEX, {22, 1, 0, 0}, false, {kPatchZ, {}, {}, 0}, false},
        TCasPatch{"Avant22019Sur22018",
                  PQS_ZAV,
                  {22, 0, 1, 8},
                  false,
                  {kPatchZ, {}, {22, 0, 1, 9}, 0},
                  true},
        TCasPatch{"Avant22019Sur22019",
                  PQS_ZAV,
                  {22, 0, 1, 9},
                  false,
                  {kPatchZ, {}, {22, 0, 1, 9}, 0},
                  false},
        TCasPatch{"Avant22019SurConversion",
                  PQS_ZAV,
                  {23, 0, 0, 0},
                  true,
                  {kPatchZ, {}, {22, 0, 1, 9}, kPatchS},
                  true},
        TCasPatch{"Avant22019SansConversion",
                  PQS_ZAV,
                  {23, 0, 0, 0},
                  false,
                  {kPatchZ, {}, {22, 0, 1, 9}, kPatchS},
                  false},
        TCasPatch{"BorneSansSurConversion",
                  PQS_ZAV,
                  {23, 0, 0, 0},
                  true,
                  {kPatchZ, {}, {22, 0, 1, 9}, 0},
                  false},
        // The one-part version 22 is below 22.0.0.0.
        TCasPatch{"Avant22Sur21999", PQS_ZAV, {21, 9, 9, 9}, false, {kPatchZ, {}, {22}, 0}, true},
        TCasPatch{"Avant22Sur22000", PQS_ZAV, {22, 0, 0, 0}, false, {kPatchZ, {}, {22}, 0}, false},
        TCasPatch{"De24Avant24012Sur24",
                  PQS_MORVEX,
                  {24},
                  false,
                  {kPatchM, {24}, {24, 0, 1, 2}, 0},
                  true},
        TCasPatch{"De24Avant24012Sur23",
                  PQS_MORVEX,
                  {23, 9, 0, 0},
                  false,
                  {kPatchM, {24}, {24, 0, 1, 2}, 0},
                  false},
        TCasPatch{"De24Avant24012Sur24012",
                  PQS_MORVEX,
                  {24, 0, 1, 2},
                  false,
                  {kPatchM, {24}, {24, 0, 1, 2}, 0},
                  false},
        TCasPatch{"SansBornes", PQS_CALVANE, {24, 0, 5, 0}, false, {kPatchC, {}, {}, 0}, true},
        TCasPatch{"SansBornesSurConversionNon",
                  PQS_CALVANE,
                  {24, 0, 5, 0},
                  false,
                  {kPatchC, {}, {}, kPatchS},
                  false},
        TCasPatch{"SansBornesSurConversionOui",
                  PQS_CALVANE,
                  {24, 0, 5, 0},
                  true,
                  {kPatchC, {}, {}, kPatchS},
                  true},
        TCasPatch{"DebugSansLOption",
                  PQS_CALVANE,
                  {24, 0, 5, 0},
                  true,
                  {kPatchC, {}, {}, OptionsPatch({OAP_SurConversionBase, OAP_DebugSeulement})},
                  false},
        TCasPatch{"Produit16", 16, {24, 0, 5, 0}, false, {0xFFFF, {}, {}, 0}, false},
        TCasPatch{"Produit15", 15, {24, 0, 5, 0}, false, {0xFFFF, {}, {}, 0}, true}),
    [](const testing::TestParamInfo<TCasPatch>& AInfo) { return AInfo.param.Nom; });

TEST_F(ListePatcheurs, DebugPatchRunsOnlyWithTheLibraryDebugOption) {
  const TPatchEssai patch{kPatchC, {}, {}, kPatchD};
  EXPECT_TRUE(Appliquer(PQS_CALVANE, {24, 0, 5, 0}, {patch}, false).empty());
  // Only the option changes between the two runs. Appliquer builds a new list each time, so the
  // test holds whether the option is read at registration or at the run.
  OptionsLibrairies().debug = true;
  EXPECT_EQ(Appliquer(PQS_CALVANE, {24, 0, 5, 0}, {patch}, false).size(), 1u);
}

TEST_F(ListePatcheurs, PatchesRunInRegistrationOrderAndSilentOnesReportNothing) {
  TRef<IErreur> rapport;
  const std::vector<int32_t> trace = Appliquer(
      PQS_CALVANE, {24, 0, 5, 0},
      {{kPatchC, {}, {}, 0}, {kPatchM, {}, {}, 0}, {kPatchC, {}, {24}, 0}, {kPatchC, {}, {}, 0}},
      false, &rapport);
  EXPECT_EQ(trace, (std::vector<int32_t>{0, 3}));
  EXPECT_FALSE(rapport) << essai::Messages(rapport);
}

// Two reports share one node named after the list, under 36 hyphens; a bilan
// with nothing counted adds no line; the counters start again at 0.
TEST_F(ListePatcheurs, ReportsGoUnderOneNodeOfTheList) {
  TRef<IErreur> rapport;
  // The second patch counts nothing. If the 2 and 1 of the first were carried over, it would add a
  // third line to the node.
  Appliquer(PQS_CALVANE, {24, 0, 5, 0},
            {{kPatchC, {}, {}, 0, 2, 1},
             {kPatchC, {}, {}, 0},
             {kPatchC, {}, {}, 0, 0, 0, "Ligne 7 supprimée"}},
            false, &rapport);
  ASSERT_TRUE(rapport);
  EXPECT_EQ(rapport->GetMessage(), std::string(36, '-'));
  ASSERT_EQ(rapport->GetResultats().size(), 1u);
  const TRef<IResultat> noeud = rapport->GetResultats()[0];
  EXPECT_EQ(noeud->GetMessage(), "TListePatcheursEssai");
  ASSERT_EQ(noeud->GetResultats().size(), 2u);
  // The text has the plural form for a count of 1 as well.
  EXPECT_EQ(noeud->GetResultats()[0]->GetMessage(), "Patch 0 - (2 corrigées, 1 non corrigées)");
  EXPECT_EQ(noeud->GetResultats()[1]->GetMessage(), "Ligne 7 supprimée");
}

// An exception that escapes a patch ends the run there.
TEST_F(ListePatcheurs, AnEscapingExceptionEndsTheRun) {
  std::vector<int32_t> trace;
  class TListeQuiEchoue : public TListePatcheursEssai {
   public:
    using TListePatcheursEssai::TListePatcheursEssai;

   protected:
    void EnregistrerPatchs() override {
      // Registering the same patches before and after the failing one gives rank 0 twice. If the
      // run went on past the exception, the trace would be {0, 0}.
      TListePatcheursEssai::EnregistrerPatchs();
      // This form of AjouterPatch takes no version bounds, so the product alone selects the patch.
      AjouterPatch(kPatchC, 0, [] { throw Exception("panne"); });
      TListePatcheursEssai::EnregistrerPatchs();
    }
  };
  const TRef<TListeQuiEchoue> liste =
      Creer<TListeQuiEchoue>(*FBase, PQS_CALVANE, TypeVersion{24, 0, 5, 0},
                             std::vector<TPatchEssai>{{kPatchC, {}, {}, 0}}, trace);
  TRef<IErreur> rapport;
  EXPECT_THROW(liste->AppliquerPatchs(false, rapport), Exception);
  EXPECT_EQ(trace, (std::vector<int32_t>{0}));
}

TEST_F(ListePatcheurs, OnlyASchoolBaseGetsTheFamilyList) {
  auto autre = CreerBaseXi<essai::TBaseMrvEssai>();
  std::vector<int32_t> trace;
  // The refusal comes from construction itself, before AppliquerPatchs can be called on a base of
  // the wrong type.
  EXPECT_THROW(Creer<TListePatcheursEssai>(*autre, PQS_CALVANE, TypeVersion{24, 0, 5, 0},
                                           std::vector<TPatchEssai>{}, trace),
               EInvalidCast);
}

class TInstanciateurSansPatchs : public TCustomInstanciateurBaseMorvex {
 public:
  bool PatchsApplicables() const override { return false; }
};

TEST_F(ListePatcheurs, AnInstantiatorThatAnswersNoGivesNoList) {
  // The base is declared before the object built on it, so it is destroyed last.
  auto base = CreerBaseXi<TBaseXiMrv>();
  auto ruz =
      CreerPossede<TRuzBaseMrv>(*base, 0, Creer<essai::TListeFormatsVide>(),
                                TypeVersion{24, 0, 5, 0}, std::vector<TInstanciateurTable>{});
  // Both instantiators get the same base, so PatchsApplicables alone explains why one returns a
  // list and the other null.
  EXPECT_TRUE(Creer<TCustomInstanciateurBaseMorvex>()->CreerListePatcheurs(*ruz));
  EXPECT_FALSE(Creer<TInstanciateurSansPatchs>()->CreerListePatcheurs(*ruz));
}

}  // namespace
}  // namespace calvane
