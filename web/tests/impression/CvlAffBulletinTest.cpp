#include <gtest/gtest.h>

#include <vector>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/tests/notation/BaseNotationEssai.h"
#include "web/impression/CvlAffBulletin.h"
#include "web/impression/TableAffCvl_AffichageBulletin.h"

namespace calvane {
namespace {

class CvlAffBulletinTest : public ::testing::Test {
 protected:
  void SetUp() override { CreerTablesBulletin(); }

  TXiAffServiceNotation& Lignes() { return *FInfos.TableServiceNotation; }
  uint32_t Ligne(uint32_t ABloc, uint32_t AService, uint32_t AOrdre, uint32_t ARang) {
    TypeServiceNotation ligne;
    ligne.NumeroAffichageBulletin = ABloc;
    ligne.NumeroAffichageService = AService;
    ligne.Ordre = AOrdre;
    ligne.Rang = ARang;
    return Lignes().Creer(ligne);
  }
  uint32_t LigneCourante() { return Lignes().Courant().NumeroArticleCourant(); }

  TypeInfosAffichageBulletin FInfos;
  TGardeInfosAffichageBulletin FGarde{FInfos};
};

TEST_F(CvlAffBulletinTest, BlocksDifferingOnlyByTheirServiceBothExist) {
  TXiAffichageBulletin& blocs = *FInfos.TableAffichageBulletin;
  TypeAffichageBulletin bloc;
  EXPECT_EQ(bloc.RangRegroupement, KAucunRang);
  bloc.RangMatiere = 4;
  bloc.NoService = 10;
  blocs.Creer(bloc);
  bloc.NoService = 11;
  blocs.Creer(bloc);
  EXPECT_EQ(blocs.NombreArticles(), 2u);
  EXPECT_ANY_THROW(blocs.Creer(bloc));
}

// Block 1: main line, sub-lines of ranks 5 and 2, its grouping line; block 2 a main line.
TEST_F(CvlAffBulletinTest, GradeLinesOfABlockComeMainSubLinesByRankThenGroupingLine) {
  const uint32_t principale = Ligne(1, 7, 0, 3);
  const uint32_t rang5 = Ligne(1, 8, 5, 5);
  const uint32_t regroupement = Ligne(1, 0, KAucunRang, 1);
  const uint32_t rang2 = Ligne(1, 9, 2, 2);
  Ligne(2, 10, 0, 4);
  const struct {
    uint32_t Indice;
    uint32_t Attendue;
  } cas[] = {{0, principale}, {1, rang2}, {2, rang5}, {3, regroupement}, {9, regroupement}};
  for (const auto& c : cas) {
    EXPECT_TRUE(AccederLigneNotation(c.Indice, 1)) << c.Indice;
    EXPECT_EQ(LigneCourante(), c.Attendue) << c.Indice;
  }
  EXPECT_FALSE(AccederLigneNotation(0, 3));
  EXPECT_EQ(LigneCourante(), 0u);
}

TEST_F(CvlAffBulletinTest, OnlyTheBlockHoldingTheGroupingLineCarriesIt) {
  Ligne(1, 7, 0, 3);
  Ligne(2, 8, 0, 4);
  const uint32_t regroupement = Ligne(2, 0, KAucunRang, 1);
  Ligne(3, 0, KAucunRang, 1);
  // The first line at or after block 1's key is block 1's main line, not block 2's grouping line.
  EXPECT_FALSE(BlocAvecLigneRegroupement(1));
  EXPECT_TRUE(BlocAvecLigneRegroupement(2));
  EXPECT_EQ(LigneCourante(), regroupement);
  EXPECT_FALSE(BlocAvecLigneRegroupement(4));
}

TEST_F(CvlAffBulletinTest, CreatingTheTablesAgainEmptiesThemAndFreeingDropsThem) {
  TypeServiceNotation ligne;
  ligne.NumeroAffichageBulletin = 1;
  ligne.TableauAppreciations[0] = {"Bon travail"};
  ligne.TableauAppreciations[1] = {"Des efforts", "en cours"};
  Lignes().Creer(ligne);
  TypeAffichageApprGenerale generale;
  generale.RangAppreciation = 8;
  generale.Appreciation = {"Félicitations"};
  FInfos.TableAffichageApprGenerale->Creer(generale);
  EXPECT_EQ(Lignes().Donnees(Lignes().ListeNumeros().GetVal(0)).TableauAppreciations[1].size(), 2u);

  CreerTablesBulletin();
  EXPECT_EQ(Lignes().NombreArticles(), 0u);
  EXPECT_EQ(FInfos.TableAffichageApprGenerale->NombreArticles(), 0u);
  ASSERT_TRUE(FInfos.TableAffichageOrientation && FInfos.TableAffichageStage &&
              FInfos.TableAffichageBulletin);

  LibererTablesBulletin();
  EXPECT_FALSE(FInfos.TableServiceNotation || FInfos.TableAffichageBulletin ||
               FInfos.TableAffichageApprGenerale || FInfos.TableAffichageOrientation ||
               FInfos.TableAffichageStage);
  EXPECT_FALSE(AccederLigneNotation(0, 1));
}

TEST(CvlAffBulletin, WithoutACurrentRecordNothingHappens) {
  TypeInfosAffichageBulletin infos;
  ASSERT_EQ(InfosAffichageBulletinCourantes(), nullptr);
  CreerTablesBulletin();
  EXPECT_FALSE(infos.TableServiceNotation);
  EXPECT_FALSE(BlocAvecLigneRegroupement(1));
  {
    TGardeInfosAffichageBulletin garde(infos);
    CreerTablesBulletin();
  }
  EXPECT_TRUE(infos.TableServiceNotation);
  EXPECT_EQ(InfosAffichageBulletinCourantes(), nullptr);
}

TEST(CvlAffBulletin, SavingTheBaseTablesLeavesTheirCurrentRowsAsFound) {
  essai::TBaseNotationEssai base;
  auto& classes = base.Table<TXiClasse>();
  auto& bulletins = base.Table<TXiBulletin>();
  ASSERT_TRUE(classes.Courant().Acceder(base.F3A));
  ASSERT_TRUE(bulletins.Courant().Acceder(base.FBulletinStandard));
  SauverTablesBase(*base.FBase);
  classes.Courant().Acceder(base.F3B);
  bulletins.Courant().Acceder(0);
  RestaurerTablesBase(*base.FBase);
  EXPECT_EQ(classes.Courant().NumeroArticleCourant(), base.F3A);
  EXPECT_EQ(bulletins.Courant().NumeroArticleCourant(), base.FBulletinStandard);
}

}  // namespace
}  // namespace calvane
