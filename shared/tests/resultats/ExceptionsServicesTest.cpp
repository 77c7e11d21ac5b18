#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {
namespace {

class ExceptionsServicesTest : public testing::Test {
 protected:
  void SetUp() override {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesExceptionsServices();
  }
  std::unique_ptr<EExceptionSerialisable> AllerRetour(const std::exception& AException) {
    FFlux.Clear();
    EcrireException(FFormateur, AException);
    FOctets = Contenu(FFlux);
    FFlux.SetPosition(0);
    return LireException(FFormateur);
  }
  TMemoryStream FFlux;
  TBinaryFormatter FFormateur{FFlux};
  Octets FOctets;
};

TEST_F(ExceptionsServicesTest, AnExistingFileKeepsItsDateAcrossTheLink) {
  auto relue = AllerRetour(TExceptionFichierExistant("existe", 45000.5));
  const Octets date{0, 0, 0, 0, 16, 249, 229, 64};  // 45000.5, little-endian
  EXPECT_EQ(FOctets, Chaine("TEXCEPTIONFICHIEREXISTANT") + Chaine("existe") + date);
  auto* fichier = dynamic_cast<TExceptionFichierExistant*>(relue.get());
  ASSERT_NE(fichier, nullptr);
  EXPECT_EQ(fichier->Message(), "existe");
  EXPECT_EQ(fichier->DateFichier(), 45000.5);
}

TEST_F(ExceptionsServicesTest, EachClassComesBackAsItself) {
  auto relue = AllerRetour(EEtapeRefusee("refusée"));
  EXPECT_THROW(relue->Lever(), EEtapeRefusee);
  EXPECT_THROW(AllerRetour(EArgumentInvalide("a"))->Lever(), EArgumentInvalide);
  EXPECT_THROW(AllerRetour(EErreurAnormale("a"))->Lever(), EErreurAnormale);
  EXPECT_THROW(AllerRetour(EDomaineRefusePourCours("a"))->Lever(), EDomaineRefusePourCours);
  EXPECT_THROW(AllerRetour(ERessourceRefuseeDansCours("a"))->Lever(),
               ERessourceRefuseeDansCours);
  auto arret = AllerRetour(EExceptionArretServeurNecessaire("stop"));
  EXPECT_NE(Interroger<IArretServeurNecessaire>(
                static_cast<IInterface*>(static_cast<IFSTout*>(arret.get()))),
            nullptr);
}

TEST_F(ExceptionsServicesTest, TooManyCoursesKeepTheirNumbersHereAndSendOnlyTheMessage) {
  const ETropCoursCrees trop({4, 9}, "Op a anormalement créé plus d'un cours");
  EXPECT_EQ(trop.ListeCours(), (std::vector<uint32_t>{4, 9}));
  auto relue = AllerRetour(trop);
  EXPECT_EQ(FOctets, Chaine("ETROPCOURSCREES") + Chaine(trop.Message()));
  EXPECT_THROW(relue->Lever(), ETropCoursCrees);
  auto* lue = dynamic_cast<ETropCoursCrees*>(relue.get());
  ASSERT_NE(lue, nullptr);
  EXPECT_TRUE(lue->ListeCours().empty());
}

TEST_F(ExceptionsServicesTest, AnInvalidReferenceNamesItsTableAndNumberInItsMessage) {
  const EReferenceInvalide reference("TXiCours", "accès cours", 17);
  EXPECT_EQ(reference.Message(), "Référence TXiCours 17 invalide lors de : accès cours");
  EXPECT_EQ(reference.ClasseTable(), "TXiCours");
  EXPECT_EQ(reference.Numero(), 17u);
  auto relue = AllerRetour(reference);
  EXPECT_EQ(FOctets, Chaine("EREFERENCEINVALIDE") + Chaine(reference.Message()));
  EXPECT_THROW(relue->Lever(), EReferenceInvalide);
}

TEST_F(ExceptionsServicesTest, AWrongKindOfResourceHasAStandardMessage) {
  EXPECT_EQ(TExceptionMauvaisGenreDeRessource("").Message(),
            "Le genre de la ressource est incompatible avec la modification");
  EXPECT_EQ(TExceptionMauvaisGenreDeRessource("autre").Message(), "autre");
}

}  // namespace
}  // namespace calvane
