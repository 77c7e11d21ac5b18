/*
 * Checks how forecast courses are created from a forecast service, recomposed from durations,
 * edited from a model and deleted. Services are written straight to their table with chosen hours,
 * then handed by number to the service under test, and the resulting course is read back with its
 * list of compositions. The cases cover services that yield no course, compositions that merge,
 * and numbers that do not exist.
 */
#include <gtest/gtest.h>

#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "services/rencontres/ImplServiceMrv_CoursPrevisionnel.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

class ServiceCoursPrevisionnel : public ::testing::Test {
 protected:
  ServiceCoursPrevisionnel() {
    FService = TServiceInvocable::CreerService<TServiceCoursPrevisionnel>(FListe, *FBase.Image,
                                                                          *FBase.Base);
    TypeClassePrev classe;
    classe.Ident = FBase.NouvelIdent();
    classe.Nom = "3A";
    FClasse = FBase.Table<TXiClassePrev>().TCustomXi::Creer(&classe);
  }
  ~ServiceCoursPrevisionnel() override { FListe.Vider(); }

  // The two durations and the parent flag are the inputs varied by the tests. The class made in
  // the constructor is reused, so it must exist before this is called.
  uint32_t Service(bool AEstPere, double AHeuresClasse, double AHeuresReduites) {
    TypeServicePrevisionnel service;
    service.Ident = FBase.NouvelIdent();
    service.EstPere = AEstPere;
    service.NumeroClassePrev = FClasse;
    service.DureeClasse = TypeDuree::Heures(AHeuresClasse);
    service.DureeReduite = TypeDuree::Heures(AHeuresReduites);
    return FBase.Table<TXiServicePrevisionnel>().TCustomXi::Creer(&service);
  }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursPrevisionnel> FService;
  uint32_t FClasse = 0;
};

TEST_F(ServiceCoursPrevisionnel, UnServicePereOuSansDureeNeDonneAucunCours) {
  const uint32_t avant = FBase.Table<TXiCoursPrevisionnel>().NombreArticles();
  // The first service has 2 hours but is a parent, and the second is no parent but has no hours.
  // Either reason is enough for no course to be made.
  for (const uint32_t service : {Service(true, 2, 0), Service(false, 0, 0)}) {
    uint32_t cree = 77;
    FService->CreerPourService(service, 0, cree);
    // The output keeps its 77: when nothing is created the number is not written, so a caller must
    // initialise it.
    EXPECT_EQ(cree, 77u);
  }
  EXPECT_EQ(FBase.Table<TXiCoursPrevisionnel>().NombreArticles(), avant);
  uint32_t cree = 0;
  EXPECT_THROW(FService->CreerPourService(4242, 0, cree), EExceptionArticleInexistant);
}

TEST_F(ServiceCoursPrevisionnel, DeuxCompositionsDeMemeGenreSAdditionnent) {
  uint32_t cree = 0;
  // One hour for the class and one reduced hour give two compositions of the same kind, which are
  // merged into one with NombreCours 1 + 1 = 2.
  FService->CreerPourService(Service(false, 1, 1), 0, cree);
  ASSERT_NE(cree, 0u);
  const TypeCoursPrevisionnel& cours = FBase.Table<TXiCoursPrevisionnel>().Donnees(cree);
  EXPECT_EQ(cours.NumeroAlignementPrev, 0u);
  ASSERT_EQ(cours.ListeCompositions.Count(), 1u);
  EXPECT_EQ(cours.ListeCompositions.FItems[0].NombreCours, 2u);
  EXPECT_FALSE(cours.ListeCompositions.FItems[0].Dedoublement);

  // Two durations of one hour and an empty one give two compositions: the empty duration adds
  // none, and the first is now marked Dedoublement, so the two are not merged.
  FService->ReInitialiserSuivantDuree(cree, TypeDuree::Heures(1), TypeDuree::Heures(1),
                                      TypeDuree());
  const TypeCoursPrevisionnel& recompose = FBase.Table<TXiCoursPrevisionnel>().Donnees(cree);
  ASSERT_EQ(recompose.ListeCompositions.Count(), 2u);
  EXPECT_TRUE(recompose.ListeCompositions.FItems[0].Dedoublement);
}

TEST_F(ServiceCoursPrevisionnel, LeModeleRepartAvecLIdentStocke) {
  uint32_t cree = 0;
  // Zero is accepted for all three numbers, so a course can start without these attachments.
  FService->Creer(0, 0, 0, cree);
  TypeCoursPrevisionnel modele;
  modele.Ident = 999;
  FService->ModifierSurModele(cree, modele);
  // The model is read and written: the 999 set by the caller is replaced by the stored Ident, so
  // an edit cannot change the row's identity.
  EXPECT_EQ(modele.Ident, FBase.Table<TXiCoursPrevisionnel>().Donnees(cree).Ident);
  EXPECT_THROW(FService->ModifierNiveau(cree, 4242), EExceptionArticleInexistant);
  FService->Supprimer(cree);
  EXPECT_THROW(FService->Supprimer(cree), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
