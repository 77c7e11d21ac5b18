// The school-year change and the teaching services, on the grading school of the teaching
// services' tests: every service without a parent goes with SupprimerService, the co-taught
// one included; with SupprimerSousService alone the subject services stay.

#include <gtest/gtest.h>

#include <vector>

#include "schooldata/notation/TableMrv_Service.h"
#include "services/annee/ImplServiceMrv_GestionChangementAnneeScolaire.h"
#include "services/annee/ImplServiceMrv_ParametresAnnee.h"
#include "services/tests/enseignement/ServicesEnseignementEssai.h"

namespace calvane {
namespace {

// Three tests run a school-year change on a ready-made school and check which teaching services
// are left. The constructor builds the year-parameters service and the change service on the
// school's base and image; Changer turns its flags into the options of one change, with the new
// dates fixed. A test first reads the live services and asserts that the cases it relies on are
// present, then calls Changer once and reads the table again. The service numbers gathered before
// the change are what tie the two readings together.
class ChangementAnneeServicesEnseignement : public testing::Test {
 protected:
  ChangementAnneeServicesEnseignement() {
    TBaseXiMrv& base = *FEcole.FEssai.FBase;
    TServiceInvocable::CreerService<TServiceParametresAnnee>(FEcole.FListe, *FEcole.FImage.Ruz,
                                                             base);
    FChangement = TServiceInvocable::CreerService<TServiceGestionChangementAnneeScolaire>(
        FEcole.FListe, *FEcole.FImage.Ruz, base);
  }
  // Courses are kept by default, so the first two tests differ in the two service options alone;
  // the last test passes false to see what happens to the hours.
  void Changer(bool ASupprimerService, bool ASupprimerSousService, bool AConserverLesCours = true) {
    TypeChangementAnneeScolaire parametres;
    parametres.DateDebut = essai::LundiBaseXiMrv(53);
    // 7 * 43 + 4 is 305 days after the start: 43 full weeks and four days, which from a Monday
    // gives a Friday.
    parametres.DateFin = essai::LundiBaseXiMrv(53) + 7 * 43 + 4;
    parametres.ConserverLesCours = AConserverLesCours;
    parametres.SupprimerService = ASupprimerService;
    parametres.SupprimerSousService = ASupprimerSousService;
    TypePartiesAvecDatesDEleveDynArray enErreur;
    FChangement->MettreAJourLaBaseSurChangementAnneeScolaire(parametres, enErreur);
  }

  essai::TServicesEnseignementEssai FEcole;
  // Declared after FEcole and so destroyed before it: the service is let go while the base it was
  // built on still exists.
  TRef<TServiceGestionChangementAnneeScolaire> FChangement;
};

TEST_F(ChangementAnneeServicesEnseignement, WithSupprimerServiceNoTopServiceStays) {
  auto& services = FEcole.Table<TXiService>();
  // Without a co-taught service in the school, the test would pass and prove nothing about that
  // case.
  bool coEnseigne = false;
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    coEnseigne = coEnseigne || services.EstEnCoEnseignement(numero);
  ASSERT_TRUE(coEnseigne);
  ASSERT_FALSE(FEcole.Vivants<TXiService>().empty());
  Changer(true, false);
  // Services with a parent must be gone too, although SupprimerSousService is false here; the
  // parent printed tells whether a leftover is a top service or a child.
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    ADD_FAILURE() << numero << " stays, under " << services.GetServicePere(numero);
}

TEST_F(ChangementAnneeServicesEnseignement, WithSupprimerSousServiceTheSubjectServicesStay) {
  auto& services = FEcole.Table<TXiService>();
  std::vector<uint32_t> matieres;
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    if (services.EstUnServiceDeMatiere(numero) && !services.EstUnServiceDeClasseEtDeGroupe(numero))
      matieres.push_back(numero);
  ASSERT_FALSE(matieres.empty());
  std::vector<uint32_t> sousServices;
  // Services that are neither subject nor co-taught ones. The numbers are taken before the change,
  // while the rows can still be asked what they are.
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    if (!services.EstUnServiceDeMatiere(numero) && !services.EstEnCoEnseignement(numero))
      sousServices.push_back(numero);
  ASSERT_FALSE(sousServices.empty());
  Changer(false, true);
  for (const uint32_t numero : sousServices) EXPECT_FALSE(services.ArticleExiste(numero)) << numero;
  for (const uint32_t numero : matieres) EXPECT_TRUE(services.ArticleExiste(numero)) << numero;
  // Catches what the two lists leave out, such as a subject service that is also a class-and-group
  // one: it may stay or go, but nothing outside the two kinds may remain.
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    EXPECT_TRUE(services.EstUnServiceDeMatiere(numero) || services.EstEnCoEnseignement(numero))
        << numero;
}

TEST_F(ChangementAnneeServicesEnseignement, WithoutTheCoursesNoServiceKeepsHours) {
  auto& services = FEcole.Table<TXiService>();
  bool avecHeures = false;
  for (const uint32_t numero : FEcole.Vivants<TXiService>()) {
    // Works on a copy of the row, so the hours count once Modifier has written it back.
    TypeService service = services.Donnees(numero);
    service.VolumeHoraire = TypeDuree::Heures(3);
    services.Modifier(numero, service);
    avecHeures = true;
  }
  ASSERT_TRUE(avecHeures);
  Changer(false, false, false);
  // With no service left, the loop below would have nothing to compare and would pass.
  ASSERT_FALSE(FEcole.Vivants<TXiService>().empty());
  for (const uint32_t numero : FEcole.Vivants<TXiService>())
    EXPECT_EQ(static_cast<double>(services.Donnees(numero).VolumeHoraire), 0) << numero;
}

}  // namespace
}  // namespace calvane
