// The repair patches through the detention scheduling service: which bases
// get them and which punishments they pick.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/viescolaire/ServiceProgrammationPunition.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The scheduling service, each call noted; the punishments of Refusees are
// refused.
class TServiceProgrammationPunitionEssai : public TObjetInterfacable,
                                           public TServiceProgrammationPunitionNonApplicable {
  CALVANE_CLASSE(TServiceProgrammationPunitionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceProgrammationPunition)

 public:
  std::vector<std::string> Appels;
  std::set<uint32_t> Refusees;

  // The call is noted before the refusal, and a refusal leaves ANumeroCree untouched. On success a
  // fixed number is returned and no row is written, so the base looks the same to the patches that
  // follow.
  void Creer(uint32_t APunition, uint32_t& ANumeroCree) override {
    Appels.push_back("Creer " + std::to_string(APunition));
    if (Refusees.contains(APunition)) throw std::runtime_error("refus");
    ANumeroCree = 1;
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ASeances,
                                   TypeOptionOperationTableau AOption) override {
    // Gives for example "Supprimer 4 6", in the order the patch passed the rows. Any option other
    // than OOT_ContinuerSiErreur adds " ?", which matches no expected text and so fails the
    // comparison.
    std::string appel = "Supprimer";
    for (const uint32_t seance : ASeances) appel += " " + std::to_string(seance);
    Appels.push_back(appel + (AOption == OOT_ContinuerSiErreur ? "" : " ?"));
    return {};
  }
};

// Natures of every kind; punishments of each, with none, one or several
// programmations, some carried out.
class PatchsServicesPunitions : public testing::Test {
 protected:
  // The punishments are created in the order in which the patches are expected to visit them, so
  // each expected call is pushed in step with its Punition call. Moving one without the other
  // breaks the comparison.
  PatchsServicesPunitions() {
    FServices.Ajouter<IServiceProgrammationPunition>(FFaux);
    const uint32_t exclusion = Nature(GP_ExclusionCours, false);
    const uint32_t retenue = Nature(GP_Retenues, true);
    const uint32_t autre = Nature(GP_Autre, true);
    const uint32_t autreLibre = Nature(GP_Autre, false);
    const uint32_t devoir = Nature(GP_Devoir, true);

    // A programmable detention without programmation, one with two.
    FCreations.push_back("Creer " + std::to_string(Punition(retenue, {})));
    // Two programmations and no expected call: a detention may keep several, unlike the GP_Autre
    // punishments below.
    Punition(retenue, {TE_Inconnu, TE_Oui});
    // Homework of a programmable nature gets its empty programmation too.
    FCreations.push_back("Creer " + std::to_string(Punition(devoir, {})));
    // Single-programmation punishments: none, one, three with the second
    // carried out, two carried out, two without any carried out.
    FCreations.push_back("Creer " + std::to_string(Punition(autre, {})));
    Punition(autre, {TE_Oui});
    Punition(autre, {TE_Inconnu, TE_Oui, TE_Non});
    // Punition has just appended three rows to FSeances, so size - 3 and size - 1 are its first
    // and third. The second, the one carried out, is kept.
    FReductions.push_back("Supprimer " + std::to_string(FSeances[FSeances.size() - 3]) + " " +
                          std::to_string(FSeances[FSeances.size() - 1]));
    Punition(autre, {TE_Oui, TE_Oui});
    // With two carried out the first is kept and the last goes.
    FReductions.push_back("Supprimer " + std::to_string(FSeances.back()));
    Punition(autre, {TE_Non, TE_Inconnu});
    // With none carried out the first is kept as well. Together the three cases give the rule:
    // keep the first programmation carried out, or failing that the first one.
    FReductions.push_back("Supprimer " + std::to_string(FSeances.back()));
    // Natures that are not scheduled.
    Punition(autreLibre, {});
    // Two programmations of the same kind as those reduced above, yet none goes, because the
    // nature is not programmable.
    Punition(autreLibre, {TE_Inconnu, TE_Inconnu});
    Punition(exclusion, {});
  }

  // The kind and the programmable flag are set independently, since the patches depend on both:
  // GP_Autre is used once with each flag value.
  uint32_t Nature(TypeGenrePunition AGenre, bool AProgrammable) {
    auto& natures = TableDeBase<TXiNaturePunition>(*FBase);
    TypeNaturePunition nature = natures.NouvelArticle();
    nature.Ident = FIdent++;
    nature.Libelle = "N" + std::to_string(nature.Ident);
    nature.GenrePunition = AGenre;
    nature.Programmable = AProgrammable;
    const uint32_t numero = natures.TCustomXi::Creer(&nature);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // A punishment of the nature with one programmation per state, dated a
  // day apart in that order.
  uint32_t Punition(uint32_t ANature, std::initializer_list<Type3Etats> AEtats) {
    // Returns the punishment's number, which creations are expected to name. The numbers of its
    // programmations go to FSeances instead, since reductions name those.
    auto& punitions = TableDeBase<TXiPunition>(*FBase);
    TypePunition punition = punitions.NouvelArticle();
    punition.Ident = FIdent++;
    punition.NumeroNaturePunition = ANature;
    punition.DateDemande = 45000;
    const uint32_t numero = punitions.TCustomXi::Creer(&punition);
    EXPECT_NE(numero, 0u);
    auto& programmations = TableDeBase<TXiProgrammationPunition>(*FBase);
    TDateTime date = 45001;
    for (const Type3Etats etat : AEtats) {
      TypeProgrammationPunition seance = programmations.NouvelArticle();
      seance.Ident = FIdent++;
      seance.NumeroPunition = numero;
      // The dates rise with the row numbers, so the first programmation is the same by date and by
      // row.
      seance.DateExecution = date++;
      seance.Etat = etat;
      // Appended across all punishments and never cleared, so a caller must read its own rows from
      // the end, right after the call.
      FSeances.push_back(programmations.TCustomXi::Creer(&seance));
      EXPECT_NE(FSeances.back(), 0u);
    }
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // All creations, then all reductions: the creation patch is expected to go through every
  // punishment before the reduction patch starts, so the calls are not interleaved by punishment.
  std::vector<std::string> Tous() const {
    std::vector<std::string> tous = FCreations;
    tous.insert(tous.end(), FReductions.begin(), FReductions.end());
    return tous;
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  // The fixture keeps its own reference to the registered double, to set Refusees before a run and
  // read Appels after it.
  TRef<TServiceProgrammationPunitionEssai> FFaux = Creer<TServiceProgrammationPunitionEssai>();
  uint32_t FIdent = 501;
  std::vector<uint32_t> FSeances;
  // The calls expected of each patch, in row order.
  std::vector<std::string> FCreations;
  std::vector<std::string> FReductions;
};

// A single flag covers both patches, which run or stay out together in each of these cases.
struct TCasPatchsServicesPunitions {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Appliques;
};

class PatchsServicesPunitionsSelonLaBase
    : public PatchsServicesPunitions,
      public testing::WithParamInterface<TCasPatchsServicesPunitions> {};

TEST_P(PatchsServicesPunitionsSelonLaBase, RunOnConvertedBasesOfTheirProducts) {
  const TCasPatchsServicesPunitions& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  // Where the patches do not apply, the service must not have been called at all.
  EXPECT_EQ(FFaux->Appels, cas.Appliques ? Tous() : std::vector<std::string>{});
}

// Conversion is required: the same Calvane version gets the patches when converted and nothing
// otherwise. It is not enough by itself, as the converted Zav base and product 16 get none.
INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesPunitionsSelonLaBase,
    testing::Values(
        TCasPatchsServicesPunitions{
            "Calvane24_0_6_0Converti", PQS_CALVANE, {24, 0, 6, 0}, true, true},
        TCasPatchsServicesPunitions{"Calvane24_0_6_0", PQS_CALVANE, {24, 0, 6, 0}, false, false},
        TCasPatchsServicesPunitions{
            "Morvex24_0_5_0Converti", PQS_MORVEX, {24, 0, 5, 0}, true, true},
        TCasPatchsServicesPunitions{"Zav24_0_5_0Converti", PQS_ZAV, {24, 0, 5, 0}, true, false},
        // A first-product base of 23.0 is patched as the third product's.
        TCasPatchsServicesPunitions{
            "Morvex23_0_0_4Converti", PQS_MORVEX, {23, 0, 0, 4}, true, true},
        TCasPatchsServicesPunitions{"Produit16", 16, {24, 0, 5, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesPunitions>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused creation stops nothing and is not reported.
TEST_F(PatchsServicesPunitions, ARefusedCreationStopsNothingAndIsNotReported) {
  // Guards the call to front() below and checks the fixture: one creation each for the detention,
  // the homework and the GP_Autre punishment without programmation.
  ASSERT_EQ(FCreations.size(), 3u);
  // Skips the six characters of "Creer " to get back the punishment's number, so "Creer 12" gives
  // 12.
  FFaux->Refusees = {static_cast<uint32_t>(std::stoul(FCreations.front().substr(6)))};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 6, 0}, true));
  // The full list is expected, refused call included, because the double notes it before throwing.
  // The later creations and the reductions must follow it unchanged.
  EXPECT_EQ(FFaux->Appels, Tous());
}

}  // namespace
}  // namespace calvane
