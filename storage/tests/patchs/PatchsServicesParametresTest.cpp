// The repair patches through the room, teacher-profile, configuration and
// grid services: which bases get them and which rows they change.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/parametres/ParametresConfiguration.h"
#include "schooldata/parametres/ServiceParametresConfiguration.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tests/parametres/ServiceParametresConfigurationEssai.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/absences/ServiceParametresGrille.h"
#include "storage/tables/profils/ServiceAutorisationProfesseur.h"
#include "storage/tables/salles/ServiceSalle.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using AppelsPatchsParametres = std::vector<std::string>;

// The four services, each call noted; the rooms of SallesRefusees are
// refused.
class TServicesPatchsParametresEssai : public TObjetInterfacable,
                                       public TServiceSalleNonApplicable,
                                       public TServiceAutorisationProfesseurNonApplicable,
                                       public TServiceParametresConfigurationSansEffet,
                                       public TServiceParametresGrilleNonApplicable {
  CALVANE_CLASSE(TServicesPatchsParametresEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceSalle, IServiceAutorisationProfesseur,
                     IServiceParametresConfiguration, IServiceParametresGrille)

 public:
  // One log for the four services, so the tests also check the order of calls between services,
  // not just within one.
  AppelsPatchsParametres Appels;
  std::set<uint32_t> SallesRefusees;

  void ModifierNombreDOccurences(uint32_t ASalle, int32_t ANombre) override {
    Appels.push_back("Salle " + std::to_string(ASalle) + " " + std::to_string(ANombre));
    // The refusal comes after the note, so a refused room is still listed in Appels.
    if (SallesRefusees.contains(ASalle)) throw std::runtime_error("refus");
  }
  void ModifierSurModele(uint32_t AProfil, TypeAutorisationProfesseur& AArticle) override {
    // Notes the class limit first, then the Internet one: "Profil 12 5000 300" means 5000 in class
    // and 300 on the Internet.
    Appels.push_back("Profil " + std::to_string(AProfil) + " " +
                     std::to_string(AArticle.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint) +
                     " " + std::to_string(AArticle.AutInternet.AutCahierDeTexte.TailleMaxDocJoint));
  }
  void ModifierDomaineVerrouillageSemaines(const TypeDomaine&) override {
    // Noted without its value, as are the other setters the patches should not call. No expected
    // list holds these words, so a single such call fails the test.
    Appels.push_back("Verrou");
  }
  void ModifierTailleMaxDocJointEtablissement(int32_t ATaille) override {
    Appels.push_back("TailleDocJoint " + std::to_string(ATaille));
  }
  void ModifierMiseAJourBrevet(bool) override { Appels.push_back("Brevet"); }
  void ModifierPlacesParSequence(uint32_t) override { Appels.push_back("PlacesParSequence"); }
  void ModifierSequencesParJour(uint32_t) override { Appels.push_back("SequencesParJour"); }
  void ModifierDureeSequence(double AValeur) override {
    // Counted in units of 1440 and printed as whole minutes, so the expected text reads "60 min"
    // and does not depend on how the double would print.
    Appels.push_back("DureeSequence " + std::to_string(TypeDuree(AValeur).EnNombreDUnites(1440)) +
                     " min");
  }
  void ModifierGrilleImposeeparZAV(bool) override { Appels.push_back("GrilleImposee"); }
  void ModifierPlaceDemiJourneeAbsence(uint32_t) override { Appels.push_back("PlaceDemiJournee"); }
};

// Three rooms, of 1, 100 and 3 occurrences; three teacher profiles, without
// any attachment limit, without one in class only, and with both; a school
// limit of 3000; a grid whose sequences last nothing.
class PatchsServicesParametres : public testing::Test {
 protected:
  // Registers one fake under four interfaces, then fills the base with rows that need the repairs
  // and rows that do not. All of it is written directly to the base, so the log is empty when a
  // test starts.
  PatchsServicesParametres() {
    FServices.Ajouter<IServiceSalle>(FFaux);
    FServices.Ajouter<IServiceAutorisationProfesseur>(FFaux);
    FServices.Ajouter<IServiceParametresConfiguration>(FFaux);
    FServices.Ajouter<IServiceParametresGrille>(FFaux);

    auto& salles = TableDeBase<TXiSalle>(*FBase);
    // The expected calls cover only the rooms made below; a room already in the base could add
    // calls of its own.
    EXPECT_TRUE(salles.ListeNumeros().Count() == 0);
    // Runs on from the rooms to the profiles: rooms take 91 to 93 and profiles 94 to 96.
    uint32_t ident = 91;
    // The middle room already has the 100 occurrences the patch sets, so it must not be touched.
    for (const int32_t occurences : {1, 100, 3}) {
      TypeSalle salle = salles.NouvelArticle();
      salle.Ident = ident++;
      salle.Nom = "S" + std::to_string(occurences);
      salle.NombreDOccurences = occurences;
      FSalles.push_back(salles.TCustomXi::Creer(&salle));
      EXPECT_NE(FSalles.back(), 0u);
    }

    auto& profils = TableDeBase<TXiAutorisationProfesseur>(*FBase);
    // Same condition as for the rooms: a profile already present could add calls that no list
    // expects.
    EXPECT_TRUE(profils.ListeNumeros().Count() == 0);
    // Pairs of class limit and Internet limit. A zero stands for no limit and is the only value
    // the patch replaces: {0, 0} becomes 5000 and 5000, {0, 300} becomes 5000 and 300, and {200,
    // 300} gives no call.
    const std::pair<int32_t, int32_t> limites[] = {{0, 0}, {0, 300}, {200, 300}};
    for (const auto& [classe, internet] : limites) {
      TypeAutorisationProfesseur profil = profils.NouvelArticle();
      profil.Ident = ident++;
      // The counter has already moved on, so the profile with Ident 94 is named "P95"; the names
      // remain distinct.
      profil.Libelle = "P" + std::to_string(ident);
      profil.AutModeEnseignant.AutCahierDeTexte.TailleMaxDocJoint = classe;
      profil.AutInternet.AutCahierDeTexte.TailleMaxDocJoint = internet;
      FProfils.push_back(profils.TCustomXi::Creer(&profil));
      EXPECT_NE(FProfils.back(), 0u);
    }

    // Above the 2048 that the patch is expected to set, so the change shows in the log.
    ParametresDeBase<TParametresConfiguration>(*FBase).SetTailleMaxDocJointEtablissement(3000);
    // An empty duration is what makes the patch set the sequences to 60 minutes.
    ParametresDeBase<TParametresGrille>(*FBase).SetDureeSequence(TypeDuree{});
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Expected calls for rooms 0 and 2 only. The tests also use this list when a room is refused,
  // since the fake notes the call first.
  AppelsPatchsParametres AppelsSalles() const {
    return {"Salle " + std::to_string(FSalles[0]) + " 100",
            "Salle " + std::to_string(FSalles[2]) + " 100"};
  }
  // Profile 2, which has both limits, is left out. The Internet limit of 300 in profile 1 must
  // come through unchanged.
  AppelsPatchsParametres AppelsProfils() const {
    return {"Profil " + std::to_string(FProfils[0]) + " 5000 5000",
            "Profil " + std::to_string(FProfils[1]) + " 5000 300"};
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServicesPatchsParametresEssai> FFaux = Creer<TServicesPatchsParametresEssai>();
  // Row numbers in creation order; the expected lists and the refusal test pick rows by their
  // position here.
  std::vector<uint32_t> FSalles;
  std::vector<uint32_t> FProfils;
};

// The last four flags each switch on one group of expected calls, so a case can state any mix of
// the four repairs.
struct TCasPatchsServicesParametres {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Salles;
  bool Profils;
  bool TailleEtablissement;
  bool DureeSequence;
};

class PatchsServicesParametresSelonLaBase
    : public PatchsServicesParametres,
      public testing::WithParamInterface<TCasPatchsServicesParametres> {};

TEST_P(PatchsServicesParametresSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesParametres& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  AppelsPatchsParametres attendus;
  // Rooms, profiles, school limit, then sequence length: the expected list is built in the order
  // the patches must run, and reordering these lines would break the comparison.
  if (cas.Salles) attendus = AppelsSalles();
  if (cas.Profils) {
    const AppelsPatchsParametres profils = AppelsProfils();
    attendus.insert(attendus.end(), profils.begin(), profils.end());
  }
  if (cas.TailleEtablissement) attendus.push_back("TailleDocJoint 2048");
  if (cas.DureeSequence) attendus.push_back("DureeSequence 60 min");
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesParametresSelonLaBase,
    testing::Values(
        // Rooms: the third product before 23.0.0.0, and any converted base
        // of it; profiles: the first and third products before 24.0.5.0, and
        // any converted base of them; the school's limit: the same bases
        // before 24.0.5.0 only; the sequence length: converted bases of the
        // first and third products.
        TCasPatchsServicesParametres{
            "Calvane22_9_9_9", PQS_CALVANE, {22, 9, 9, 9}, false, true, true, true, false},
        TCasPatchsServicesParametres{
            "Calvane23_0_0_0", PQS_CALVANE, {23, 0, 0, 0}, false, false, true, true, false},
        TCasPatchsServicesParametres{
            "Calvane24_0_5_0", PQS_CALVANE, {24, 0, 5, 0}, false, false, false, false, false},
        TCasPatchsServicesParametres{
            "Calvane24_0_5_0Converti", PQS_CALVANE, {24, 0, 5, 0}, true, true, true, false, true},
        TCasPatchsServicesParametres{
            "Morvex24_0_4_9", PQS_MORVEX, {24, 0, 4, 9}, false, false, true, true, false},
        TCasPatchsServicesParametres{
            "Morvex24_0_6_0Converti", PQS_MORVEX, {24, 0, 6, 0}, true, false, true, false, true},
        // A first-product base of 23.0 is patched as the third product's.
        TCasPatchsServicesParametres{
            "Morvex23_0_0_4Converti", PQS_MORVEX, {23, 0, 0, 4}, true, true, true, true, true},
        TCasPatchsServicesParametres{
            "Zav20_0_0_0Converti", PQS_ZAV, {20, 0, 0, 0}, true, false, false, false, false},
        TCasPatchsServicesParametres{
            "Produit16", 16, {20, 0, 0, 0}, true, false, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesParametres>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused room stays, silently; the next room is still changed.
TEST_F(PatchsServicesParametres, ARefusedRoomStopsNothingAndIsNotReported) {
  // The first room is the one refused, so the call for the third room proves that the patch went
  // on.
  FFaux->SallesRefusees = {FSalles[0]};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {22, 9, 9, 9}, false));
  // The list is the same as without a refusal: only the outcome of the first call differs, not the
  // calls made.
  AppelsPatchsParametres attendus = AppelsSalles();
  const AppelsPatchsParametres profils = AppelsProfils();
  attendus.insert(attendus.end(), profils.begin(), profils.end());
  attendus.push_back("TailleDocJoint 2048");
  EXPECT_EQ(FFaux->Appels, attendus);
}

// A school limit already at 2048 and a grid whose sequences last are left as
// they are.
TEST_F(PatchsServicesParametres, ParametersAlreadyRightAreNotChanged) {
  // Replaces the fixture's 3000 and empty duration before the patches run, so that neither value
  // needs a repair.
  ParametresDeBase<TParametresConfiguration>(*FBase).SetTailleMaxDocJointEtablissement(2048);
  ParametresDeBase<TParametresGrille>(*FBase).SetDureeSequence(TypeDuree::Minutes(55));
  EXPECT_FALSE(Appliquer(PQS_MORVEX, {24, 0, 4, 9}, true));
  // The profiles are still repaired, which shows that the patches did run; rooms are not expected
  // on this base.
  EXPECT_EQ(FFaux->Appels, AppelsProfils());
}

}  // namespace
}  // namespace calvane
