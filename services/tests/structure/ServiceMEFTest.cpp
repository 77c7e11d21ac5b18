/*
 * Checks the curriculum service on a real base: what a deletion must detach, what is restored when
 * a step fails, and how single and array setters treat unknown numbers. Curricula are created
 * through the service, while subject and forecast rows are written without checks. Such rows are
 * what makes an operation fail halfway, because the services that should follow the change are not
 * in the list. Each of those tests then reads the tables again to see that the earlier steps were
 * undone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/structure/ImplServiceMrv_MEF.h"
#include "services/structure/ImplServiceMrv_RelationClasseMEF.h"
#include "services/tests/structure/ClassesEssai.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class ServiceMEF : public essai::TClassesEssai {
 protected:
  ServiceMEF() {
    FMEFs = TServiceInvocable::CreerService<TServiceMEF>(FListe, *FImage.Ruz, *FEssai.FBase);
    FLiensClasses = TServiceInvocable::CreerService<TServiceRelationClasseMEF>(FListe, *FImage.Ruz,
                                                                               *FEssai.FBase);
  }
  // Uses the code for the labels too, since the tests tell curricula apart by number only.
  uint32_t MEF(const std::string& ACode) {
    uint32_t numero = 0;
    FMEFs->Creer(ACode, "", ACode, ACode, true, numero);
    return numero;
  }
  // A subject's own references do not matter here, only its curriculum and head-count.
  uint32_t Matiere(uint32_t AMEF, uint32_t AEffectif) {
    auto& matieres = FEssai.Table<TXiRelationMatiereMEF>();
    TypeRelationMatiereMEF matiere = matieres.NouvelArticle();
    matiere.NumeroMEF = AMEF;
    matiere.Effectif = AEffectif;
    return essai::CreerSansControle(matieres, matiere);
  }
  // Returns a reference into the table, not a copy. The tests call it again after each change
  // instead of keeping the result.
  const TypeMEF& Ligne(uint32_t AMEF) { return FEssai.Table<TXiMEF>().Donnees(AMEF); }
  // Needs a result that is present and comes from an array operation, as the cast is used without
  // a check; the caller asserts that the result is set first.
  static int32_t Succes(const TRef<IResultat>& AResultat) {
    return dynamic_cast<IResultatOperationTableau*>(AResultat.get())->NombreSucces();
  }

  TRef<TServiceMEF> FMEFs;
  TRef<TServiceRelationClasseMEF> FLiensClasses;
};

TEST_F(ServiceMEF, ADeletedCurriculumLeavesNothingPointingToIt) {
  // The second curriculum is the control. It is the previous one of a pupil whose active one is
  // deleted, and it is linked to the same class, so clearing too much would show on either.
  const uint32_t mef = MEF("10010012110"), autre = MEF("10010012111");
  const uint32_t actif = FEssai.NouvelEleve("Martin"), precedent = FEssai.NouvelEleve("Durand");
  FEleves->ModifierMEFScolariteActive(actif, mef);
  FEleves->ModifierMEFScolaritePrecedente(precedent, mef);
  FEleves->ModifierMEFScolaritePrecedente(actif, autre);
  uint32_t lien = 0, lienAutre = 0;
  FLiensClasses->Creer(FClasse, mef, lien);
  FLiensClasses->Creer(FClasse, autre, lienAutre);

  FMEFs->Supprimer(mef);

  auto& eleves = FEssai.Table<TXiEleve>();
  EXPECT_FALSE(FEssai.Table<TXiMEF>().ArticleExiste(mef));
  // 0 stands for no curriculum: the pupil's row stays and only the reference to the deleted one is
  // reset.
  EXPECT_EQ(eleves.Donnees(actif).ScolariteActive.NumeroMEF, 0u);
  EXPECT_EQ(eleves.Donnees(precedent).ScolaritePrecedente.NumeroMEF, 0u);
  EXPECT_EQ(eleves.Donnees(actif).ScolaritePrecedente.NumeroMEF, autre);
  auto& liens = FEssai.Table<TXiRelationClasseMEF>();
  EXPECT_FALSE(liens.ArticleExiste(lien));
  EXPECT_TRUE(liens.ArticleExiste(lienAutre));
  EXPECT_THROW(FMEFs->Supprimer(mef), EExceptionArticleInexistant);
}

TEST_F(ServiceMEF, AFailingElementRestoresTheCurriculaAlreadyDeleted) {
  const uint32_t premier = MEF("10010012110"), second = MEF("10010012111");
  const uint32_t eleve = FEssai.NouvelEleve("Martin");
  FEleves->ModifierMEFScolariteActive(eleve, premier);
  Matiere(second, 30);  // its subjects cannot be carried along: its deletion is refused

  // The order of the array matters: the first curriculum can be deleted and has left its pupil by
  // the time the second fails. Its row and the pupil's reference must both come back.
  EXPECT_ANY_THROW(FMEFs->SupprimerTableau({premier, second}, OOT_AnnulerSiErreur));

  EXPECT_TRUE(FEssai.Table<TXiMEF>().ArticleExiste(premier));
  EXPECT_TRUE(FEssai.Table<TXiMEF>().ArticleExiste(second));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).ScolariteActive.NumeroMEF, premier);
}

// This base lists no forecast-class link service: the deletion fails at that step, after the
// pupils left the curriculum, and all of it is undone.
TEST_F(ServiceMEF, ADeletionWhoseForecastLinkStepFailsIsUndoneWhole) {
  const uint32_t mef = MEF("10010012110");
  const uint32_t eleve = FEssai.NouvelEleve("Martin");
  FEleves->ModifierMEFScolariteActive(eleve, mef);
  auto& previsions = FEssai.Table<TXiRelationClassePrevMEF>();
  TypeRelationClassePrevMEF prevision = previsions.NouvelArticle();
  // Only the curriculum is filled in, which is all the deletion needs to find this link, so the
  // row is created without the usual checks.
  prevision.NumeroMEF = mef;
  const uint32_t lien = essai::CreerSansControle(previsions, prevision);

  EXPECT_THROW(FMEFs->Supprimer(mef), Exception);

  EXPECT_TRUE(FEssai.Table<TXiMEF>().ArticleExiste(mef));
  EXPECT_TRUE(previsions.ArticleExiste(lien));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).ScolariteActive.NumeroMEF, mef);
}

TEST_F(ServiceMEF, LevelIsCheckedBeforeAnythingIsWritten) {
  const uint32_t mef = MEF("10010012110");
  uint32_t niveau = 0;
  FNiveaux->Creer("6", niveau);
  FMEFs->ModifierNiveau(mef, niveau);
  EXPECT_EQ(Ligne(mef).NumeroNiveau, niveau);
  // The earlier level must survive the refusal, which is why a valid one was set first.
  EXPECT_THROW(FMEFs->ModifierNiveau(mef, 4242), EExceptionArticleInexistant);
  EXPECT_EQ(Ligne(mef).NumeroNiveau, niveau);
  // 0 is accepted and removes the level; it is not looked up as a level number, unlike 4242.
  FMEFs->ModifierNiveau(mef, 0);
  EXPECT_EQ(Ligne(mef).NumeroNiveau, 0u);
}

// This base lists no curriculum-subject service: a change its subjects must follow fails there
// and is undone.
TEST_F(ServiceMEF, ChangesThatSubjectsMustFollowAreUndoneWhenTheyCannot) {
  const uint32_t mef = MEF("10010012110");
  uint32_t niveau = 0;
  FNiveaux->Creer("6", niveau);
  FMEFs->ModifierEffectifMEF(mef, 30);
  Matiere(mef, 15);
  // No subject had the old head-count of 30: nothing to carry along.
  FMEFs->ModifierEffectifMEF(mef, 28);
  EXPECT_EQ(Ligne(mef).EffectifMEF, 28u);
  // This subject has the current head-count of 28, so it would have to follow the next change,
  // which therefore fails. The one at 15 never matched and did not block the change from 30 to 28.
  Matiere(mef, 28);
  EXPECT_THROW(FMEFs->ModifierEffectifMEF(mef, 26), Exception);
  EXPECT_EQ(Ligne(mef).EffectifMEF, 28u);
  // A level change concerns the subjects whatever their head-count. The same call succeeds in the
  // previous test, where the curriculum has none.
  EXPECT_THROW(FMEFs->ModifierNiveau(mef, niveau), Exception);
  EXPECT_EQ(Ligne(mef).NumeroNiveau, 0u);
}

TEST_F(ServiceMEF, ArraySettersCountEveryRowChanged) {
  const uint32_t premier = MEF("10010012110"), second = MEF("10010012111");
  // The unknown number sits in the middle, so the count of 2 shows both that the failure is left
  // out and that the row after it is still handled.
  const TRef<IResultat> resultat = FMEFs->ModifierEffectifParClasseTableau(
      {premier, 4242, second}, 24, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  EXPECT_EQ(Succes(resultat), 2);
  EXPECT_EQ(Ligne(premier).EffectifParClasse, 24u);
  EXPECT_EQ(Ligne(second).EffectifParClasse, 24u);
  // A setter for a single row has no result in which to report a failure, so an unknown reference
  // is thrown.
  EXPECT_THROW(FMEFs->ModifierMEFGEP(premier, 4242), EExceptionArticleInexistant);
}

TEST(ServiceMrvMEFTable, SlotsOfTheCurriculumService) {
  EnregistrerServiceMEF();
  essai::VerifierEmplacements(
      IServiceMEF::Table(), "{810681E9-D2F4-4B63-B0BF-B200EBB04C7F}",
      {"CreerSurModele", "Creer", "ModifierLibelle", "ModifierLibelleLong", "ModifierNiveau",
       "ModifierNiveauTableau", "ModifierMEFGEP", "ModifierMEFGEPTableau",
       "ModifierEffectifParClasse", "ModifierEffectifParClasseTableau", "ModifierEffectifMEF",
       "ModifierEffectifMEFTableau", "ModifierCode", "ModifierCode2", "ModifierMatricule",
       "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
