// The repair patches through the pupils' pillar-result and level-pillar link
// services: which bases get them and which rows they change.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/competences/ServiceRelationElevePilierDeCompetence.h"
#include "storage/tables/competences/ServiceRelationPalierPilierDeCompetence.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The two services, each call noted; the pupil results of Refusees are
// refused.
class TServicesPatchsCompetencesEssai
    : public TObjetInterfacable,
      public TServiceRelationElevePilierDeCompetenceNonApplicable,
      public TServiceRelationPalierPilierDeCompetenceNonApplicable {
  CALVANE_CLASSE(TServicesPatchsCompetencesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationElevePilierDeCompetence,
                     IServiceRelationPalierPilierDeCompetence)

 public:
  using TServiceRelationElevePilierDeCompetenceNonApplicable::Creer;
  using TServiceRelationElevePilierDeCompetenceNonApplicable::Supprimer;
  using TServiceRelationPalierPilierDeCompetenceNonApplicable::Creer;
  using TServiceRelationPalierPilierDeCompetenceNonApplicable::Supprimer;
  // Both services write to this one list, so a test checks the order of calls across them as well
  // as within each.
  std::vector<std::string> Appels;
  std::set<uint32_t> Refusees;

  // The call is noted before the refusal is thrown, so a refused deletion still appears in Appels.
  // std::to_string writes the flag as 0 or 1: relation 2 without unlocking gives
  // "SupprimerResultat 2 0". No row is deleted here.
  void Supprimer(uint32_t ARelation, bool ADeverrouiller) override {
    Appels.push_back("SupprimerResultat " + std::to_string(ARelation) + " " +
                     std::to_string(ADeverrouiller));
    if (Refusees.contains(ARelation)) throw std::runtime_error("refus");
  }
  // No test expects this call: if a patch made it, the extra entry would fail the comparison of
  // Appels.
  void ModifierLesCompetencesDEleveNumeroSuiteAChangmentClasse(uint32_t AEleve, uint32_t AClasse,
                                                               uint32_t) override {
    Appels.push_back("ArriveeClasse " + std::to_string(AEleve) + " " + std::to_string(AClasse));
  }
  // Only notes the call; the link's row keeps its old value.
  void ModifierAvecValidationDomaine(uint32_t ARelation, bool AValeur) override {
    Appels.push_back("ValidationDomaine " + std::to_string(ARelation) + " " +
                     std::to_string(AValeur));
  }
};

// The LVE-A2 and MATH pillars and one teaching service. Pupil results on
// LVE-A2 with the service, with none and with one that is gone, and on MATH
// with none. Level-pillar links read-only and imported, without and with the
// domain validated, and links only read-only or only imported.
class PatchsServicesCompetences : public testing::Test {
 protected:
  // The members below are already built when this body runs, so the one fake can be registered
  // under both interfaces before the rows are made. The checks are EXPECT_ because ASSERT_ returns
  // from its function and cannot be used in a constructor.
  PatchsServicesCompetences() {
    FServices.Ajouter<IServiceRelationElevePilierDeCompetence>(FFaux);
    FServices.Ajouter<IServiceRelationPalierPilierDeCompetence>(FFaux);

    auto& piliers = TableDeBase<TXiPilierDeCompetence>(*FBase);
    auto nouveauPilier = [&](const std::string& ACode, int32_t AOrdre) {
      TypePilierDeCompetence pilier = piliers.NouvelArticle();
      pilier.Ident = FIdent++;
      pilier.Code = ACode;
      pilier.Libelle = ACode;
      pilier.Ordre = AOrdre;
      const uint32_t numero = piliers.TCustomXi::Creer(&pilier);
      EXPECT_NE(numero, 0u);
      return numero;
    };
    const uint32_t lvea2 = nouveauPilier("LVE-A2", 1);
    const uint32_t maths = nouveauPilier("MATH", 2);
    // The expected deletions rest on this: the table must give the row just made as its LVE-A2
    // pillar.
    EXPECT_EQ(piliers.PilierLVEA2(), lvea2);

    auto& services = TableDeBase<TXiService>(*FBase);
    TypeService service = services.NouvelArticle();
    service.Ident = FIdent++;
    const uint32_t numeroService = services.TCustomXi::Creer(&service);
    EXPECT_NE(numeroService, 0u);

    auto& resultats = TableDeBase<TXiRelationElevePilierDeCompetence>(*FBase);
    uint32_t eleve = 1;
    // Only the second and third results are to go. The first has a live service. The fourth has no
    // service either but is on MATH, which shows that a missing service alone is not enough. 999
    // stands for a service that is gone, as only one was created.
    for (const auto& [pilier, serviceDuResultat, supprime] :
         {std::tuple{lvea2, numeroService, false}, std::tuple{lvea2, 0u, true},
          std::tuple{lvea2, 999u, true}, std::tuple{maths, 0u, false}}) {
      TypeRelationElevePilierDeCompetence resultat = resultats.NouvelArticle();
      resultat.Ident = FIdent++;
      resultat.NumeroEleve = eleve++;
      resultat.NumeroPilierDeCompetence = pilier;
      resultat.NumeroService = serviceDuResultat;
      const uint32_t numero = resultats.TCustomXi::Creer(&resultat);
      EXPECT_NE(numero, 0u);
      // The text must match what the fake notes, with 0 for a deletion that does not unlock.
      // Entries follow the order of creation, and the tests compare them in that order.
      if (supprime) FSuppressions.push_back("SupprimerResultat " + std::to_string(numero) + " 0");
    }

    auto& liens = TableDeBase<TXiRelationPalierPilierDeCompetence>(*FBase);
    uint32_t palier = 1;
    // Of the four links, only the first is to change: the second is validated already, the third
    // is not imported and the fourth is not read-only.
    for (const auto& [lectureSeule, depuisXML, validation] :
         {std::tuple{true, true, false}, std::tuple{true, true, true},
          std::tuple{true, false, false}, std::tuple{false, true, false}}) {
      TypeRelationPalierPilierDeCompetence lien = liens.NouvelArticle();
      lien.Ident = FIdent++;
      lien.NumeroPalier = palier++;
      lien.NumeroPilierDeCompetence = maths;
      lien.LectureSeule = lectureSeule;
      lien.DepuisXML = depuisXML;
      lien.AvecValidationDomaine = validation;
      const uint32_t numero = liens.TCustomXi::Creer(&lien);
      EXPECT_NE(numero, 0u);
      if (lectureSeule && depuisXML && !validation)
        FValidations.push_back("ValidationDomaine " + std::to_string(numero) + " 1");
    }
  }

  // Builds a new patch list for each call. The returned report stays null unless AppliquerPatchs
  // fills it, and the tests take null as nothing reported.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Must stay declared before FServices, which is built from *FBase and has to be destroyed first.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicesPatchsCompetencesEssai> FFaux = Creer<TServicesPatchsCompetencesEssai>();
  // Shared by all the tables, so no two rows have the same Ident: pillars 901 and 902, service
  // 903, results 904 to 907, links 908 to 911.
  uint32_t FIdent = 901;
  std::vector<std::string> FSuppressions;
  std::vector<std::string> FValidations;
};

// The first four fields describe the base; Resultats and Validations say which group of calls is
// expected on it.
struct TCasPatchsServicesCompetences {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Resultats;
  bool Validations;
};

class PatchsServicesCompetencesSelonLaBase
    : public PatchsServicesCompetences,
      public testing::WithParamInterface<TCasPatchsServicesCompetences> {};

TEST_P(PatchsServicesCompetencesSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesCompetences& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  if (cas.Resultats) attendus = FSuppressions;
  if (cas.Validations) attendus.insert(attendus.end(), FValidations.begin(), FValidations.end());
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesCompetencesSelonLaBase,
    testing::Values(
        // The pupils' results: converted bases of the first and third
        // products; the links: the third product before 23.0.0.9.
        TCasPatchsServicesCompetences{
            "Calvane23_0_0_8", PQS_CALVANE, {23, 0, 0, 8}, false, false, true},
        TCasPatchsServicesCompetences{
            "Calvane23_0_0_8Converti", PQS_CALVANE, {23, 0, 0, 8}, true, true, true},
        TCasPatchsServicesCompetences{
            "Calvane23_0_0_9", PQS_CALVANE, {23, 0, 0, 9}, false, false, false},
        TCasPatchsServicesCompetences{
            "Morvex24_0_0_0Converti", PQS_MORVEX, {24, 0, 0, 0}, true, true, false},
        TCasPatchsServicesCompetences{
            "Morvex23_0_0_8", PQS_MORVEX, {23, 0, 0, 8}, false, false, true},
        TCasPatchsServicesCompetences{
            "Zav22_0_0_0Converti", PQS_ZAV, {22, 0, 0, 0}, true, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesCompetences>& AInfo) {
      // GoogleTest needs unique names made of letters, digits and underscores, hence 23_0_0_8
      // without dots.
      return AInfo.param.Nom;
    });

// A refused deletion keeps its result, silently; the next one still goes.
TEST_F(PatchsServicesCompetences, ARefusedDeletionStopsNothingAndIsNotReported) {
  // Stops here if the list is not as expected, since the next line reads its first entry. Two are
  // needed so that one deletion follows the refused one.
  ASSERT_EQ(FSuppressions.size(), 2u);
  // "SupprimerResultat " is 18 characters long, so the number starts at 18; stoul stops at the
  // space before the final 0.
  FFaux->Refusees = {static_cast<uint32_t>(std::stoul(FSuppressions[0].substr(18)))};
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {24, 0, 0, 0}, true));
  // The refused call counts too, being noted before the throw. This base gets no link change, so
  // the deletions are the whole list.
  EXPECT_EQ(FFaux->Appels, FSuppressions);
}

}  // namespace
}  // namespace calvane
