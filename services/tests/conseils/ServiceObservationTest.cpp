// Observation kinds: a predefined kind keeps its text, a deleted kind takes the pupils'
// observations of that kind with it, and an array under OOT_AnnulerSiErreur stands or falls
// whole.

#include <gtest/gtest.h>

#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "services/conseils/ImplServiceMrv_Observation.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

class ServiceObservation : public ::testing::Test {
 protected:
  ServiceObservation() {
    FService = TServiceInvocable::CreerService<TServiceObservation>(FListe, *FImage.Ruz, Base());
    FService->Creer("Bavardage", FBavardage);
    FService->Creer("Oubli", FOubli);
    FService->Creer("Carnet", FPredefinie);
    FEssai.Table<TXiObservation>().Verrouiller(FPredefinie);
    FEleve = FEssai.NouvelEleve("LEA");
  }
  ~ServiceObservation() override { FListe.Vider(); }
  TBaseXiMrv& Base() { return *FEssai.FBase; }
  uint32_t Observer(uint32_t AObservation) {
    TypeObservationIndividuEleve observation =
        FEssai.Table<TXiObservationIndividuEleve>().NouvelArticle();
    observation.NumeroObservation = AObservation;
    observation.NumeroEleve = FEleve;
    observation.Commentaire = "en classe";
    return FEssai.Table<TXiObservationIndividuEleve>().Creer(observation);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<TServiceObservation> FService;
  uint32_t FBavardage = 0;
  uint32_t FOubli = 0;
  uint32_t FPredefinie = 0;
  uint32_t FEleve = 0;
};

TEST_F(ServiceObservation, UnTypePredefiniGardeSonTexteEtResteEnPlace) {
  EXPECT_THROW(FService->Modifier(FPredefinie, "Autre"), EResultat);
  EXPECT_EQ(FEssai.Table<TXiObservation>().Donnees(FPredefinie).Libelle, "Carnet");
  EXPECT_THROW(FService->Supprimer(FPredefinie), EResultat);
  FService->Modifier(FOubli, "Oubli de matériel");
  EXPECT_EQ(FEssai.Table<TXiObservation>().Donnees(FOubli).Libelle, "Oubli de matériel");
}

TEST_F(ServiceObservation, UnTypeSupprimeEmporteLesObservationsDesEleves) {
  const uint32_t observee = Observer(FBavardage);
  const uint32_t autre = Observer(FOubli);
  FService->Supprimer(FBavardage);
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FBavardage));
  EXPECT_FALSE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(observee));
  EXPECT_TRUE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(autre));
}

TEST_F(ServiceObservation, UnRefusSousAnnulerSiErreurLesGardeTous) {
  const uint32_t observee = Observer(FBavardage);
  EXPECT_THROW(FService->SupprimerTableau({FBavardage, FPredefinie, FOubli}, OOT_AnnulerSiErreur),
               EResultat);
  for (uint32_t type : {FBavardage, FPredefinie, FOubli})
    EXPECT_TRUE(FEssai.Table<TXiObservation>().ArticleExiste(type)) << type;
  EXPECT_TRUE(FEssai.Table<TXiObservationIndividuEleve>().ArticleExiste(observee));
  FService->SupprimerTableau({FBavardage, FPredefinie, FOubli}, OOT_ContinuerSiErreur);
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FBavardage));
  EXPECT_TRUE(FEssai.Table<TXiObservation>().ArticleExiste(FPredefinie));
  EXPECT_FALSE(FEssai.Table<TXiObservation>().ArticleExiste(FOubli));
}

}  // namespace
}  // namespace calvane
