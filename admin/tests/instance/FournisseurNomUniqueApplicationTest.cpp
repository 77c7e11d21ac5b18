/*
 * Plays several copies of the program inside one test process to check the name that identifies
 * them and the limit on how many may run. Each copy is a TFournisseurNomUniqueApplication that
 * asks for its slot with VerifierInstanceUnique and keeps it until destroyed, which is why FCopies
 * holds them all. The session comes from XDG_SESSION_ID, which a test can change to play another
 * login.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "admin/instance/FournisseurNomUniqueApplication.h"
#include "admin/tests/MessagesEnregistres.h"
#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/tests/communication/CanalEssai.h"

namespace calvane {
namespace {

class FournisseurNomUniqueApplication : public ::testing::Test {
 protected:
  FournisseurNomUniqueApplication() {
    setenv("XDG_SESSION_ID", "7", 1);
    EnregistrerClassesExceptionSerialisable();
    EnregistrerServicesInvocables();
    EnregistrerInterlocuteurServiceCommunication();
    EnregistrerFournisseurNomUniqueApplication();
    FPile->Empiler(TRef<IGestionMessageSimple>(FMessages.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IPileGestionMessageSimple::IID,
                                                       TRef<IInterface>(FPile.get()));
  }
  ~FournisseurNomUniqueApplication() override {
    // The copies end while the message stack is still registered and the session is still set.
    FCopies.clear();
    TSingletonDictionnaireExtensions::SupprimerExtension(IPileGestionMessageSimple::IID);
    unsetenv("XDG_SESSION_ID");
  }
  // A copy of the program of that version.
  TFournisseurNomUniqueApplication& Copie(const TypeVersion& AVersion = {24, 0, 5, 17}) {
    const TRef<IInformationApplication> information =
        Creer<TInformationApplicationCV>(AVersion, GA_ADMINSERVEURHTTP);
    // The list owns the copy, and the reference returned points to the object, not to the list's
    // entry, so it stays valid when later copies make the list grow.
    FCopies.push_back(Creer<TFournisseurNomUniqueApplication>(*information, 4, false));
    return *FCopies.back();
  }

  TEnvironnementCanal FEnv;
  TRef<TMessagesEnregistres> FMessages = Creer<TMessagesEnregistres>();
  TRef<TPileGestionMessageSimple> FPile = Creer<TPileGestionMessageSimple>();
  std::vector<TRef<TFournisseurNomUniqueApplication>> FCopies;
};

TEST_F(FournisseurNomUniqueApplication, TheNameJoinsProductKindVersionAndCountry) {
  TFournisseurNomUniqueApplication& copie = Copie();
  EXPECT_EQ(copie.GetNomCourt(), "CALVANEADMINSERVEURHTTP24.0.5.17FR");
  EXPECT_EQ(copie.GetNomComplet(), "Local\\CALVANEADMINSERVEURHTTP24.0.5.17FR");
}

TEST_F(FournisseurNomUniqueApplication, ASecondCopyOfTheSessionEndsSilentlyAndTheFirstHearsOfIt) {
  TFournisseurNomUniqueApplication& premiere = Copie();
  std::vector<std::string> activations;
  premiere.SetSurActivation([&](const std::string& ASession) { activations.push_back(ASession); });
  ASSERT_TRUE(premiere.VerifierInstanceUnique(1, false, true));
  EXPECT_FALSE(Copie().VerifierInstanceUnique(1, false, true));
  // The notice reaches the first copy through the channel, so the messages are pumped until the
  // callback has run.
  EXPECT_TRUE(FEnv.Pomper([&] { return !activations.empty(); }));
  EXPECT_EQ(activations, std::vector<std::string>{"7"});
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(FournisseurNomUniqueApplication, AnotherSessionOrVersionRunsBesideTheFirst) {
  ASSERT_TRUE(Copie().VerifierInstanceUnique(1, false, false));
  EXPECT_TRUE(Copie({24, 0, 6, 1}).VerifierInstanceUnique(1, false, false));
  // Same version and so the same name as the first copy; only the session differs.
  setenv("XDG_SESSION_ID", "8", 1);
  EXPECT_TRUE(Copie().VerifierInstanceUnique(1, false, false));
  EXPECT_TRUE(FMessages->FMessages.empty());
}

TEST_F(FournisseurNomUniqueApplication, WithThreeSlotsTheFourthCopyIsToldTheLimit) {
  for (int32_t rang = 1; rang <= 3; ++rang) {
    TFournisseurNomUniqueApplication& copie = Copie();
    ASSERT_TRUE(copie.VerifierInstanceUnique(3, true, false));
    EXPECT_EQ(copie.Rang(), rang);
  }
  EXPECT_FALSE(Copie().VerifierInstanceUnique(3, true, false));
  EXPECT_EQ(
      FMessages->FMessages,
      std::vector<std::string>{"Cette application ne peut être lancée que 3 fois sur ce poste."});
  // Once the first copy ends, its slot is free again.
  FCopies.erase(FCopies.begin());
  // The refused fourth copy is still in the list but holds no slot, so the one freed by the first
  // copy is enough.
  EXPECT_TRUE(Copie().VerifierInstanceUnique(3, true, false));
}

}  // namespace
}  // namespace calvane
