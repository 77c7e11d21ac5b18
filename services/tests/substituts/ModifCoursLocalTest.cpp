// The hiding of courses during one making-room step: the weeks of a course and of its
// resource rows are taken away by direct row writes and the first values written back.

#include <gtest/gtest.h>

#include <optional>

#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "services/substituts/ModifCoursLocal.h"
#include "services/tests/cours/CoursEssai.h"
#include "services/tests/cours/ProfesseurEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

using essai::SemainesBaseXiMrv;

class ModifCoursLocal : public testing::Test {
 protected:
  ModifCoursLocal() {
    FCours = essai::NouveauCoursPlace(FEssai, EnseignementNormal, 2, 1, SemainesBaseXiMrv(1, 30),
                                      {{Classe, FEssai.NouvelleClasse("4A")},
                                       {Professeur, essai::NouveauProfesseurCours(FEssai)}});
    FClasse = Relations().NumerosDeCoursEtGenre(FCours, Classe).at(0);
    FProfesseur = Relations().NumerosDeCoursEtGenre(FCours, Professeur).at(0);
    // A room from week 20 on only: the hidings below do not meet it.
    FSalle = FEssai.Lien(FCours, Salle, FEssai.NouvelleSalle("B12"));
    TypeRelationCoursRessource salle = Relations().Donnees(FSalle);
    salle.DomaineRelation = SemainesBaseXiMrv(20, 30);
    Relations().Modifier(FSalle, salle);
  }

  TXiCours& Cours() { return FEssai.Table<TXiCours>(); }
  TXiRelationCoursRessource& Relations() { return FEssai.Table<TXiRelationCoursRessource>(); }
  TypeDomaine SemainesRelation(uint32_t ARelation) {
    return Relations().Donnees(ARelation).DomaineRelation;
  }

  essai::TBaseXiMrvEssai FEssai;
  uint32_t FCours = 0, FClasse = 0, FProfesseur = 0, FSalle = 0;
};

TEST_F(ModifCoursLocal, HidingTwiceGivesBackTheWeeksOfBeforeTheFirstHidingOnly) {
  std::optional<TModifCoursLocal> modif(std::in_place, *FEssai.FBase);
  modif->IgnorerCours(FCours, SemainesBaseXiMrv(3, 3));
  modif->IgnorerCours(FCours, SemainesBaseXiMrv(3, 4));
  const TypeDomaine sansTroisQuatre = SemainesBaseXiMrv(1, 2) + SemainesBaseXiMrv(5, 30);
  EXPECT_EQ(Cours().Donnees(FCours).DomaineCours, sansTroisQuatre);
  EXPECT_EQ(SemainesRelation(FClasse), sansTroisQuatre);
  EXPECT_EQ(SemainesRelation(FProfesseur), sansTroisQuatre);
  EXPECT_EQ(SemainesRelation(FSalle), SemainesBaseXiMrv(20, 30));
  // Only the weeks come back: a field changed meanwhile keeps its new value.
  TypeCours ligne = Cours().Donnees(FCours);
  ligne.Duree = 3;
  Cours().Modifier(FCours, ligne);
  modif.reset();
  EXPECT_EQ(Cours().Donnees(FCours).DomaineCours, SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(Cours().Donnees(FCours).Duree, 3u);
  EXPECT_EQ(SemainesRelation(FClasse), SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(SemainesRelation(FProfesseur), SemainesBaseXiMrv(1, 30));
  EXPECT_EQ(SemainesRelation(FSalle), SemainesBaseXiMrv(20, 30));
}

TEST_F(ModifCoursLocal, ARowDeletedWhileHiddenFailsTheRestorationAfterTheCourse) {
  TModifCoursLocal modif(*FEssai.FBase);
  modif.IgnorerCours(FCours, SemainesBaseXiMrv(3, 4));
  Relations().Supprimer(FClasse);
  EXPECT_THROW(modif.ToutRetablir(), EExceptionArticleInexistant);
  EXPECT_EQ(Cours().Donnees(FCours).DomaineCours, SemainesBaseXiMrv(1, 30));
  // Forgotten once tried: the object is used again and restores only what it hides next.
  modif.IgnorerCours(FCours, SemainesBaseXiMrv(7, 7));
  modif.ToutRetablir();
  EXPECT_EQ(Cours().Donnees(FCours).DomaineCours, SemainesBaseXiMrv(1, 30));
}

}  // namespace
}  // namespace calvane
