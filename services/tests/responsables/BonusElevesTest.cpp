// Pupils' bonuses on graded services: a row names a live pupil and a live period setting, at
// creation and when its setting changes; a refused call leaves the rows as they were.

#include <gtest/gtest.h>

#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "services/responsables/ImplServiceMrv_RelationEleveService.h"
#include "services/tests/competences/BaseCompetencesElevesEssai.h"

namespace calvane {
namespace {

class BonusEleves : public ::testing::Test, public essai::TBaseCompetencesElevesEssai {
 protected:
  BonusEleves() {
    FBonus = TServiceInvocable::CreerService<TServiceRelationEleveService>(FListe, *FImage.Ruz,
                                                                           *FEssai.FBase);
  }
  uint32_t Reglage(uint32_t AService) {
    auto& reglages = Table<TXiRelationPeriodeNotationService>();
    TypeRelationPeriodeNotationService reglage = reglages.NouvelArticle();
    reglage.NumeroService = AService;
    return reglages.Creer(reglage);
  }

  TRef<TServiceRelationEleveService> FBonus;
};

TEST_F(BonusEleves, UnBonusNommeUnEleveEtUnReglageVivants) {
  const uint32_t reglage = Reglage(FAnglais);
  auto& bonus = Table<TXiRelationEleveService>();
  struct TCas {
    uint32_t Eleve;
    uint32_t Reglage;
  };
  for (const TCas& cas :
       {TCas{0, reglage}, TCas{FEleve, 0}, TCas{4242, reglage}, TCas{FEleve, 4242}}) {
    SCOPED_TRACE(std::to_string(cas.Eleve) + " " + std::to_string(cas.Reglage));
    uint32_t numero = 0;
    EXPECT_THROW(FBonus->Creer(cas.Eleve, cas.Reglage, 512, numero), EExceptionArticleInexistant);
    EXPECT_EQ(bonus.NombreArticles(), 0);
  }
  uint32_t numero = 0;
  FBonus->Creer(FEleve, reglage, 3 * 256 + 50, numero);
  ASSERT_TRUE(bonus.ArticleExiste(numero));
  EXPECT_EQ(bonus.Donnees(numero).NumeroEleve, FEleve);
  EXPECT_EQ(bonus.Donnees(numero).NumeroRelationPeriodeNotationService, reglage);
  EXPECT_EQ(bonus.Donnees(numero).Bonus, 3 * 256 + 50);
}

TEST_F(BonusEleves, UnReglageChangeDoitEtreVivantEtLeBonusSeModifie) {
  const uint32_t reglage = Reglage(FAnglais);
  const uint32_t autre = Reglage(FMaths);
  auto& bonus = Table<TXiRelationEleveService>();
  uint32_t numero = 0;
  FBonus->Creer(FEleve, reglage, 256, numero);
  EXPECT_THROW(FBonus->ModifierRelationPeriodeNotationService(numero, 0),
               EExceptionArticleInexistant);
  EXPECT_EQ(bonus.Donnees(numero).NumeroRelationPeriodeNotationService, reglage);
  FBonus->ModifierRelationPeriodeNotationService(numero, autre);
  EXPECT_EQ(bonus.Donnees(numero).NumeroRelationPeriodeNotationService, autre);
  FBonus->ModifierBonus(numero, 2 * 256);
  EXPECT_EQ(bonus.Donnees(numero).Bonus, 2 * 256);
  EXPECT_THROW(FBonus->Supprimer(0), EExceptionArticleInexistant);
  FBonus->Supprimer(numero);
  EXPECT_FALSE(bonus.ArticleExiste(numero));
}

}  // namespace
}  // namespace calvane
