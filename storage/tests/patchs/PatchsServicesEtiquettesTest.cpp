// The repair patch that gives the course label "Changement de salle" back its
// built-in origin: which bases get it and which label it changes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/cours/ServiceEtiquetteCours.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

// The label service, each call noted as "<row> <reason> <origin>".
class TServiceEtiquetteCoursPatchsEssai : public TObjetInterfacable,
                                          public TServiceEtiquetteCoursNonApplicable {
  CALVANE_CLASSE(TServiceEtiquetteCoursPatchsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceEtiquetteCours)

 public:
  // Stays empty when no label is changed, which the cases that expect no patch compare against.
  std::vector<std::string> Appels;

  // Only notes the article and writes nothing to the base, so the stored label keeps its old
  // origin after a run. The reason is noted too, which shows that the patch hands over the label's
  // text along with the new origin.
  void ModifierSurModele(uint32_t AEtiquette, TypeEtiquetteCours& AArticle) override {
    Appels.push_back(std::to_string(AEtiquette) + " " + AArticle.Raison + " " +
                     std::to_string(AArticle.OrigineCreation));
  }
};

// A user label "Sortie" and a user label "Changement de salle".
class PatchsServicesEtiquettes : public testing::Test {
 protected:
  // "Sortie" differs from the other label only in its text, so it shows that being a user label is
  // not enough to be changed. Only the second row number is kept, because it is the only one
  // expected in a call.
  PatchsServicesEtiquettes() {
    FServices.Ajouter<IServiceEtiquetteCours>(FFaux);
    Etiquette("Sortie", OCEC_Utilisateur);
    FChangementSalle = Etiquette("Changement de salle", OCEC_Utilisateur);
  }

  // Adds one label and returns its row number. The constructor uses Idents 601 and 602, and a test
  // that adds a third label gets 603, so Idents stay distinct.
  uint32_t Etiquette(const std::string& ARaison, TypeOrigineCreationEtiquetteCours AOrigine) {
    auto& etiquettes = TableDeBase<TXiEtiquetteCours>(*FBase);
    TypeEtiquetteCours etiquette = etiquettes.NouvelArticle();
    etiquette.Ident = FIdent++;
    etiquette.Raison = ARaison;
    etiquette.OrigineCreation = AOrigine;
    const uint32_t numero = etiquettes.TCustomXi::Creer(&etiquette);
    EXPECT_NE(numero, 0u);
    return numero;
  }

  // The report is null at the start and is filled by reference if there is something to report, so
  // the tests read a null result as a silent run.
  TRef<IErreur> Appliquer(uint8_t AProduit, const TypeVersion& AVersion, bool AConversion) {
    const TRef<TListePatcheursRuzBaseMorvex> liste =
        Creer<TListePatcheursRuzBaseMorvex>(*FBase, AProduit, AVersion);
    TRef<IErreur> rapport;
    liste->AppliquerPatchs(AConversion, rapport);
    return rapport;
  }

  // FServices is built from *FBase, so this order of declaration must be kept.
  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  essai::TServicesBaseEssai FServices{*FBase};
  TRef<TServiceEtiquetteCoursPatchsEssai> FFaux = Creer<TServiceEtiquetteCoursPatchsEssai>();
  uint32_t FIdent = 601;
  uint32_t FChangementSalle = 0;
};

// Restauree says whether the single call on the room-change label is expected; it is never passed
// to the patch list.
struct TCasPatchsServicesEtiquettes {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Conversion;
  bool Restauree;
};

class PatchsServicesEtiquettesSelonLaBase
    : public PatchsServicesEtiquettes,
      public testing::WithParamInterface<TCasPatchsServicesEtiquettes> {};

// At most one call is expected: with FChangementSalle at row 2, the text is "2 Changement de salle
// " and the number of the built-in origin.
TEST_P(PatchsServicesEtiquettesSelonLaBase, RunOnEarlyWebProductBases) {
  const TCasPatchsServicesEtiquettes& cas = GetParam();
  EXPECT_FALSE(Appliquer(cas.Produit, cas.Version, cas.Conversion));
  std::vector<std::string> attendus;
  if (cas.Restauree)
    attendus.push_back(std::to_string(FChangementSalle) + " Changement de salle " +
                       std::to_string(OCEC_Pre_ChangementSalle));
  EXPECT_EQ(FFaux->Appels, attendus);
}

INSTANTIATE_TEST_SUITE_P(
    Cas, PatchsServicesEtiquettesSelonLaBase,
    testing::Values(
        TCasPatchsServicesEtiquettes{"Calvane21_0_0_12", PQS_CALVANE, {21, 0, 0, 12}, false, true},
        TCasPatchsServicesEtiquettes{"Calvane21_0_0_13", PQS_CALVANE, {21, 0, 0, 13}, false, false},
        TCasPatchsServicesEtiquettes{
            "Calvane24_0_0_0Converti", PQS_CALVANE, {24, 0, 0, 0}, true, false},
        TCasPatchsServicesEtiquettes{"Morvex21_0_0_12", PQS_MORVEX, {21, 0, 0, 12}, false, false}),
    [](const testing::TestParamInfo<TCasPatchsServicesEtiquettes>& AInfo) {
      return AInfo.param.Nom;
    });

// When a label already holds the built-in room-change origin, no other label
// takes it.
TEST_F(PatchsServicesEtiquettes, AnExistingBuiltInRoomChangeLabelKeepsItsOrigin) {
  // The text differs on purpose from "Changement de salle": the origin is what marks the place as
  // taken. The product and version are those of the case that does restore the label, so the empty
  // list comes from this extra row alone.
  Etiquette("Chgt salle", OCEC_Pre_ChangementSalle);
  EXPECT_FALSE(Appliquer(PQS_CALVANE, {21, 0, 0, 12}, false));
  EXPECT_TRUE(FFaux->Appels.empty());
}

}  // namespace
}  // namespace calvane
