/*
 * Checks how a class council course is locked, unlocked, moved off the grid and given a new state,
 * place and duration. The fixture stores a locked council at place 10 and fixes the service's
 * clock; each test then calls the service and reads the course row again. Ordinary courses go
 * through the same calls to show that they are left unchanged.
 */
#include <gtest/gtest.h>

#include "schooldata/cours/TableMrv_Cours.h"
#include "services/rencontres/ImplServiceMrv_CoursConseilDeClasse.h"
#include "timetable/tests/BaseCalculEssai.h"

namespace calvane {
namespace {

class ServiceCoursConseilDeClasse : public ::testing::Test {
 protected:
  ServiceCoursConseilDeClasse() {
    FService = TServiceInvocable::CreerService<TServiceCoursConseilDeClasse>(FListe, *FBase.Image,
                                                                             *FBase.Base);
    // The clock is replaced so the modification date can be compared with a known value.
    FService->Horloge = [] { return 46000.25; };
    FConseil = Cours(ConseilDeClasse, Impose, 10);
  }
  ~ServiceCoursConseilDeClasse() override { FListe.Vider(); }

  uint32_t Cours(TypeStatutCours AStatut, TypeEtatCours AEtat, uint32_t APlace) {
    const uint32_t numero = FBase.Cours();
    // The row is copied, changed and written back whole, so fields not set here keep what the base
    // gave them.
    TypeCours cours = FBase.Table<TXiCours>().Donnees(numero);
    cours.StatutCours = AStatut;
    cours.Etat = AEtat;
    cours.Place = APlace;
    FBase.Table<TXiCours>().Modifier(numero, cours);
    return numero;
  }
  // Gives the stored row itself, looked up at each call, so an expectation reads the state after
  // the latest service call.
  const TypeCours& Ligne(uint32_t ACours) { return FBase.Table<TXiCours>().Donnees(ACours); }

  essai::TBaseCalculEssai FBase;
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceCoursConseilDeClasse> FService;
  uint32_t FConseil = 0;
};

TEST_F(ServiceCoursConseilDeClasse, UnConseilVerrouilleNeQuitteLaGrilleQueForce) {
  // Without force, a locked council is left as it was and no error is raised. With force it
  // becomes APoser and its place 10 gives way to 0xFFFF.
  FService->Depositionner(FConseil, false);
  EXPECT_EQ(Ligne(FConseil).Etat, Impose);
  EXPECT_EQ(Ligne(FConseil).Place, 10u);
  FService->Depositionner(FConseil, true);
  EXPECT_EQ(Ligne(FConseil).Etat, APoser);
  EXPECT_EQ(Ligne(FConseil).Place, 0xFFFFu);
  const uint32_t ordinaire = Cours(EnseignementNormal, Impose, 10);
  // Even a forced call ignores a course that is not a council: it stays Impose at place 10, again
  // with no exception.
  FService->Depositionner(ordinaire, true);
  FService->Deverrouiller(ordinaire);
  EXPECT_EQ(Ligne(ordinaire).Etat, Impose);
  EXPECT_EQ(Ligne(ordinaire).Place, 10u);
}

TEST_F(ServiceCoursConseilDeClasse, UnEtatNonPlaceNeGardeAucunePlace) {
  // Place 12 is passed in all four cases. APoser and EnEchec must discard it for 0xFFFF, while
  // Pose and Impose keep it.
  const struct {
    TypeEtatCours Etat;
    uint32_t Place;
  } cas[] = {{APoser, 0xFFFF}, {EnEchec, 0xFFFF}, {Pose, 12}, {Impose, 12}};
  for (const auto& un : cas) {
    FService->ModifieEtatPlaceEtDuree(FConseil, un.Etat, 12, 3);
    EXPECT_EQ(Ligne(FConseil).Etat, un.Etat);
    EXPECT_EQ(Ligne(FConseil).Place, un.Place) << static_cast<int>(un.Etat);
    EXPECT_EQ(Ligne(FConseil).Duree, 3u);
    EXPECT_DOUBLE_EQ(Ligne(FConseil).DerniereModif, 46000.25);
  }
  // The last case of the loop leaves the council in state Impose, so there is a lock to remove
  // here. Reordering the cases would weaken this step.
  FService->Deverrouiller(FConseil);
  EXPECT_EQ(Ligne(FConseil).Etat, Pose);
  FService->Verrouiller(FConseil);
  EXPECT_EQ(Ligne(FConseil).Etat, Impose);
  EXPECT_THROW(FService->Verrouiller(4242), EExceptionArticleInexistant);
}

}  // namespace
}  // namespace calvane
