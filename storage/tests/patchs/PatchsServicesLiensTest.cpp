// The repair patches that delete, through the link services, the links whose
// other side is gone: which bases get them and which links go.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/etablissements/ServiceRelationEtablissementLV1.h"
#include "storage/tables/matieres/ServiceRelationMatiereEleve.h"
#include "storage/tables/orientation/ServiceRelationOrientationEtablissement.h"
#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The deletions asked of the four link services, "<service> <row>"; those
// of Refusees are refused.
struct TJournalLiensEssai {
  // Shared by the four link services through a reference, so the order between deletions of
  // different services is kept.
  std::vector<std::string> Appels;
  // Holds complete texts such as "Matiere 2", not bare numbers, because rows of different tables
  // can bear the same number.
  std::set<std::string> Refusees;

  // Notes first and refuses afterwards, looking up the text just added. A refused deletion
  // therefore still counts as asked for.
  void Noter(const std::string& AService, uint32_t ALien) {
    Appels.push_back(AService + " " + std::to_string(ALien));
    if (Refusees.contains(Appels.back())) throw std::runtime_error("refus");
  }
};

class TServiceOrientationEtablissementEssai
    : public TObjetInterfacable,
      public virtual IServiceRelationOrientationEtablissement {
  CALVANE_CLASSE(TServiceOrientationEtablissementEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationOrientationEtablissement)

 public:
  // The journal is kept by reference, not copied, so it must outlive the calls made on the
  // service.
  explicit TServiceOrientationEtablissementEssai(TJournalLiensEssai& AJournal)
      : FJournal(AJournal) {}
  void Supprimer(uint32_t ALien) override { FJournal.Noter("Orientation", ALien); }
  // The patch only deletes.
  void CreerSurModele(TypeRelationOrientationEtablissement&, uint32_t&) override {
    // This class implements the interface directly and so has to define every operation; those the
    // patch does not need throw instead of quietly succeeding.
    throw std::logic_error("non attendu");
  }
  void Creer(uint32_t, uint32_t, uint32_t&) override { throw std::logic_error("non attendu"); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    throw std::logic_error("non attendu");
  }

 private:
  TJournalLiensEssai& FJournal;
};

// The base class supplies the other operations, so only the deletion is defined here. The word
// "Matiere" must match the one given to Lien for the same table, since the expected texts are
// built from it.
class TServiceMatiereEleveEssai : public TObjetInterfacable,
                                  public TServiceRelationMatiereEleveNonApplicable {
  CALVANE_CLASSE(TServiceMatiereEleveEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationMatiereEleve)

 public:
  explicit TServiceMatiereEleveEssai(TJournalLiensEssai& AJournal) : FJournal(AJournal) {}
  void Supprimer(uint32_t ALien) override { FJournal.Noter("Matiere", ALien); }

 private:
  TJournalLiensEssai& FJournal;
};

class TServiceEtablissementLV1Essai : public TObjetInterfacable,
                                      public TServiceRelationEtablissementLV1NonApplicable {
  CALVANE_CLASSE(TServiceEtablissementLV1Essai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationEtablissementLV1)

 public:
  explicit TServiceEtablissementLV1Essai(TJournalLiensEssai& AJournal) : FJournal(AJournal) {}
  void Supprimer(uint32_t ALien) override { FJournal.Noter("LV1", ALien); }

 private:
  TJournalLiensEssai& FJournal;
};

class TServiceSpecialiteOptionEssai : public TObjetInterfacable,
                                      public virtual IServiceRelationSpecialiteOption {
  CALVANE_CLASSE(TServiceSpecialiteOptionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceRelationSpecialiteOption)

 public:
  explicit TServiceSpecialiteOptionEssai(TJournalLiensEssai& AJournal) : FJournal(AJournal) {}
  // Creation has no place in a patch that removes links, so it throws rather than returning an
  // unset row number.
  void Creer(uint32_t, uint32_t, uint32_t&) override { throw std::logic_error("non appelé"); }
  void Supprimer(uint32_t ALien) override { FJournal.Noter("Option", ALien); }

 private:
  TJournalLiensEssai& FJournal;
};

// One establishment, orientation, subject, pupil, language, speciality and
// option; per link table a whole link, then links whose sides are missing
// (0 or a row that does not exist).
class PatchsServicesLiens : public testing::Test {
 protected:
  // Each side table receives a single row from the fixture, and 999 stands for a row that is not
  // there, as opposed to 0, which stands for no row at all.
  static constexpr uint32_t Absent = 999;

  // Registers the services, creates one row per side table, then creates the links in the order
  // orientation, subject, language, option. FSuppressions grows in that same order, so moving one
  // of the loops would change the expected order of the calls.
  PatchsServicesLiens() {
    FServices.Ajouter<IServiceRelationOrientationEtablissement>(
        Creer<TServiceOrientationEtablissementEssai>(FJournal));
    FServices.Ajouter<IServiceRelationMatiereEleve>(Creer<TServiceMatiereEleveEssai>(FJournal));
    FServices.Ajouter<IServiceRelationEtablissementLV1>(
        Creer<TServiceEtablissementLV1Essai>(FJournal));
    FServices.Ajouter<IServiceRelationSpecialiteOption>(
        Creer<TServiceSpecialiteOptionEssai>(FJournal));

    // The numbers returned here are what the whole links point to, so these rows must exist before
    // the loops below.
    const uint32_t etablissement = Ligne<TXiEtablissement>();
    const uint32_t orientation = Ligne<TXiOrientation>();
    const uint32_t matiere = Ligne<TXiMatiere>();
    const uint32_t eleve = Ligne<TXiEleve>();
    const uint32_t langue = Ligne<TXiLV1>();
    const uint32_t specialite = Ligne<TXiSpecialite>();
    const uint32_t option = Ligne<TXiOption>();

    // Only the establishment side of an orientation's link counts.
    for (const auto& [o, e, supprime] :
         {std::tuple{orientation, etablissement, false}, std::tuple{Absent, etablissement, false},
          std::tuple{orientation, 0u, true}, std::tuple{orientation, Absent, true}})
      Lien<TXiRelationOrientationEtablissement>("Orientation", supprime,
                                                [&](TypeRelationOrientationEtablissement& ALien) {
                                                  // With rows 1 to 4, row 2 has a missing orientation
                                                  // but is kept, while rows 3 and 4 lack their
                                                  // establishment, by 0 and by 999, and are expected
                                                  // to go.
                                                  ALien.NumeroOrientation = o;
                                                  ALien.NumeroEtablissement = e;
                                                });
    // A pupil's choices differ by rank; the table holds no empty subject.
    uint32_t ordre = 1;
    // Either missing side is enough here: the second link lacks its subject, the third its pupil.
    // Both are given as a row that does not exist.
    for (const auto& [m, e, supprime] :
         {std::tuple{matiere, eleve, false}, std::tuple{Absent, eleve, true},
          std::tuple{matiere, Absent, true}})
      Lien<TXiRelationMatiereEleve>("Matiere", supprime, [&](TypeRelationMatiereEleve& ALien) {
        ALien.NumeroMatiere = m;
        ALien.NumeroEleve = e;
        // The counter is captured by reference, so it moves on from one link to the next and the
        // three links get ranks 1, 2 and 3.
        ALien.Ordre = ordre++;
      });
    // The two broken links cover both kinds of gap: an establishment that does not exist and a
    // language left at 0.
    for (const auto& [e, l, supprime] :
         {std::tuple{etablissement, langue, false}, std::tuple{Absent, langue, true},
          std::tuple{etablissement, 0u, true}})
      Lien<TXiRelationEtablissementLV1>("LV1", supprime, [&](TypeRelationEtablissementLV1& ALien) {
        ALien.NumeroEtablissement = e;
        ALien.NumeroLV1 = l;
      });
    // The mirror of the language case: here the speciality is left at 0 and the option is the row
    // that does not exist.
    for (const auto& [s, o, supprime] :
         {std::tuple{specialite, option, false}, std::tuple{0u, option, true},
          std::tuple{specialite, Absent, true}})
      Lien<TXiRelationSpecialiteOption>("Option", supprime,
                                        [&](TypeRelationSpecialiteOption& ALien) {
                                          ALien.NumeroSpecialite = s;
                                          ALien.NumeroOption = o;
                                        });
  }

  // A new row of table X.
  template <class X>
  uint32_t Ligne() {
    auto& table = TableDeBase<X>(*FBase);
    auto article = table.NouvelArticle();
    article.Ident = FIdent++;
    const uint32_t numero = table.TCustomXi::Creer(&article);
    // The table's class name is added to the failure message, since the same line serves every
    // table type.
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    return numero;
  }

  // A new link of table X filled by ARemplir; AService's deletion of it is
  // expected when ASupprime.
  template <class X, class F>
  void Lien(const std::string& AService, bool ASupprime, F ARemplir) {
    auto& table = TableDeBase<X>(*FBase);
    auto article = table.NouvelArticle();
    article.Ident = FIdent++;
    // Runs after the Ident is set and before the row is created, because the values must be in the
    // article when Creer receives it.
    ARemplir(article);
    const uint32_t numero = table.TCustomXi::Creer(&article);
    EXPECT_NE(numero, 0u) << X::ClasseStatique().Nom;
    // The row number is known only once the link is created, which is why the expected text is
    // built here and not in the loops.
    if (ASupprime) FSuppressions.push_back(AService + " " + std::to_string(numero));
  }

  // Runs the patch list chosen by product and version on the fixture's base; a null result means
  // nothing was reported.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // FServices is built from *FBase, so FBase has to be declared before it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TJournalLiensEssai FJournal;
  uint32_t FIdent = 301;
  // The deletions expected, in the order of application.
  std::vector<std::string> FSuppressions;
};

// Liens covers the four link patches together: a case expects all of their deletions or none.
struct TCasPatchsServicesLiens {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Liens;
};

class PatchsServicesLiensSelonLaBase : public PatchsServicesLiens,
                                       public testing::WithParamInterface<TCasPatchsServicesLiens> {
};

TEST_P(PatchsServicesLiensSelonLaBase, RunOnConvertedBasesOfTheirProducts) {
  const TCasPatchsServicesLiens& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  // Compares the complete journal, so a whole link that was deleted, a broken one left out or a
  // changed order all fail.
  EXPECT_EQ(FJournal.Appels, cas.Liens ? FSuppressions : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesLiensSelonLaBase,
    testing::Values(
        TCasPatchsServicesLiens{"Calvane24_0_5_0Converti", PQS_CALVANE, {24, 0, 5, 0}, true, true},
        TCasPatchsServicesLiens{"Calvane24_0_5_0", PQS_CALVANE, {24, 0, 5, 0}, false, false},
        TCasPatchsServicesLiens{"Morvex21_0_0_0Converti", PQS_MORVEX, {21, 0, 0, 0}, true, true},
        TCasPatchsServicesLiens{"Zav24_0_5_0Converti", PQS_ZAV, {24, 0, 5, 0}, true, false},
        // A first-product base of 22.0 is patched as the second product's.
        TCasPatchsServicesLiens{"Morvex22_0_3_1Converti", PQS_MORVEX, {22, 0, 3, 1}, true, false},
        TCasPatchsServicesLiens{"Produit16", 16, {24, 0, 5, 0}, true, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesLiens>& AInfo) { return AInfo.param.Nom; });

// A refused deletion leaves its link, silently; the next links still go.
TEST_F(PatchsServicesLiens, ARefusedDeletionStopsNothingAndIsNotReported) {
  // Two broken links in each of the four tables make eight; the check also guards the indexes used
  // next.
  ASSERT_EQ(FSuppressions.size(), 8u);
  // Index 0 is the first orientation deletion and index 2 the first subject deletion. Refusing the
  // first of a pair in two services shows that the second of the pair is still asked for, and that
  // the later services still run.
  FJournal.Refusees = {FSuppressions[0], FSuppressions[2]};
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {24, 0, 5, 0}, true));
  // The refused deletions are in the journal too, as they are noted before the throw, so the full
  // list is expected and not one shortened by two.
  EXPECT_EQ(FJournal.Appels, FSuppressions);
}

}  // namespace
}  // namespace calvane
