#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/transactions/GestionnaireArticlesInitiaux.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/competences/ImportCompetences.h"
#include "storage/tables/competences/RuzTableMrv_PilierDeCompetence.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

// Stands in for the pillars' manager until the instantiator replaces it: when
// asked for the referenced rows it leaves a pillar coded "ESPION", so that a
// base whose instantiator registered no manager of its own shows that row.
class TGestionnaireEspionPiliers : public TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireEspionPiliers(TBaseXi& ABase) : FBase(ABase) {}
  void InitialiserArticlesReference(bool) override {
    TypePilierDeCompetence pilier;
    pilier.Code = "ESPION";
    TableDeBase<TXiPilierDeCompetence>(FBase).TCustomXi::Creer(&pilier);
  }

 private:
  TBaseXi& FBase;
};

TRuzXi* DeclarerEspionPiliers(TRuzBaseMrv& ARuzBase) {
  ARuzBase.BaseXi().DeclarerGestionnaireArticlesInitiaux(
      TXiPilierDeCompetence::ClasseStatique(),
      Creer<TGestionnaireEspionPiliers>(ARuzBase.BaseXi()));
  return nullptr;
}

bool EspionResteEnPlace(TBaseXi& ABase) {
  ABase.InitialiserArticles(&TXiPilierDeCompetence::ClasseStatique(), true);
  auto& piliers = TableDeBase<TXiPilierDeCompetence>(ABase);
  for (uint32_t numero : piliers.ListeNumeros())
    if (piliers.Donnees(numero).Code == "ESPION") return true;
  return false;
}

struct TCasInstanciateurPilier {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  bool Lecture;  // false: the image has no converter dictionary
  bool Table;
  bool Import;
  bool Gestionnaire;
};

class InstanciateurPiliers : public testing::TestWithParam<TCasInstanciateurPilier> {};

// Below 21 a stored pillar table is completed by the reference import after
// the load and gets no default-rows manager; every other base gets the
// manager instead of the import.
TEST_P(InstanciateurPiliers, ImportOuGestionnaire) {
  const TCasInstanciateurPilier& cas = GetParam();
  auto base = CreerBaseXi<essai::TBaseMrvEssai>();
  auto ruz = CreerPossede<TRuzBaseMrv>(
      *base, 0, Creer<essai::TListeFormatsVide>(), TypeVersion{24, 0, 0, 0},
      std::vector<TInstanciateurTable>{{"ESPION", &DeclarerEspionPiliers},
                                       InstanciateurTableMrv("PILIERDECOMPETENCE")});
  ruz->SetProduitLu(cas.Produit);
  ruz->InstancierPourVersion(cas.Version, cas.Lecture);
  EXPECT_EQ(ruz->GetRuzDonneeParNom("PILIERDECOMPETENCE") != nullptr, cas.Table);
  TDictionnaireConvertisseurs* convertisseurs = ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs != nullptr, cas.Lecture);
  EXPECT_EQ(
      convertisseurs && convertisseurs->ContainsKey(TImportateurCompetences::kNomConvertisseur),
      cas.Import);
  EXPECT_EQ(!EspionResteEnPlace(*base), cas.Gestionnaire);
  ruz.reset();
}

INSTANTIATE_TEST_SUITE_P(
    Cas, InstanciateurPiliers,
    testing::Values(
        TCasInstanciateurPilier{"Calvane20", PQS_CALVANE, {20, 0, 0, 0}, true, true, true, false},
        TCasInstanciateurPilier{"Calvane20_9", PQS_CALVANE, {20, 9, 9, 9}, true, true, true, false},
        TCasInstanciateurPilier{"Calvane21", PQS_CALVANE, {21, 0, 0, 0}, true, true, false, true},
        TCasInstanciateurPilier{"Morvex24", PQS_MORVEX, {24, 0, 0, 0}, true, true, false, true},
        // No stored pillars before 20 in this product: the manager, not the import.
        TCasInstanciateurPilier{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, true, false, false, true},
        // Without a dictionary an old base gets neither.
        TCasInstanciateurPilier{
            "Calvane20SansDictionnaire", PQS_CALVANE, {20, 0, 0, 0}, false, true, false, false}),
    [](const testing::TestParamInfo<TCasInstanciateurPilier>& AInfo) { return AInfo.param.Nom; });

}  // namespace
}  // namespace calvane
