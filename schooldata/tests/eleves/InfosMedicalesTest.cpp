/*
 * Checks the catalogue of medical items, the relations that attach them to medical files, and the
 * protection of predefined items. The fixture creates three items and two empty files, then
 * protects two of the items. Tests attach items with Relier and read the relations back from
 * either side. A relation row alone does not prove that a file has an item, since the item itself
 * must still exist.
 */
#include <gtest/gtest.h>

#include <vector>

#include "schooldata/eleves/TableMrv_DossierMedical.h"
#include "schooldata/eleves/TableMrv_InfoMedicale.h"
#include "schooldata/eleves/TableMrv_RelationDossierInfoMedical.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

// Two medical files and the items of the catalogue, tetanus and peanut predefined.
class InfosMedicales : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  InfosMedicales() {
    // Tetanus, peanut and pork are created in this order, which the expected relation lists rely
    // on.
    FTetanos = Info("Tétanos", IFM_Vaccination, OCIFM_Pre_Vaccin_Tetanos);
    FArachide = Info("Arachide", IFM_Allergie, OCIFM_Pre_Allergene_Arachide);
    FPorc = Info("Porc", IFM_Allergie);
    for (uint32_t* dossier : {&FDossier, &FAutreDossier})
      *dossier = Table<TXiDossierMedical>().Creer(Table<TXiDossierMedical>().NouvelArticle());
    // As the base's load does for its predefined items.
    for (uint32_t info : {FTetanos, FArachide}) FInfos.ProtegerArticle(info);
  }
  uint32_t Info(const char* ALibelle, TypeGenreInfoMedicale AType,
                TypeOrigineCreationInfoMedicale AOrigine = OCIFM_Utilisateur) {
    TypeInfoMedicale info = FInfos.NouvelArticle();
    info.Libelle = ALibelle;
    info.TypeInfo = AType;
    info.OrigineCreation = AOrigine;
    return FInfos.Creer(info);
  }
  // Returns the relation's row number, and throws if the file already has the item or does not
  // exist.
  uint32_t Relier(uint32_t ADossier, uint32_t AInfo) {
    TypeRelationDossierInfoMedical relation = FRelations.NouvelArticle();
    relation.NumeroDossierMedical = ADossier;
    relation.NumeroInfoMedicale = AInfo;
    return FRelations.Creer(relation);
  }

  TXiInfoMedicale& FInfos = Table<TXiInfoMedicale>();
  TXiRelationDossierInfoMedical& FRelations = Table<TXiRelationDossierInfoMedical>();
  // Zeroed before the constructor body runs, which then fills them in.
  uint32_t FTetanos = 0, FArachide = 0, FPorc = 0, FDossier = 0, FAutreDossier = 0;
};

TEST_F(InfosMedicales, OneItemOnceInAFile) {
  const uint32_t relation = Relier(FDossier, FArachide);
  EXPECT_ANY_THROW(Relier(FDossier, FArachide));
  // The same item may appear in another file; only the pair of file and item is unique.
  const uint32_t autre = Relier(FAutreDossier, FArachide);
  const uint32_t tetanos = Relier(FDossier, FTetanos);
  EXPECT_EQ(FRelations.RelationDeDossierEtInfo(FDossier, FArachide), relation);
  EXPECT_EQ(FRelations.RelationDeDossierEtInfo(FAutreDossier, FTetanos), 0u);
  // By item: tetanus was made before peanut.
  EXPECT_EQ(FRelations.RelationsDeDossier(FDossier), (Numeros{tetanos, relation}));
  EXPECT_EQ(FRelations.RelationsDInfo(FArachide), (Numeros{relation, autre}));
  // An item of a file that does not exist is refused.
  EXPECT_ANY_THROW(Relier(FAutreDossier + 10, FPorc));
}

TEST_F(InfosMedicales, LabelsAreUniqueWithinAKind) {
  EXPECT_ANY_THROW(Info("Porc", IFM_Allergie));
  // The label is already used for an allergy, but a restriction may carry it too.
  const uint32_t restriction = Info("Porc", IFM_Restriction);
  EXPECT_NE(restriction, 0u);
  const uint32_t acariens = Info("Acariens", IFM_Allergie);
  // Listed by label rather than by creation: Acariens is made last and comes first.
  EXPECT_EQ(FInfos.InfosMedicalesDeGenre(IFM_Allergie), (Numeros{acariens, FArachide, FPorc}));
  EXPECT_EQ(FInfos.InfosMedicalesDeGenre(IFM_Restriction), Numeros{restriction});
}

TEST_F(InfosMedicales, PredefinedItemsAreProtectedUntilTheTableIsEmptied) {
  for (uint32_t info : {FTetanos, FArachide}) {
    EXPECT_FALSE(FInfos.ModificationAutorisee(info)) << info;
    EXPECT_FALSE(FInfos.SuppressionAutorisee(info)) << info;
  }
  EXPECT_TRUE(FInfos.ModificationAutorisee(FPorc));
  EXPECT_TRUE(FInfos.SuppressionAutorisee(FPorc));
  // Emptying the table drops the protections along with the rows, so protection must be applied
  // again after a reload.
  FInfos.Vider();
  const uint32_t nouvelle = Info("Tétanos", IFM_Vaccination, OCIFM_Pre_Vaccin_Tetanos);
  // The new item has the label and predefined origin of the protected one, yet it can be deleted:
  // protection comes from ProtegerArticle, not from the origin.
  EXPECT_TRUE(FInfos.SuppressionAutorisee(nouvelle));
}

TEST_F(InfosMedicales, AFileHasAnItemWhileBothLive) {
  Relier(FDossier, FPorc);
  EXPECT_TRUE(FRelations.DossierAInfo(FPorc, FDossier));
  EXPECT_FALSE(FRelations.DossierAInfo(FPorc, FAutreDossier));
  // The item exists, but no relation ties it to this file.
  EXPECT_FALSE(FRelations.DossierAInfo(FTetanos, FDossier));
  // The item goes, its relation row stays behind: the file has it no more.
  FInfos.TCustomXi::Supprimer(FPorc);
  // Makes sure the item is really gone, otherwise the next check would say nothing about leftover
  // relations.
  ASSERT_FALSE(FInfos.ArticleExiste(FPorc));
  EXPECT_FALSE(FRelations.DossierAInfo(FPorc, FDossier));
}

}  // namespace
}  // namespace calvane
