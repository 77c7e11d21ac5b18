// The courses a class council keeps: a link needs its council and its course, a deletion
// needs its link, and the array deletion counts each link it deletes.

#include <gtest/gtest.h>

#include <vector>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "services/structure/ImplServiceMrv_RelationConseilCoursMaintenu.h"
#include "services/tests/structure/EmplacementsEssai.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Sets up a council and two courses, enough for one council to keep two courses, and a single
// service, since these links call no other.
class RelationConseilCoursMaintenu : public testing::Test {
 protected:
  RelationConseilCoursMaintenu() {
    FService = TServiceInvocable::CreerService<TServiceRelationConseilCoursMaintenu>(
        FListe, *FImage.Ruz, *FEssai.FBase);
    // A council as loaded, its session and class being no part of the case.
    TypeConseilDeClasse conseil = FEssai.Table<TXiConseilDeClasse>().NouvelArticle();
    // Given by hand because the creation below names the base class's Creer and so bypasses the
    // one of the council table.
    conseil.Ident = 900001;
    FConseil = FEssai.Table<TXiConseilDeClasse>().TCustomXi::Creer(&conseil);
    auto& cours = FEssai.Table<TXiCours>();
    // Blank rows are enough: the links need the courses to exist and use nothing else of them.
    FCours = cours.Creer(cours.NouvelArticle());
    FAutreCours = cours.Creer(cours.NouvelArticle());
  }
  // Emptying the list is the only step, as this fixture never handed it to the base.
  ~RelationConseilCoursMaintenu() override { FListe.Vider(); }
  TXiRelationConseilCoursMaintenu& Liens() {
    return FEssai.Table<TXiRelationConseilCoursMaintenu>();
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built on the base of FEssai, so it must stay declared after it.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceRelationConseilCoursMaintenu> FService;
  uint32_t FConseil = 0;
  uint32_t FCours = 0;
  uint32_t FAutreCours = 0;
};

TEST_F(RelationConseilCoursMaintenu, ALinkNeedsItsCouncilAndItsCourse) {
  // A fatal assertion cannot stand in the constructor, so the council made there is checked here,
  // before the refusals that depend on it.
  ASSERT_NE(FConseil, 0u);
  uint32_t lien = 0;
  FService->Creer(FConseil, FCours, lien);
  ASSERT_NE(lien, 0u);
  EXPECT_EQ(Liens().CoursMaintenusDeConseil(FConseil), std::vector<uint32_t>{FCours});
  const int32_t avant = Liens().ListeNumeros().Count();
  uint32_t refuse = 0;
  // Each refusal has one valid end: first a real course with an unknown council, then the real
  // council with an unknown course. The cause is thus the missing row.
  EXPECT_ANY_THROW(FService->Creer(4242, FAutreCours, refuse));
  EXPECT_ANY_THROW(FService->Creer(FConseil, 4242, refuse));
  // The count taken after the accepted link is unchanged, so neither refusal wrote a row.
  EXPECT_EQ(Liens().ListeNumeros().Count(), avant);
}

TEST_F(RelationConseilCoursMaintenu, TheArrayDeletionCountsEachLinkItDeletes) {
  uint32_t premier = 0, second = 0;
  FService->Creer(FConseil, FCours, premier);
  FService->Creer(FConseil, FAutreCours, second);
  EXPECT_THROW(FService->Supprimer(4242), EExceptionArticleInexistant);

  // 4242 is placed between two real links, so the second is deleted only if the loop goes on after
  // the error.
  const TRef<IResultat> resultat =
      FService->SupprimerTableau({premier, 4242, second}, OOT_ContinuerSiErreurRetourSucces);
  ASSERT_TRUE(resultat);
  // Three numbers are given, two are deleted and counted, and 4242 is reported in error. The count
  // can be relied on here, unlike in services whose array deletion leaves it at 0.
  EXPECT_EQ(dynamic_cast<IResultatOperationTableau*>(resultat.get())->NombreSucces(), 2);
  EXPECT_EQ(ArticlesEnErreurDeResultat(resultat), std::vector<uint32_t>{4242});
  EXPECT_FALSE(Liens().ArticleExiste(premier));
  EXPECT_FALSE(Liens().ArticleExiste(second));
}

TEST(ServiceMrvRelationConseilCoursMaintenuTable, SlotsOfTheKeptCourseLinkService) {
  // Registers the service's methods first, so that the table read on the next line is complete.
  EnregistrerServiceRelationConseilCoursMaintenu();
  essai::VerifierEmplacements(IServiceRelationConseilCoursMaintenu::Table(),
                              "{627D9A8C-B80D-445B-A0F1-94E02F09483C}",
                              {"Creer", "Supprimer", "SupprimerTableau"});
}

}  // namespace
}  // namespace calvane
