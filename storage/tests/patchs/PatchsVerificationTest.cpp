/*
 * Runs TListePatcheursRuzBaseMorvex against a fake verifier set and checks which verifications it
 * calls, in what order, and how their reports are nested. The fixture puts a TVerificateursEssai
 * in the extension dictionary as IVerificateursDonnees; the list reaches it there, and the fake
 * keeps the names of the checks called in Trace. Product, version, conversion flag and debug
 * option decide the expected names. The base is shared by a suite while the fake is new for each
 * test, so registration and the debug option must be in place before Appliquer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/OptionsLibrairies.h"
#include "schooldata/base/BaseXiMrv.h"
#include "storage/cadre/VerificateursDonnees.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/VerificateursEssai.h"

namespace calvane {
namespace {

using Noms = std::vector<std::string>;

using essai::TVerificateursEssai;

class PatchsVerification : public testing::Test {
 protected:
  // The released pointer makes the suite its owner, to be freed in TearDownTestSuite. Both static
  // methods run once for PatchsVerification and again for the derived ChecksSelonLaBase, so FBase
  // is filled, deleted and filled anew.
  static void SetUpTestSuite() { FBase = CreerBaseXi<TBaseXiMrv>().release(); }
  static void TearDownTestSuite() {
    delete FBase;
    FBase = nullptr;
  }
  void SetUp() override { TSingletonDictionnaireExtensions::Ajouter<IVerificateursDonnees>(FFaux); }
  // The dictionary and OptionsLibrairies outlive a test, so both are reset here; otherwise a case
  // with Debug true would add debug checks to the next. The extension may already be gone, as at
  // the end of the last test, so this removal has to accept a missing IID.
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateursDonnees::IID);
    OptionsLibrairies().debug = false;
  }

  // The report starts null and stays null unless something is reported. The conversion flag goes
  // to AppliquerPatchs, whereas product and version are fixed when the list is built.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  static TBaseXiMrv* FBase;
  TRef<TVerificateursEssai> FFaux = Creer<TVerificateursEssai>();
};

TBaseXiMrv* PatchsVerification::FBase = nullptr;

// Attendus is the exact trace: a missing name, an extra one or a change of order fails the case.
// Nom ends the test name, so it has to be unique and made of letters, digits and underscores.
struct TCasPatchsVerification {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Debug;
  Noms Attendus;
};

class ChecksSelonLaBase : public PatchsVerification,
                          public testing::WithParamInterface<TCasPatchsVerification> {};

TEST_P(ChecksSelonLaBase, RunInRegistrationOrder) {
  const TCasPatchsVerification& cas = GetParam();
  OptionsLibrairies().debug = cas.Debug;
  Appliquer(cas.Produit, cas.Version, cas.Conversion);
  EXPECT_EQ(FFaux->Trace, cas.Attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ChecksSelonLaBase,
    testing::Values(
        // A first-product base of 22.0 is patched as the second product's.
        TCasPatchsVerification{
            "Morvex22_0_1_8CommeZav",
            PQS_MORVEX,
            {22, 0, 1, 8},
            false,
            false,
            {"VerifierSemaineDeRelationCoursEtiquette", "VerifierSiAnnulationsInvalides",
             "VerifierComposantesGroupeDeRelation", "VerifierRelationPeriodeNotationClasse",
             "VerifierDoublonsCorrespondanceProfesseurs", "VerifierDoublonsCorrespondanceMatieres",
             "CorrigerServicePrevisionnelDureeNegative", "VerifierSaisiesSansProfPrimaire",
             "VerifierDossierProgressionRacineOrdreNonAssigne",
             "VerifierValeurDeCoefficientGeneral"}},
        // Before 22 (one part) holds 21.9.9.9 only.
        TCasPatchsVerification{
            "Zav21_9_9_9",
            PQS_ZAV,
            {21, 9, 9, 9},
            false,
            false,
            {"VerifierAnnulationsSousFerie", "VerifierPlacesEtDoublonIndisponibiliteConseil",
             "VerifierSemaineDeRelationCoursEtiquette", "VerifierSiAnnulationsInvalides",
             "VerifierComposantesGroupeDeRelation", "VerifierRelationPeriodeNotationClasse",
             "VerifierDoublonsCorrespondanceProfesseurs", "VerifierDoublonsCorrespondanceMatieres",
             "CorrigerServicePrevisionnelDureeNegative", "VerifierSaisiesSansProfPrimaire",
             "VerifierDossierProgressionRacineOrdreNonAssigne",
             "VerifierValeurDeCoefficientGeneral"}},
        // Bounded checks of the range, and the conversion-marked ones in it.
        TCasPatchsVerification{
            "Morvex24_0_1_1",
            PQS_MORVEX,
            {24, 0, 1, 1},
            false,
            false,
            {"VerifierChoixSemaineNonVide", "VerifierDoublonsCorrespondanceProfesseurs",
             "VerifierDoublonsCorrespondanceMatieres", "CorrigerServicePrevisionnelDureeNegative",
             "VerifierLesReferencementsDesAuthentifiants", "VerifierGroupeCreeDansZAV",
             "VerifierAuthentifiantsDesResponsables", "VerifierDomainesCoursHorsPotentiel",
             "VerifierDomaineRelationHorsPotentiel", "VerifierSaisiesSansProfPrimaire",
             "VerifierDossierProgressionRacineOrdreNonAssigne",
             "VerifierValeurDeCoefficientGeneral",
             "VerifierGenreFichierExterneAssocieAuDocumentJoint"}},
        // A recent base, not converted: only the unbounded checks without options.
        TCasPatchsVerification{"Calvane24_0_5_20",
                               PQS_CALVANE,
                               {24, 0, 5, 20},
                               false,
                               false,
                               {"VerifierLesReferencementsDesAuthentifiants",
                                "VerifierAuthentifiantsDesResponsables"}},
        TCasPatchsVerification{
            "Calvane24_0_5_20Debug",
            PQS_CALVANE,
            {24, 0, 5, 20},
            false,
            true,
            {"VerifierLesReferencementsDesAuthentifiants", "VerifierProfesseurDeService",
             "VerifierAuthentifiantsDesResponsables"}},
        TCasPatchsVerification{"Zav24_0_5_20", PQS_ZAV, {24, 0, 5, 20}, true, true, {}},
        TCasPatchsVerification{"Produit16", 16, {20, 0, 0, 0}, true, true, {}}),
    [](const testing::TestParamInfo<TCasPatchsVerification>& AInfo) { return AInfo.param.Nom; });

// A converted recent base gets every conversion-marked check; the debug ones
// only with the debug option.
TEST_F(PatchsVerification, AConvertedBaseGetsTheConversionMarkedChecks) {
  Appliquer(PQS_CALVANE, {24, 0, 5, 20}, true);
  const Noms sansDebug = FFaux->Trace;
  EXPECT_EQ(sansDebug.size(), 24u);
  EXPECT_EQ(sansDebug.front(), "VerifierPeriodeNotationActive");
  EXPECT_EQ(sansDebug.back(), "VerifierSuperpositionCours");
  // Trace grows from call to call: without this the second count would be 24 + 26 = 50.
  FFaux->Trace.clear();
  OptionsLibrairies().debug = true;
  Appliquer(PQS_CALVANE, {24, 0, 5, 20}, true);
  // The debug option adds two checks to a converted base, against one (from 2 to 3) when the same
  // base is not converted.
  EXPECT_EQ(FFaux->Trace.size(), 26u);
}

// What the checks chained goes under one node named after the list, under one
// node of 36 hyphens, whichever check reported first.
TEST_F(PatchsVerification, ReportsOfChecksGoUnderTheListsNode) {
  // The fake reports for the checks named here. With debug off and no conversion this base gets
  // exactly these two, so both names are reached.
  FFaux->Signales = {"VerifierLesReferencementsDesAuthentifiants",
                     "VerifierAuthentifiantsDesResponsables"};
  const TRef<IErreur> rapport = Appliquer(PQS_CALVANE, {24, 0, 5, 20}, false);
  // Asserted, as the next lines go through the pointer; the size is asserted before front() for
  // the same reason.
  ASSERT_TRUE(rapport);
  EXPECT_EQ(rapport->GetMessage(), std::string(36, '-'));
  ASSERT_EQ(rapport->GetResultats().size(), 1u);
  const TRef<IResultat> liste = rapport->GetResultats().front();
  EXPECT_EQ(liste->GetMessage(), "TListePatcheursRuzBaseMorvex");
  Noms messages;
  for (const TRef<IResultat>& un : liste->GetResultats()) messages.push_back(un->GetMessage());
  EXPECT_EQ(messages, (Noms{"VerifierLesReferencementsDesAuthentifiants corrigé",
                            "VerifierAuthentifiantsDesResponsables corrigé"}));
}

// There are two ways to a null report: the checks run but Signales names none of them, or no
// verifier is registered, even for an old base that is converted.
TEST_F(PatchsVerification, ChecksThatFindNothingOrNoVerifiersReportNothing) {
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 5, 20}, true));
  TSingletonDictionnaireExtensions::SupprimerExtension(IVerificateursDonnees::IID);
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {20, 0, 0, 0}, true));
}

}  // namespace
}  // namespace calvane
