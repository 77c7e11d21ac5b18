#include <gtest/gtest.h>

#include <filesystem>

#include "application/bases/InstanciateurBaseServeurHttp.h"
#include "application/bases/SynchronisationFichiersPubliesServeur.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ParametresPropriete.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "web/fichiers/GestionnaireFichiersPublies.h"

namespace calvane {
namespace {

namespace fs = std::filesystem;

// A base of the server with its kinds' folders, and the spaces' published files given to it
// as the server gives them.
class SynchronisationFichiersPubliesServeur : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() /
               ("synchronisation_fichiers_publies_" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    fs::remove_all(FDossier);
    TDossiersFichiersExternes dossiers;
    dossiers.DossierDonnees = (FDossier / "Donnees").string() + "/";
    dossiers.DossierProgramme = (FDossier / "Programme").string();
    FInstanciateur.SetDossiersFichiersExternes(dossiers);
    FInstanciateur.InstancierBase(1, FBase, FImage);
    ASSERT_TRUE(FBase && FImage);
    // Its stored tables, through which the table's changes are told.
    FImage->InstancierPourVersion(TypeVersion{24, 0, 0, 0}, false);
  }
  void TearDown() override {
    FSynchronisation->Detacher();
    FImage.Reset();
    FBase.reset();
    fs::remove_all(FDossier);
  }
  TXiFichierExterne& Fichiers() { return TableDeBase<TXiFichierExterne>(*FBase); }
  uint32_t Fichier(uint32_t AGenre, const char* ACheminRelatif) {
    return Fichiers().Creer(TypeFichierExterne{0, AGenre, ACheminRelatif, 1, "0CC175B9"});
  }
  bool Publie(uint32_t ANumero) {
    return FFichiers.GetInfosPublicationFichierExterne(ANumero) != nullptr;
  }

  fs::path FDossier;
  TInstanciateurBaseServeurHttp FInstanciateur{TypeVersion{}, "ServeurHttpCalvane", nullptr};
  std::unique_ptr<TBaseXi> FBase;
  TRef<TRuzBase> FImage;
  TGestionnaireFichiersPubliesTrelvix FFichiers;
  TRef<TSynchronisationFichiersPubliesServeur> FSynchronisation =
      Creer<TSynchronisationFichiersPubliesServeur>(FFichiers);
};

// From the start the rows of the kinds the data server publishes are published (a letter is
// not), and the table's later changes follow, until the stop.
TEST_F(SynchronisationFichiersPubliesServeur,
       TheLoadedBasesPublishedKindsFollowTheTableUntilTheStop) {
  const uint32_t photo = Fichier(10, "A.JPG");
  const uint32_t lettre = Fichier(2, "lettre.pdf");
  FSynchronisation->DemarrerSynchronisation(*FImage, Fichiers());
  EXPECT_TRUE(Publie(photo));
  EXPECT_FALSE(Publie(lettre));
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 1);

  const uint32_t joint = Fichier(1, "cours.pdf");
  EXPECT_TRUE(Publie(joint));
  TypeFichierExterne renomme = Fichiers().Donnees(photo);
  renomme.CheminRelatif = "B.JPG";
  Fichiers().Modifier(photo, renomme);
  EXPECT_TRUE(Publie(photo));
  Fichiers().Supprimer(joint);
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 1);

  FSynchronisation->StopperSynchronisation();
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 0);
  Fichier(1, "autre.pdf");
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 0);
}

// Once let go of (the manager is about to be freed), a base that still holds the object
// starts nothing.
TEST_F(SynchronisationFichiersPubliesServeur, LetGoOfItStartsNothing) {
  Fichier(10, "A.JPG");
  FSynchronisation->DemarrerSynchronisation(*FImage, Fichiers());
  ASSERT_EQ(FFichiers.GetNbrFichiersExternes(), 1);
  FSynchronisation->Detacher();
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 0);
  FSynchronisation->DemarrerSynchronisation(*FImage, Fichiers());
  FSynchronisation->StopperSynchronisation();
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 0);
}

// When the base takes its identifier after the load, its kinds' folders move under it: the files
// published before and after are named under the new folders, where the server's copies are
// kept, and not under the folders of the load.
TEST_F(SynchronisationFichiersPubliesServeur, ThePublishedNamesFollowTheBasesNewIdentifier) {
  TSingletonDictionnaireExtensions::Ajouter<ISynchronisationFichiersPublies>(FSynchronisation);
  const uint32_t avant = Fichier(1, "1\\cours.pdf");
  FSynchronisation->DemarrerSynchronisation(*FImage, Fichiers());
  auto& base = dynamic_cast<TBaseXiMrv&>(*FBase);
  ASSERT_NE(base.Blocs().Propriete, nullptr);
  base.Blocs().Propriete->SetIdentificateurBase(4321);
  const uint32_t apres = Fichier(1, "1\\exercices.pdf");
  TSingletonDictionnaireExtensions::SupprimerExtension(ISynchronisationFichiersPublies::IID);
  for (const uint32_t numero : {avant, apres}) {
    TInfosPublicationFichierExterne* infos = FFichiers.GetInfosPublicationFichierExterne(numero);
    ASSERT_NE(infos, nullptr) << numero;
    EXPECT_EQ(infos->Nom(), "DocJoint\\4321\\" + Fichiers().Donnees(numero).CheminRelatif);
  }
  EXPECT_EQ(FFichiers.GetNbrFichiersExternes(), 2);
}

}  // namespace
}  // namespace calvane
