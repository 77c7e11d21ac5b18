/*
 * Tests the state of exclusive mode and its lock, both in the general manager and in the client
 * variant, together with the network commands that act on it. Accepted changes are raised as
 * events, which the fixture turns into short strings in FVus, so a test can check refusals and
 * order at once. Commands find the manager through the extension registry, so tests that execute
 * them call Publier first. The client variant starts with its notifications suspended and delivers
 * events only after ReprendreNotifications succeeds. The last test checks the byte layout of the
 * commands' requests and needs neither manager nor registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "application/modeexclusif/CommandesModeExclusif.h"
#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/Flux.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"

namespace calvane {
namespace {

using TTrace = std::vector<std::string>;
using P = TypeGenreProcess;

class ModeExclusif : public testing::Test {
 protected:
  ModeExclusif() {
    TServicesApplication::Installer(&FBoucle);
    // The handlers are bound to the fixture itself and subscribed before any manager is made, so
    // no event of a test can be missed.
    FGestionnaire.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->Abonner(
        TPtrMethode<void(TEvenementChangementModeExclusif&)>::De<&ModeExclusif::SurMode>(this));
    FGestionnaire.InvocateurDeMethode<void(TEvenementChangementVerrouModeExclusif&)>()->Abonner(
        TPtrMethode<void(TEvenementChangementVerrouModeExclusif&)>::De<&ModeExclusif::SurVerrou>(
            this));
  }
  ~ModeExclusif() override {
    // Both extensions are withdrawn even after tests that published nothing. Leaving them would
    // keep the manager registered for the next test, while the invokers and client it was built on
    // belong to this fixture.
    TSingletonDictionnaireExtensions::SupprimerExtension(IManipulationEtatModeExclusif::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IConsultationEtatModeExclusif::IID);
    FClient.Reset();
    TServicesApplication::Installer(nullptr);
  }
  void SurMode(TEvenementChangementModeExclusif& AEvenement) {
    // The kind of process is written as its number: "mode 1 2" is the server entering exclusive
    // mode, and "mode 0 3 validé" is a client leaving it with its changes validated.
    FVus.push_back(std::string("mode ") + (AEvenement.AModeExclusif ? "1" : "0") + " " +
                   std::to_string(static_cast<int>(AEvenement.AGenreProcess)) +
                   (AEvenement.AModificationsValidees ? " validé" : ""));
  }
  void SurVerrou(TEvenementChangementVerrouModeExclusif& AEvenement) {
    FVus.push_back(std::string("verrou ") + (AEvenement.AVerrou ? "1" : "0") + " " +
                   std::to_string(static_cast<int>(AEvenement.AGenreProcess)));
  }
  // One object is registered under both interfaces, so a change made by a command through one is
  // visible to readers of the other.
  void Publier(const TRef<TGestionEtatModeExclusif>& AGestion) {
    TSingletonDictionnaireExtensions::Ajouter<IManipulationEtatModeExclusif>(
        TRef<IManipulationEtatModeExclusif>(AGestion.get()));
    TSingletonDictionnaireExtensions::Ajouter<IConsultationEtatModeExclusif>(
        TRef<IConsultationEtatModeExclusif>(AGestion.get()));
  }
  // The data server's notice of a change of its own exclusive mode.
  static void NotifierServeur(bool AModeExclusif, bool AValider) {
    TRef<TNotifierChangementModeExclusif> commande = Creer<TNotifierChangementModeExclusif>();
    commande->FGenreProcess = static_cast<int32_t>(P::GP_Serveur);
    commande->FModeExclusif = AModeExclusif;
    commande->FValider = AValider;
    // Runs the command in this process, without a network. It fails with the internal error unless
    // Publier was called before.
    commande->ExecuterLocalement();
  }

  TBouclePrincipale FBoucle;
  TGestionnaireInvocateursMultiples FGestionnaire;
  TRef<TQsClient> FClient = Creer<TQsClient>();
  TTrace FVus;
};

// A change is accepted only if it alters something and no lock forbids it. The six calls give
// three refusals: the mode while locked, a second lock, and a second entry into the mode. Refused
// calls raise no event, so FVus holds three entries.
TEST_F(ModeExclusif, ServerModeChangesOnceAndNotWhileLocked) {
  TRef<TGestionEtatModeExclusif> gestion = Creer<TGestionEtatModeExclusif>(FGestionnaire, false);
  EXPECT_TRUE(gestion->ChangerVerrou(true, P::GP_Serveur, 0));
  EXPECT_FALSE(gestion->ChangerModeExclusif(true, P::GP_Serveur, 0));
  EXPECT_FALSE(gestion->ChangerVerrou(true, P::GP_Serveur, 0));
  EXPECT_TRUE(gestion->ChangerVerrou(false, P::GP_Serveur, 0));
  EXPECT_TRUE(gestion->ChangerModeExclusif(true, P::GP_Serveur, 0));
  EXPECT_FALSE(gestion->ChangerModeExclusif(true, P::GP_Serveur, 0));
  EXPECT_EQ(FVus, (TTrace{"verrou 1 2", "verrou 0 2", "mode 1 2"}));
}

// Exclusive work validated by the data server while a base loads: that base is stale.
TEST_F(ModeExclusif, ValidatedExclusiveModeDuringALoadInvalidatesTheBase) {
  TRef<TGestionEtatModeExclusifClient> gestion =
      Creer<TGestionEtatModeExclusifClient>(FGestionnaire, *FClient);
  Publier(gestion);
  NotifierServeur(true, false);
  NotifierServeur(false, true);
  // Both notices were taken in, but the client variant is still suspended and tells the
  // subscribers nothing.
  EXPECT_TRUE(FVus.empty());
  // Resuming is refused because a validated end came during the suspension, and the suspension
  // stays in force. The caller has to reset and load again.
  EXPECT_FALSE(gestion->ReprendreNotifications());
  EXPECT_TRUE(gestion->NotificationsSuspendues());
  // The next load starts suspended again and is not disturbed.
  gestion->Reinitialiser();
  // An entry into the mode without a validated end does not make the base stale, so this time
  // resuming succeeds. The changes held before Reinitialiser are not replayed.
  NotifierServeur(true, false);
  EXPECT_TRUE(gestion->ReprendreNotifications());
  // What happened meanwhile is told to the subscribers once they listen again.
  EXPECT_EQ(FVus, TTrace{"mode 1 2"});
}

TEST_F(ModeExclusif, ClientVariantKeepsOnlyItsOwnConnectionsStates) {
  TRef<TGestionEtatModeExclusifClient> gestion =
      Creer<TGestionEtatModeExclusifClient>(FGestionnaire, *FClient);
  gestion->ReprendreNotifications();
  const int32_t moi = FClient->IdentConnexion();
  // The number moi + 1 stands for another client's connection, whose state this variant refuses to
  // keep. A lock for client 0 is accepted because 0 means all clients, this one included.
  EXPECT_FALSE(gestion->ChangerModeExclusif(true, P::GP_Client, moi + 1));
  EXPECT_TRUE(gestion->ChangerModeExclusif(true, P::GP_Client, moi));
  EXPECT_FALSE(gestion->ChangerVerrou(true, P::GP_Client, moi + 1));
  EXPECT_TRUE(gestion->ChangerVerrou(true, P::GP_Client, 0));
  // A process kind that is neither server nor client is refused even with the client's own number.
  EXPECT_FALSE(gestion->ChangerModeExclusif(true, P::GP_Inconnu, moi));
  EXPECT_TRUE(gestion->GetModeExclusifClient());
  EXPECT_TRUE(gestion->GetVerrouClient());
  EXPECT_EQ(FVus, (TTrace{"mode 1 3", "verrou 1 3"}));
}

// The manager listens to the status events of the client it was given. AutoriseConsult leaves the
// mode and the notifications as they are, while DemandeModif clears the mode and suspends
// notifications as before a first load.
TEST_F(ModeExclusif, RequestedStatusResetsTheStatesButAGrantedOneDoesNot) {
  TRef<TGestionEtatModeExclusifClient> gestion =
      Creer<TGestionEtatModeExclusifClient>(FGestionnaire, *FClient);
  gestion->ReprendreNotifications();
  gestion->ChangerModeExclusif(true, P::GP_Serveur, 0);
  TEvenementChangementStatut accorde{TypeStatutConnection::AutoriseConsult};
  FClient->Declencher(accorde);
  EXPECT_TRUE(gestion->GetModeExclusif());
  EXPECT_FALSE(gestion->NotificationsSuspendues());
  TEvenementChangementStatut demande{TypeStatutConnection::DemandeModif};
  FClient->Declencher(demande);
  EXPECT_FALSE(gestion->GetModeExclusif());
  EXPECT_TRUE(gestion->NotificationsSuspendues());
}

// Nothing is published here, so each of the four commands must throw rather than return as if
// done. The failure message names the command that did not.
TEST_F(ModeExclusif, CommandsWithoutAManagerFailWithTheInternalError) {
  std::vector<TRef<TOrdreReseau>> commandes = {
      Creer<TDemanderModeExclusif>(), Creer<TLibererModeExclusif>(),
      Creer<TNotifierChangementModeExclusif>(), Creer<TNotifierChangementVerrouModeExclusif>()};
  for (const auto& commande : commandes) {
    try {
      commande->ExecuterLocalement();
      ADD_FAILURE() << commande->Classe().Nom;
    } catch (const Exception& e) {
      EXPECT_STREQ(e.what(), "Erreur interne : Pas de gestionnaire d'état du mode exclusif");
    }
  }
}

TEST_F(ModeExclusif, TheStrictAccessorRaisesTheInternalErrorUntilAStateIsRegistered) {
  EXPECT_FALSE(ConsultationEtatModeExclusifRecensee());
  try {
    ConsultationEtatModeExclusifExigee();
    ADD_FAILURE() << "aucune exception";
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Erreur interne : Extension \"IConsultationEtatModeExclusif\" non trouvée");
  }
  TRef<TGestionEtatModeExclusif> gestion = Creer<TGestionEtatModeExclusif>(FGestionnaire, false);
  Publier(gestion);
  EXPECT_TRUE(ConsultationEtatModeExclusifRecensee());
  // The cast gives the address of the interface part within the object, which is what the registry
  // returns and may differ from the object's own address.
  EXPECT_EQ(ConsultationEtatModeExclusifExigee().get(),
            static_cast<IConsultationEtatModeExclusif*>(gestion.get()));
}

TEST_F(ModeExclusif, ReleaseWithValidationLocksThenFreesTheRequester) {
  TRef<TGestionEtatModeExclusifClient> gestion =
      Creer<TGestionEtatModeExclusifClient>(FGestionnaire, *FClient);
  Publier(gestion);
  // Without this call the events below would be held back and FVus would stay empty.
  gestion->ReprendreNotifications();
  TRef<TDemanderModeExclusif> demande = Creer<TDemanderModeExclusif>();
  demande->FIdentConnexion = FClient->IdentConnexion();
  demande->FAction = 1;
  demande->ExecuterLocalement();
  EXPECT_TRUE(demande->FAccorde);
  TRef<TLibererModeExclusif> liberation = Creer<TLibererModeExclusif>();
  liberation->FIdentConnexion = FClient->IdentConnexion();
  liberation->FValider = true;
  liberation->ExecuterLocalement();
  EXPECT_TRUE(liberation->FAccorde);
  // The validation stays readable after the release. The end of the mode is announced first, then
  // a lock and its removal for the same client.
  EXPECT_TRUE(gestion->GetValider());
  EXPECT_EQ(FVus, (TTrace{"mode 1 3", "mode 0 3 validé", "verrou 1 3", "verrou 0 3"}));
}

TEST(CommandesModeExclusif, RequestPartsHaveTheirByteLayout) {
  // Writes only the request part into memory. The bytes are copied out because the view refers to
  // the local stream, and they become uint8_t so that 0xFF compares as 255.
  auto requete = [](TOrdreReseau& AOrdre) {
    TMemoryStream flux;
    TBinaryFormatter formateur(flux);
    AOrdre.EcrireRequete(formateur);
    const std::string_view octets = flux.Octets();
    return std::vector<uint8_t>(octets.begin(), octets.end());
  };
  TRef<TNotifierChangementModeExclusif> notification = Creer<TNotifierChangementModeExclusif>();
  notification->FGenreProcess = 2;
  notification->FIdentClient = 0x0102;
  notification->FModeExclusif = true;
  notification->FValider = false;
  notification->FAction = 1;
  notification->FIdentClientDemandeur = 7;
  notification->FIdentUtilisateurDemandeur = -1;
  // Integers take four bytes, lowest byte first, and booleans one: 0x0102 gives 2, 1, 0, 0 and -1
  // gives four 0xFF. The 22 bytes are five integers and two booleans, in the order the fields are
  // set above.
  EXPECT_EQ(requete(*notification),
            (std::vector<uint8_t>{2, 0, 0, 0, 2, 1, 0, 0,    1,    0,    1,
                                  0, 0, 0, 7, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
  TRef<TLibererModeExclusif> liberation = Creer<TLibererModeExclusif>();
  liberation->FValider = true;
  liberation->FAction = 3;
  // Five bytes: the validation flag, then the action. The connection number and the granted flag
  // are not part of the request.
  EXPECT_EQ(requete(*liberation), (std::vector<uint8_t>{1, 3, 0, 0, 0}));
  TRef<TNotifierChangementVerrouModeExclusif> verrou =
      Creer<TNotifierChangementVerrouModeExclusif>();
  verrou->FGenreProcess = 3;
  verrou->FIdentClient = 5;
  verrou->FVerrou = true;
  EXPECT_EQ(requete(*verrou), (std::vector<uint8_t>{3, 0, 0, 0, 5, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace calvane
