// The curricula of the forecast classes over a forecast built in code: a link made makes the
// class's services, a headcount changed reaches the services that counted it, a link deleted
// takes the services made only from its curriculum.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "services/previsionnel/ImplServiceMrv_RelationClassePrevMEF.h"
#include "services/tests/previsionnel/PrevisionEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

TEST(InterfaceRelationClassePrevMEF, SlotsMatchTheCommittedList) {
  essai::VerifierEmplacements(IServiceRelationClassePrevMEF::Table(),
                              "{8113E98E-CCAA-4638-B563-863C2A362154}",
                              {"CreerSurModele", "Creer", "ModifierEffectif",
                               "ModifierEffectifTableau", "Supprimer", "SupprimerTableau"});
}

class RelationsClassePrevMEF : public essai::TPrevisionEssai {
 protected:
  RelationsClassePrevMEF() : FLiens(FLiensClassePrev) {}
  uint32_t Lien(uint32_t AClasse, uint32_t AMEF) {
    return FEssai.Table<TXiRelationClassePrevMEF>().RelationDeClassePrevEtMEF(AClasse, AMEF);
  }
  void Effectif(uint32_t AService, uint32_t AEffectif) {
    TypeServicePrevisionnel article = Lu(AService);
    article.Effectif = AEffectif;
    FEssai.Table<TXiServicePrevisionnel>().Modifier(AService, article);
  }
  // The first father of the class made from the relation.
  uint32_t PereDe(uint32_t AClasse, uint32_t ARelation) {
    for (const uint32_t service :
         FEssai.Table<TXiRelationServicePrevisionnelMatiereMEF>().ServicesDeRelationMatiereMEF(
             ARelation))
      if (Lu(service).NumeroClassePrev == AClasse && Lu(service).EstPere &&
          Lu(service).NumeroServicePere == service)
        return service;
    return 0;
  }

  TRef<TServiceRelationClassePrevMEF> FLiens;
};

// The link comes with the class's services for its curriculum, counting its pupils; a link to a
// missing curriculum is undone whole.
TEST_F(RelationsClassePrevMEF, ALinkMakesTheClassesServicesOfItsCurriculum) {
  const uint32_t relation = Relation(FMEF30, 2, 0, 0);
  const uint32_t classe = ClassePrev("2C", {});
  uint32_t lien = 0;
  FLiens->Creer(classe, FMEF30, 25, lien);
  ASSERT_EQ(lien, Lien(classe, FMEF30));
  EXPECT_EQ(FEssai.Table<TXiRelationClassePrevMEF>().Donnees(lien).Effectif, 25u);
  const uint32_t pere = PereDe(classe, relation);
  ASSERT_NE(pere, 0u) << "the curriculum's subject taught to the class";
  EXPECT_EQ(Lu(pere).Effectif, 25u);

  const size_t avant = NombreLignes<TXiRelationClassePrevMEF>();
  uint32_t refuse = 0;
  EXPECT_ANY_THROW(FLiens->Creer(classe, 999, 10, refuse));
  EXPECT_EQ(NombreLignes<TXiRelationClassePrevMEF>(), avant);
}

// Links of 20 and 10 pupils: the first set to 22 recomputes the services that counted
// automatically, carries the new total to a father that held the whole class, and leaves a
// headcount set by hand alone.
TEST_F(RelationsClassePrevMEF, AHeadcountChangedReachesTheServicesThatCountedIt) {
  const uint32_t maths30 = Relation(FMEF30, 2, 0, 0);
  const uint32_t maths35 = Relation(FMEF35, 2, 0, 0);
  const uint32_t physique = Relation(FMEF30, 2, 0, 0, Matiere("Physique"));
  const uint32_t svt = Relation(FMEF30, 2, 0, 0, Matiere("SVT"));
  const uint32_t classe = ClassePrev("2C", {{FMEF30, 20}, {FMEF35, 10}});
  const uint32_t automatique30 = Pere(maths30, classe);
  const uint32_t automatique35 = Pere(maths35, classe);
  const uint32_t classeEntiere = Pere(physique, classe);
  const uint32_t aLaMain = Pere(svt, classe);
  ASSERT_EQ(Lu(automatique30).Effectif, 20u);
  ASSERT_EQ(Lu(automatique35).Effectif, 10u);
  Effectif(classeEntiere, 30);
  Effectif(aLaMain, 25);

  FLiens->ModifierEffectif(Lien(classe, FMEF30), 22);

  EXPECT_EQ(FEssai.Table<TXiRelationClassePrevMEF>().Donnees(Lien(classe, FMEF30)).Effectif, 22u);
  EXPECT_EQ(Lu(automatique30).Effectif, 22u);
  EXPECT_EQ(Lu(automatique35).Effectif, 10u);
  EXPECT_EQ(Lu(classeEntiere).Effectif, 32u);
  EXPECT_EQ(Lu(aLaMain).Effectif, 25u);
  EXPECT_THROW(FLiens->ModifierEffectif(999, 1), EExceptionArticleInexistant);
}

// Deleting the class's link to a curriculum takes the top services made only from it, unlinks
// from its subjects a service that also teaches another curriculum's, and recomputes the
// services that counted automatically before.
TEST_F(RelationsClassePrevMEF, ALinkDeletedTakesTheServicesOnlyItsCurriculumMade) {
  const uint32_t maths30 = Relation(FMEF30, 2, 0, 0);
  const uint32_t maths35 = Relation(FMEF35, 2, 0, 0);
  const uint32_t physique30 = Relation(FMEF30, 2, 0, 0, Matiere("Physique"));
  const uint32_t physique35 = Relation(FMEF35, 2, 0, 0);
  const uint32_t classe = ClassePrev("2C", {{FMEF30, 20}, {FMEF35, 10}});
  const uint32_t seul30 = Pere(maths30, classe);
  const uint32_t seul35 = Pere(maths35, classe);
  const uint32_t mixte = Pere(physique30, classe);
  auto& rattachements = FEssai.Table<TXiRelationServicePrevisionnelMatiereMEF>();
  TypeRelationServicePrevisionnelMatiereMEF second = rattachements.NouvelArticle();
  second.NumeroServicePrev = mixte;
  second.NumeroRelationMatiereMEF = physique35;
  essai::CreerSansControle(rattachements, second);
  // Both curricula's pupils, as computed.
  Effectif(mixte, 30);
  const uint32_t autreClasse = Pere(maths30, FClasseB);

  const TRef<IResultat> resultat =
      FLiens->SupprimerTableau({Lien(classe, FMEF30), 999}, OOT_ContinuerSiErreur);

  EXPECT_EQ(Lien(classe, FMEF30), 0u);
  EXPECT_NE(Lien(classe, FMEF35), 0u);
  EXPECT_FALSE(Existe(seul30));
  ASSERT_TRUE(Existe(seul35));
  EXPECT_EQ(Lu(seul35).Effectif, 10u);
  ASSERT_TRUE(Existe(mixte));
  EXPECT_EQ(rattachements.LienDeServiceEtRelation(mixte, physique30), 0u);
  EXPECT_NE(rattachements.LienDeServiceEtRelation(mixte, physique35), 0u);
  EXPECT_EQ(Lu(mixte).Effectif, 10u) << "recomputed over the curriculum left";
  EXPECT_TRUE(Existe(autreClasse));
  ASSERT_TRUE(resultat);
  EXPECT_TRUE(resultat->EstErreur());
  ASSERT_NE(dynamic_cast<IResultatOperationTableau*>(resultat.get()), nullptr);
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 0);
}

}  // namespace
}  // namespace calvane
