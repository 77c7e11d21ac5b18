// The repair patches that delete the staff members' links to the placeholder
// class and the grading periods of historical internships: which bases get
// them and which links go.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/stages/TableMrv_RelationStagePeriodeNotation.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/personnels/ServiceRelationPersonnelRessource.h"
#include "storage/tables/stages/ServiceRelationStagePeriodeNotation.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The deletions asked of the two link services, "<service> <row>"; those
// of Refusees are refused.
struct TJournalPersonnelStagesEssai {
  // Both service doubles write into this one list, so it keeps the order of calls across the two
  // services as well as within each.
  std::vector<std::string> Appels;
  std::set<std::string> Refusees;

  void Noter(const std::string& AService, uint32_t ALien) {
    // The call is noted before the refusal is decided, so a refused deletion still shows in
    // Appels. Refusees is matched on the full text, such as "Personnel 2", so refusing a row in
    // one service leaves the same row number in the other accepted.
    Appels.push_back(AService + " " + std::to_string(ALien));
    if (Refusees.contains(Appels.back())) throw std::runtime_error("refus");
  }
};

// Overrides just the single-row deletion and takes the rest of the interface from its
// NonApplicable base.
class TServicePersonnelRessourceEssai : public TObjetInterfacable,
                                        public TServiceRelationPersonnelRessourceNonApplicable {
  CALVANE_CLASSE(TServicePersonnelRessourceEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationPersonnelRessource)

 public:
  explicit TServicePersonnelRessourceEssai(TJournalPersonnelStagesEssai& AJournal)
      : FJournal(AJournal) {}
  void Supprimer(uint32_t ALien) override { FJournal.Noter("Personnel", ALien); }

 private:
  // Held by reference, not copied: the fixture reads the same journal after the patches have run.
  TJournalPersonnelStagesEssai& FJournal;
};

// Derives from the bare interface, so the operations below have to be defined here for the class
// to be instantiable.
class TServiceStagePeriodeNotationEssai : public TObjetInterfacable,
                                          public virtual IServiceRelationStagePeriodeNotation {
  CALVANE_CLASSE(TServiceStagePeriodeNotationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationStagePeriodeNotation)

 public:
  explicit TServiceStagePeriodeNotationEssai(TJournalPersonnelStagesEssai& AJournal)
      : FJournal(AJournal) {}
  void Supprimer(uint32_t ALien) override { FJournal.Noter("Stage", ALien); }
  // The patch only deletes.
  void CreerSurModele(TypeRelationStagePeriodeNotation&, uint32_t&) override { Refuser(); }
  void Creer(uint32_t, uint32_t, uint32_t&) override { Refuser(); }
  void CreerTableau(const std::vector<uint32_t>&, const std::vector<uint32_t>&, bool,
                    TypeOptionOperationTableau) override {
    Refuser();
  }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    Refuser();
  }

 private:
  // The noreturn attribute is what lets SupprimerTableau, which has a result type, end on this
  // call without a return statement.
  [[noreturn]] void Refuser() { throw std::runtime_error("non attendu"); }
  TJournalPersonnelStagesEssai& FJournal;
};

// The placeholder class and a real one; a staff member linked to each, and
// to a group of the placeholder's number. A historical internship, one of
// this year and one of this year that also names a past session, each with
// a grading period, and a period link of an internship that is gone.
class PatchsServicesPersonnelStages : public testing::Test {
 protected:
  PatchsServicesPersonnelStages() {
    // The constructor body runs after every member is initialised, so FServices and FJournal
    // already exist here although FJournal is declared later than FServices.
    FServices.Ajouter<IServiceRelationPersonnelRessource>(
        Creer<TServicePersonnelRessourceEssai>(FJournal));
    FServices.Ajouter<IServiceRelationStagePeriodeNotation>(
        Creer<TServiceStagePeriodeNotationEssai>(FJournal));

    auto& classes = TableDeBase<TXiClasse>(*FBase);
    auto nouvelleClasse = [&](TypeOrigineCreationClasse AOrigine, const std::string& ANom) {
      TypeClasse classe = classes.NouvelArticle();
      classe.Ident = FIdent++;
      classe.OrigineCreation = AOrigine;
      classe.Nom = ANom;
      // The qualified name calls the TCustomXi version directly, bypassing any override in the
      // table class. The row is written without going through the link services, so the journal is
      // still empty when a test starts.
      const uint32_t numero = classes.TCustomXi::Creer(&classe);
      // EXPECT rather than ASSERT: a fatal assertion returns void, which neither a constructor nor
      // this value-returning lambda accepts.
      EXPECT_NE(numero, 0u);
      return numero;
    };
    const uint32_t vide = nouvelleClasse(OCCL_Vide, "");
    const uint32_t reelle = nouvelleClasse(OCCL_Utilisateur, "3A");
    // The patch finds the placeholder through this number, not through the origin or the empty
    // name of the row; the last test sets it back to 0 and no staff link goes.
    classes.NumeroClasseVide = vide;

    auto& personnels = TableDeBase<TXiPersonnel>(*FBase);
    TypePersonnel personnel = personnels.NouvelArticle();
    personnel.Ident = FIdent++;
    personnel.Nom = "DUPONT";
    const uint32_t membre = personnels.TCustomXi::Creer(&personnel);
    EXPECT_NE(membre, 0u);
    auto& liens = TableDeBase<TXiRelationPersonnelRessource>(*FBase);
    // Each tuple is the kind of resource, its number and whether the link must go. The third
    // reuses the placeholder's number under the Groupe kind, so a patch that compared numbers
    // without the kind would delete one link too many.
    for (const auto& [genre, ressource, supprime] :
         {std::tuple{TypeGenreRessource::Classe, reelle, false},
          std::tuple{TypeGenreRessource::Classe, vide, true},
          std::tuple{TypeGenreRessource::Groupe, vide, false}}) {
      TypeRelationPersonnelRessource lien = liens.NouvelArticle();
      lien.Ident = FIdent++;
      lien.NumeroPersonnel = membre;
      lien.GenreRessource = genre;
      lien.NumeroRessource = ressource;
      const uint32_t numero = liens.TCustomXi::Creer(&lien);
      EXPECT_NE(numero, 0u);
      // The expected text is built from the number the table really gave, in the same format as
      // Noter.
      if (supprime) FSuppressionsPersonnel.push_back("Personnel " + std::to_string(numero));
    }

    auto& stages = TableDeBase<TXiStage>(*FBase);
    auto& periodes = TableDeBase<TXiRelationStagePeriodeNotation>(*FBase);
    // Current session, past session, expected deletion. An internship counts as historical when
    // the first is 0 and the second is not: (0, 5) qualifies, while (3, 0) and (3, 5) keep their
    // periods because they have a current session.
    for (const auto& [session, historique, supprime] :
         {std::tuple{0u, 5u, true}, std::tuple{3u, 0u, false}, std::tuple{3u, 5u, false}}) {
      TypeStage stage = stages.NouvelArticle();
      stage.Ident = FIdent++;
      stage.NumeroSessionDeStage = session;
      stage.NumeroSessionStageHistorique = historique;
      const uint32_t numero = stages.TCustomXi::Creer(&stage);
      EXPECT_NE(numero, 0u);
      FStages.push_back(numero);
      if (supprime) FHistorique = numero;
    }
    // No internship row is created under this number. Its period link is left out of the expected
    // deletions, so a patch that treated a missing internship as historical would fail the tests.
    FStages.push_back(999);
    for (const uint32_t stage : FStages) {
      TypeRelationStagePeriodeNotation lien = periodes.NouvelArticle();
      lien.Ident = FIdent++;
      lien.NumeroStage = stage;
      lien.NumeroPeriodeNotation = 1;
      const uint32_t numero = periodes.TCustomXi::Creer(&lien);
      EXPECT_NE(numero, 0u);
      // FHistorique was set in the loop above, which must therefore finish before the period links
      // are created.
      if (stage == FHistorique) FSuppressionsStages.push_back("Stage " + std::to_string(numero));
    }
  }

  // Runs the whole patch list on the fixture's base. The product and version are given when the
  // list is built, the conversion flag when it is applied. The returned reference stays empty when
  // nothing is reported, which is what the tests check with EXPECT_FALSE.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // Must stay declared before FServices, whose initialiser dereferences it; members are also
  // destroyed in reverse order, so the base outlives the services.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TJournalPersonnelStagesEssai FJournal;
  // One counter for the rows of every table, so no two share an Ident: classes take 501 and 502,
  // the staff member 503, the staff links 504 to 506, the internships 507 to 509, the period links
  // 510 to 513.
  uint32_t FIdent = 501;
  std::vector<uint32_t> FStages;
  uint32_t FHistorique = 0;
  std::vector<std::string> FSuppressionsPersonnel;
  std::vector<std::string> FSuppressionsStages;
};

// The two patches have separate flags because their conditions differ, so a base may get both, one
// or neither. Nom becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
struct TCasPatchsServicesPersonnelStages {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Personnel;
  bool Stages;
};

class PatchsServicesPersonnelStagesSelonLaBase
    : public PatchsServicesPersonnelStages,
      public testing::WithParamInterface<TCasPatchsServicesPersonnelStages> {};

TEST_P(PatchsServicesPersonnelStagesSelonLaBase, RunOnTheirProductsAndVersions) {
  const TCasPatchsServicesPersonnelStages& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  // Staff deletions come first, which also fixes the order of the two patches. With both flags
  // false the list stays empty and any noted call fails the test.
  if (cas.Personnel) attendus = FSuppressionsPersonnel;
  if (cas.Stages)
    attendus.insert(attendus.end(), FSuppressionsStages.begin(), FSuppressionsStages.end());
  EXPECT_EQ(FJournal.Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesPersonnelStagesSelonLaBase,
    testing::Values(
        // The staff links: the third product before 23.0.0.5, and any
        // converted base of it; the internships' periods: before 23.0.0.9.
        TCasPatchsServicesPersonnelStages{
            "Calvane23_0_0_4", PQS_CALVANE, {23, 0, 0, 4}, false, true, true},
        TCasPatchsServicesPersonnelStages{
            "Calvane23_0_0_5", PQS_CALVANE, {23, 0, 0, 5}, false, false, true},
        TCasPatchsServicesPersonnelStages{
            "Calvane23_0_0_9", PQS_CALVANE, {23, 0, 0, 9}, false, false, false},
        TCasPatchsServicesPersonnelStages{
            "Calvane24_0_0_0Converti", PQS_CALVANE, {24, 0, 0, 0}, true, true, false},
        TCasPatchsServicesPersonnelStages{
            "Morvex23_0_0_4", PQS_MORVEX, {23, 0, 0, 4}, false, true, true},
        TCasPatchsServicesPersonnelStages{
            "Morvex24_0_0_0Converti", PQS_MORVEX, {24, 0, 0, 0}, true, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesPersonnelStages>& AInfo) {
      return AInfo.param.Nom;
    });

// A refused deletion leaves its link, silently; the next patch still runs.
TEST_F(PatchsServicesPersonnelStages, ARefusedDeletionStopsNothingAndIsNotReported) {
  // Fatal checks, because the lines below index element 0 of both lists.
  ASSERT_EQ(FSuppressionsPersonnel.size(), 1u);
  ASSERT_EQ(FSuppressionsStages.size(), 1u);
  FJournal.Refusees = {FSuppressionsPersonnel[0]};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {23, 0, 0, 4}, false));
  // The refused call is listed too, since the journal notes it before throwing; the period
  // deletion after it shows that the exception did not end the run.
  EXPECT_EQ(FJournal.Appels,
            (std::vector<std::string>{FSuppressionsPersonnel[0], FSuppressionsStages[0]}));
}

// A base that knows no placeholder class deletes no staff link.
TEST_F(PatchsServicesPersonnelStages, WithoutAPlaceholderClassNoStaffLinkGoes) {
  // The class row and the link to it stay in the base; just the number that designates the
  // placeholder is cleared.
  TableDeBase<TXiClasse>(*FBase).NumeroClasseVide = 0;
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {23, 0, 0, 4}, false));
  EXPECT_EQ(FJournal.Appels, FSuppressionsStages);
}

}  // namespace
}  // namespace calvane
