// The repair patch that gives the predefined curricula back their built-in
// short labels: which bases get it and which curricula it renames.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/niveaux/ServiceFiliere.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The curriculum service, each short label written noted as "<row> <label>".
class TServiceFilierePatchsEssai : public TObjetInterfacable, public TServiceFiliereNonApplicable {
  CALVANE_CLASSE(TServiceFilierePatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceFiliere)

 public:
  std::vector<std::string> Appels;

  // No expected list contains "Creer", so a patch that created a curriculum instead of renaming
  // one would fail the comparison. The output number is set to 0 so that the caller never reads an
  // unset value.
  void Creer(TypeGenreFiliere, const std::string&, const std::string&,
             uint32_t& ANumeroCree) override {
    Appels.push_back("Creer");
    ANumeroCree = 0;
  }
  // Notes the new label without writing it to the base, so the renamed curriculum is still
  // "Sixième" there after a run.
  void ModifierLibelleCourt(uint32_t AFiliere, const std::string& ALibelleCourt) override {
    Appels.push_back(std::to_string(AFiliere) + " " + ALibelleCourt);
  }
};

// The predefined sixth-form curriculum renamed "Sixième", the predefined
// fifth-form one with its built-in label, and a user curriculum.
class PatchsServicesFilieres : public testing::Test {
 protected:
  // Three rows for three outcomes: a predefined curriculum to rename, one that needs no call, and
  // a user one to leave alone. Only the first row number is kept, as the other two must not appear
  // in any call.
  PatchsServicesFilieres() {
    FServices.Ajouter<IServiceFiliere>(FFaux);
    FSixieme = Filiere(OCF_Pre_College_6eme, "Sixième");
    // The label is read from the same table the expected text uses rather than typed again, so the
    // row stays equal to its built-in label if that table changes.
    Filiere(OCF_Pre_College_5eme, std::string(kLibellesFilieres[OCF_Pre_College_5eme]));
    Filiere(OCF_Utilisateur, "Ma filière");
  }

  // All rows get the same Genre and Idents 701 to 703, so the origin and the short label are what
  // tell them apart for the patch.
  uint32_t Filiere(TypeOrigineCreationFiliere AOrigine, const std::string& ALibelleCourt) {
    auto& filieres = TableDeBase<TXiFiliere>(*FBase);
    TypeFiliere filiere = filieres.NouvelArticle();
    filiere.Ident = FIdent++;
    filiere.OrigineCreation = AOrigine;
    filiere.Genre = College;
    filiere.LibelleCourt = ALibelleCourt;
    const uint32_t numero = filieres.TCustomXi::Creer(&filiere);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // Returns the report filled by the run; it starts null, and the tests require it to be null
  // still.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // FBase comes first because FServices is built from it.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceFilierePatchsEssai> FFaux = Creer<TServiceFilierePatchsEssai>();
  uint32_t FIdent = 701;
  uint32_t FSixieme = 0;
};

// Renommee is the expected outcome; the three fields before it are the input of Appliquer.
struct TCasPatchsServicesFilieres {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Renommee;
};

class PatchsServicesFilieresSelonLaBase
    : public PatchsServicesFilieres,
      public testing::WithParamInterface<TCasPatchsServicesFilieres> {};

// Exactly one call or none is expected. If the sixth-form row is 1, the text is "1 " followed by
// the built-in label; a call for either of the other two curricula would add an entry and fail.
TEST_P(PatchsServicesFilieresSelonLaBase, OnlyTheRenamedPredefinedCurriculumIsRenamed) {
  const TCasPatchsServicesFilieres& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  if (cas.Renommee)
    attendus.push_back(std::to_string(FSixieme) + " " +
                       std::string(kLibellesFilieres[OCF_Pre_College_6eme]));
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesFilieresSelonLaBase,
    testing::Values(
        TCasPatchsServicesFilieres{"Calvane22_9_9_9", PQS_CALVANE, {22, 9, 9, 9}, false, true},
        TCasPatchsServicesFilieres{"Calvane23_0_0_0", PQS_CALVANE, {23, 0, 0, 0}, false, false},
        TCasPatchsServicesFilieres{
            "Calvane24_0_0_0Converti", PQS_CALVANE, {24, 0, 0, 0}, true, false},
        TCasPatchsServicesFilieres{"Zav22_9_9_9", PQS_ZAV, {22, 9, 9, 9}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesFilieres>& AInfo) {
      return AInfo.param.Nom;
    });

}  // namespace
}  // namespace calvane
