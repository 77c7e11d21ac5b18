#include <gtest/gtest.h>

#include <filesystem>

#include "application/administration/InstanceApplication.h"
#include "application/administration/ModeCommitApplication.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/fichiers/VerrouNomme.h"
#include "platform/processus/Processus.h"

namespace calvane {
namespace {

TEST(InstanceApplication, ANameHeldByAnotherInstanceIsNotFreeAndTheNextAttemptIsNumbered) {
  const auto dossier = std::filesystem::temp_directory_path() /
                       ("calvane-instances-" + std::to_string(IdentifiantProcessus()));
  std::filesystem::create_directories(dossier);
  // Another server of the same name.
  TVerrouNomme autre(dossier.string(), "Global\\Calvane Serveur FR");
  ASSERT_TRUE(autre.EssayerAcquerir(std::chrono::milliseconds(0)));
  EXPECT_FALSE(TrouverNomInstanceLibre("Calvane Serveur FR", "", 1, dossier.string()));
  EXPECT_TRUE(TrouverNomInstanceLibre("Calvane Serveur FR", "", 2, dossier.string()));
  // The second name is now held for the life of the process.
  TVerrouNomme deuxieme(dossier.string(), "Global\\Calvane Serveur FR2");
  EXPECT_FALSE(deuxieme.EssayerAcquerir(std::chrono::milliseconds(0)));
  // An empty name takes the application's title.
  EXPECT_TRUE(TrouverNomInstanceLibre("", "Titre", 1, dossier.string()));
  autre.Liberer();
  std::filesystem::remove_all(dossier);
}

class TModeCommitDistantEssai : public TObjetInterfacable, public virtual IModeCommit {
  CALVANE_INTERFACES(TObjetInterfacable, IModeCommit)

 public:
  TypeModeCommit GetModeCommit() override { return cCommitDistant; }
};

TEST(ModeCommitApplication, TheDefaultIsLocalAndDoesNotReplaceARegisteredMode) {
  // The mode the process had (the server's, when an earlier case registered it) comes back.
  const TRef<IModeCommit> avant = TSingletonDictionnaireExtensions::Extension<IModeCommit>();
  struct TRetablir {
    TRef<IModeCommit> Mode;
    ~TRetablir() {
      TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
      if (Mode) TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(Mode);
    }
  } retablir{avant};
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  TSingletonDictionnaireExtensions::Ajouter<IModeCommit>(Creer<TModeCommitDistantEssai>());
  EnregistrerModeCommitParDefaut();
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IModeCommit>()->GetModeCommit(),
            cCommitDistant);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
  EnregistrerModeCommitParDefaut();
  EXPECT_EQ(TSingletonDictionnaireExtensions::Extension<IModeCommit>()->GetModeCommit(),
            cCommitLocal);
  TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommit::IID);
}

}  // namespace
}  // namespace calvane
