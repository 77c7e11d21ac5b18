// The repair patches through the school booklet's correspondence service:
// which bases get them and which classes and correspondences they pick.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// Puts a space before each number, so {3, 7} gives " 3 7" and an empty list gives "". Callers can
// append the result straight to a word; the fake and the expected strings both use it, which keeps
// their formats identical.
std::string NumerosPatchsLivret(const std::vector<uint32_t>& ANumeros) {
  std::string texte;
  for (const uint32_t numero : ANumeros) texte += " " + std::to_string(numero);
  return texte;
}

// The correspondence service, each call noted; the class RefuseeClasse is
// refused.
class TServiceCorrespondanceLivretEssai : public TObjetInterfacable,
                                          public virtual IServiceCorrespondanceLivretScolaire {
  CALVANE_CLASSE(TServiceCorrespondanceLivretEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceCorrespondanceLivretScolaire)

 public:
  // Calls in the order they arrive; the tests compare the whole list, so an extra, absent or
  // reordered call fails them.
  std::vector<std::string> Appels;
  // 0 refuses no class of the fixture, since its rows are checked to have non-zero numbers.
  uint32_t ClasseRefusee = 0;

  // The overrides with empty bodies leave no trace in Appels, so a patch calling one of them would
  // go unnoticed here.
  void Creer(uint32_t, TypeGenreEnseignement, uint32_t, uint32_t, uint32_t&) override {}
  void CreerSupprimer(const std::vector<uint32_t>&, uint32_t, TypeGenreEnseignement,
                      const std::vector<uint32_t>&, const std::vector<uint32_t>&) override {}
  void CreerPourFiliereNumeroEleveNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t, uint32_t, uint32_t, const std::vector<uint32_t>&) override {}
  void Supprimer(uint32_t) override {}
  void ModifierGenreEnseignement(uint32_t, TypeGenreEnseignement) override {}
  void CreerPourFiliereNumeroClasseNumeroPourTableauMetaMatiere(
      uint32_t AFiliere, uint32_t AClasse, const std::vector<uint32_t>& AMetaMatieres) override {
    // Noted before the refusal below, so a refused class still appears in Appels.
    Appels.push_back("Creer " + std::to_string(AFiliere) + " " + std::to_string(AClasse) + " :" +
                     NumerosPatchsLivret(AMetaMatieres));
    if (AClasse == ClasseRefusee) throw std::runtime_error("refus");
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ACorrespondances,
                                   TypeOptionOperationTableau) override {
    // The option is not noted, so the tests say nothing about which one the patch passes.
    Appels.push_back("Supprimer" + NumerosPatchsLivret(ACorrespondances));
    return {};
  }
  TRef<IResultat> ModifierGenreEnseignementTableau(const std::vector<uint32_t>& ACorrespondances,
                                                   TypeGenreEnseignement,
                                                   TypeOptionOperationTableau) override {
    // No expected list holds a "Genre" entry, so a call to this method makes the comparison fail.
    Appels.push_back("Genre" + NumerosPatchsLivret(ACorrespondances));
    return {};
  }
};

// Two tracks, the first teaching meta-subjects 7 and 3 (7 in two kinds), the
// second none; classes of the first track, of the second and of none; a
// subject service with a sub-service and one without, with correspondences
// to each.
class PatchsServicesLivret : public testing::Test {
 protected:
  // Fills the base and, alongside, builds the calls the patches should make. The expected strings
  // use the row numbers returned on creation, so they hold whatever numbers the tables give out.
  PatchsServicesLivret() {
    // Registered in the constructor, so the fake is in place before a test applies the patches.
    FServices.Ajouter<IServiceCorrespondanceLivretScolaire>(FFaux);
    const uint32_t filiere =
        Ligne<TXiFiliere>([](TypeFiliere& AFiliere) { AFiliere.LibelleCourt = "A"; });
    const uint32_t autre =
        Ligne<TXiFiliere>([](TypeFiliere& AFiliere) { AFiliere.LibelleCourt = "B"; });
    // Stored as 7, 3, 7 but expected as " : 3 7": the patch must pass each meta-subject once, in
    // ascending order, whatever the teaching kind.
    const std::pair<uint32_t, TypeGenreEnseignement> enseignements[] = {
        {7, EnsCommun}, {3, EnsCommun}, {7, EnsFacultatif}};
    int32_t rang = 1;
    for (const auto& enseignement : enseignements)
      Ligne<TXiEnseignementLivretScolaire>([&](TypeEnseignementLivretScolaire& AEnseignement) {
        AEnseignement.NumeroFiliere = filiere;
        AEnseignement.NumeroMetaMatiere = enseignement.first;
        AEnseignement.GenreEnseignement = enseignement.second;
        AEnseignement.RangAffichage = rang++;
      });
    // Only the first and fourth classes belong to the first track, so two creations are expected.
    // The class of the second track has no meta-subject to create, and the class with 0 has no
    // track.
    for (const uint32_t filiereClasse : {filiere, autre, 0u, filiere}) {
      const uint32_t classe = Ligne<TXiClasse>([&](TypeClasse& AClasse) {
        // Ligne has already advanced FIdent here, so the name is one ahead of the key: the first
        // class has Ident 606 and name "C607". The names still differ.
        AClasse.Nom = "C" + std::to_string(FIdent);
        AClasse.NumeroFiliere = filiereClasse;
      });
      if (filiereClasse == filiere)
        FCreations.push_back("Creer " + std::to_string(filiere) + " " + std::to_string(classe) +
                             " : 3 7");
    }

    const uint32_t pere = Service(0);
    // A sub-service points to its father by Ident, not by row number, so the father's Ident is
    // read back from its row.
    const uint32_t sousService = Service(TableDeBase<TXiService>(*FBase).Donnees(pere).Ident);
    const uint32_t seul = Service(0);
    std::vector<uint32_t> supprimees;
    uint32_t eleve = 1;
    // The father service gets the first and last correspondences, for pupils 1 and 4. Only these
    // two should be deleted; those of the sub-service and of the lone service stay.
    for (const uint32_t service : {pere, sousService, seul, pere}) {
      const uint32_t correspondance = Ligne<TXiCorrespondanceLivretScolaire>(
          [&](TypeCorrespondanceLivretScolaire& ACorrespondance) {
            ACorrespondance.NumeroMetaMatiere = 7;
            ACorrespondance.NumeroService = service;
            ACorrespondance.NumeroEleve = eleve++;
          });
      if (service == pere) supprimees.push_back(correspondance);
    }
    // One string, because the patch must delete both correspondences in a single call, in the
    // order they were created.
    FSuppression = "Supprimer" + NumerosPatchsLivret(supprimees);
  }

  // A subject service, its own father when APere is 0.
  uint32_t Service(uint32_t APere) {
    return Ligne<TXiService>([&](TypeService& AService) {
      AService.GenreService = GS_Matiere;
      // Services differ by their key.
      AService.NumeroProfesseur = AService.Ident;
      // Relies on Ligne setting Ident before it runs this function; otherwise a service could not
      // name itself as its father.
      AService.IdentServicePere = APere == 0 ? AService.Ident : APere;
    });
  }

  // A new row of table X filled by ARemplir.
  template <class X, class F>
  uint32_t Ligne(F ARemplir) {
    auto& table = TableDeBase<X>(*FBase);
    auto article = table.NouvelArticle();
    // Set before ARemplir runs, since some fillers read the key. The counter is shared by all the
    // tables, so no Ident repeats within a test.
    article.Ident = FIdent++;
    ARemplir(article);
    // The qualified name calls TCustomXi's own Creer, and the row goes straight to the table
    // without passing through the fake service.
    const uint32_t numero = table.TCustomXi::Creer(&article);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    // A failure names the table and the setup goes on.
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    return numero;
  }

  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    // The report starts empty and is returned as it stands afterwards; the tests read an empty
    // reference as "nothing reported".
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Declared before FServices, which is built on *FBase: members are built in declaration order
  // and destroyed in reverse.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceCorrespondanceLivretEssai> FFaux = Creer<TServiceCorrespondanceLivretEssai>();
  uint32_t FIdent = 601;
  // The calls expected of each patch.
  std::vector<std::string> FCreations;
  std::string FSuppression;
};

// One base to patch and the calls expected of it. Nom also becomes the test's name suffix, so it
// must be unique and use only letters, digits and underscores, hence 23_0_0_11 for version
// 23.0.0.11.
struct TCasPatchsServicesLivret {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Creations;
  bool Suppression;
};

class PatchsServicesLivretSelonLaBase
    : public PatchsServicesLivret,
      public testing::WithParamInterface<TCasPatchsServicesLivret> {};

TEST_P(PatchsServicesLivretSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesLivret& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  // Creations come before the deletion, and the comparison below checks that order too.
  if (cas.Creations) attendus = FCreations;
  if (cas.Suppression) attendus.push_back(FSuppression);
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesLivretSelonLaBase,
    testing::Values(
        // The third product only: creations before 23.0.0.12, deletions
        // before 24.0.0.0; a conversion adds nothing.
        TCasPatchsServicesLivret{
            "Calvane23_0_0_11", PQS_CALVANE, {23, 0, 0, 11}, false, true, true},
        TCasPatchsServicesLivret{
            "Calvane23_0_0_12Converti", PQS_CALVANE, {23, 0, 0, 12}, true, false, true},
        TCasPatchsServicesLivret{
            "Calvane24_0_0_0Converti", PQS_CALVANE, {24, 0, 0, 0}, true, false, false},
        // A first-product base of 23.0 is patched as the third product's.
        TCasPatchsServicesLivret{"Morvex23_0_0_4", PQS_MORVEX, {23, 0, 0, 4}, false, true, true},
        TCasPatchsServicesLivret{"Morvex22_9_0_0", PQS_MORVEX, {22, 9, 0, 0}, false, false, false},
        TCasPatchsServicesLivret{"Zav22_0_0_0", PQS_ZAV, {22, 0, 0, 0}, false, false, false},
        TCasPatchsServicesLivret{"Produit16", 16, {20, 0, 0, 0}, false, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesLivret>& AInfo) { return AInfo.param.Nom; });

// A refused class stops nothing and is not reported.
TEST_F(PatchsServicesLivret, ARefusedClassStopsNothingAndIsNotReported) {
  // Stops the test here if the list is not as expected, since front() on an empty vector is
  // undefined.
  ASSERT_EQ(FCreations.size(), 2u);
  // Reads the class number back from the expected text. In "Creer 1 2 : 3 7" the search starts at
  // index 6, past the first space, and finds the one after the track number; stoul skips that
  // space, reads 2 and stops before the colon.
  FFaux->ClasseRefusee =
      static_cast<uint32_t>(std::stoul(FCreations.front().substr(FCreations.front().find(' ', 6))));
  // A version on which both patches run, so the second class and the deletion can be seen to
  // follow the refusal.
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {23, 0, 0, 11}, false));
  std::vector<std::string> attendus = FCreations;
  attendus.push_back(FSuppression);
  EXPECT_EQ(FFaux->Appels, attendus);
}

}  // namespace
}  // namespace calvane
