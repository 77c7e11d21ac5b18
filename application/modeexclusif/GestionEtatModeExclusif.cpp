/*
 * Decides whether a requested change of mode or lock really changes something, stores it and
 * raises an event for it. The origin picks the state: GP_Serveur acts on the fields of the base
 * class, GP_Client goes through virtual methods that the client variant fills in. While
 * notifications are suspended, states still change but no event leaves; ReprendreNotifications
 * later replays the states that are on, unless the loaded base has become stale. The client
 * variant returns to the suspended, empty state on TCP activation events and on some status
 * changes.
 */
#include "application/modeexclusif/GestionEtatModeExclusif.h"

#include "foundation/texte/I_JournalEvenements.h"

namespace calvane {

TGestionEtatModeExclusif::TGestionEtatModeExclusif(TGestionnaireInvocateursMultiples& AGestionnaire,
                                                   bool ANotificationsSuspendues)
    : FGestionnaire(AGestionnaire), FNotificationsSuspendues(ANotificationsSuspendues) {}

// Marks the start of a new load, so an earlier verdict of staleness no longer counts.
void TGestionEtatModeExclusif::Suspendre() {
  FNotificationsSuspendues = true;
  FBaseValide = true;
}

// With a stale base, notifications stay suspended and the answer is false; only Suspendre makes
// the base valid again. The flag must be cleared before RenvoyerEtats, whose notifiers would
// otherwise send nothing.
bool TGestionEtatModeExclusif::ReprendreNotifications() {
  if (FBaseValide) {
    FNotificationsSuspendues = false;
    RenvoyerEtats();
  }
  return FBaseValide;
}

bool TGestionEtatModeExclusif::ChangerModeExclusif(bool AValeur, TypeGenreProcess AOrigine,
                                                   int32_t AIdentifiant) {
  bool change = false;
  if (AOrigine == TypeGenreProcess::GP_Serveur) {
    // The lock blocks the server's mode in both directions, on and off. The client path below does
    // not look at FVerrou.
    change = AValeur != FModeExclusif && !FVerrou;
    if (change) FModeExclusif = AValeur;
  } else if (AOrigine == TypeGenreProcess::GP_Client) {
    change = ModifierModeExclusifClient(AValeur, AIdentifiant);
  }
  if (change) NotifierModeExclusifModifie(AValeur, AIdentifiant, AOrigine);
  // True means that the state changed, even when suspension kept the event from being sent.
  return change;
}

bool TGestionEtatModeExclusif::ChangerVerrou(bool AValeur, TypeGenreProcess AOrigine,
                                             int32_t AIdentifiant) {
  bool change = false;
  if (AOrigine == TypeGenreProcess::GP_Serveur) {
    change = AValeur != FVerrou;
    FVerrou = AValeur;
  } else if (AOrigine == TypeGenreProcess::GP_Client) {
    change = ModifierVerrouClient(AValeur, AIdentifiant);
  }
  if (change) NotifierVerrouModeExclusifModifie(AValeur, AIdentifiant, AOrigine);
  return change;
}

void TGestionEtatModeExclusif::NotifierModeExclusifModifie(bool AValeur, int32_t AIdentifiant,
                                                           TypeGenreProcess AOrigine) {
  // Changes are not queued during suspension: the fields hold the latest state, and RenvoyerEtats
  // works from them. Only a validated end of the server's mode needs remembering, which is done
  // through FBaseValide.
  if (!FNotificationsSuspendues) {
    TEvenementChangementModeExclusif evenement{AValeur,
                                               AOrigine,
                                               AIdentifiant,
                                               FValider,
                                               FAction,
                                               FIdentClientDemandeur,
                                               FIdentUtilisateurDemandeur};
    FGestionnaire.InvocateurDeMethode<void(TEvenementChangementModeExclusif&)>()->GetInvocateur()(
        evenement);
  } else if (!AValeur && AOrigine == TypeGenreProcess::GP_Serveur && FValider) {
    // Exclusive work was validated while the base was loading: that base is stale.
    FBaseValide = false;
  }
}

void TGestionEtatModeExclusif::NotifierVerrouModeExclusifModifie(bool AValeur, int32_t AIdentifiant,
                                                                 TypeGenreProcess AOrigine) {
  if (FNotificationsSuspendues) return;
  // A subscriber's exception is journaled and goes no further, so ChangerVerrou still returns its
  // result. The mode notifier has no such guard and lets exceptions reach its caller.
  try {
    TEvenementChangementVerrouModeExclusif evenement{AValeur, AOrigine, AIdentifiant};
    FGestionnaire.InvocateurDeMethode<void(TEvenementChangementVerrouModeExclusif&)>()
        ->GetInvocateur()(evenement);
  } catch (const std::exception& e) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Interne", "Anomalie", 1, e.what(),
                       "TGestionEtatModeExclusif.NotifierVerrouModeExclusifModifie ()");
  }
}

// Starts suspended, so nothing is sent before the first successful ReprendreNotifications.
TGestionEtatModeExclusifClient::TGestionEtatModeExclusifClient(
    TGestionnaireInvocateursMultiples& AGestionnaire, TQsClient& AClient)
    : TGestionEtatModeExclusif(AGestionnaire, true), FClient(AClient) {
  FClient.Abonner<TEvenementChangementActivationTcp>(
      TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
          &TGestionEtatModeExclusifClient::SurActivationTcp>(this));
  FClient.Abonner<TEvenementChangementStatut>(
      TGestionnaireEvenement<TEvenementChangementStatut>::De<
          &TGestionEtatModeExclusifClient::SurChangementStatut>(this));
}

// Both handlers point to this object and must be removed before it goes; the client therefore has
// to outlive it.
TGestionEtatModeExclusifClient::~TGestionEtatModeExclusifClient() {
  FClient.Desabonner<TEvenementChangementActivationTcp>(
      TGestionnaireEvenement<TEvenementChangementActivationTcp>::De<
          &TGestionEtatModeExclusifClient::SurActivationTcp>(this));
  FClient.Desabonner<TEvenementChangementStatut>(
      TGestionnaireEvenement<TEvenementChangementStatut>::De<
          &TGestionEtatModeExclusifClient::SurChangementStatut>(this));
}

// Statuses 0 to 2 keep the states and higher ones reset them. The test uses the enum's numeric
// values, so reordering the enum would change it.
void TGestionEtatModeExclusifClient::SurChangementStatut(TEvenementChangementStatut& AEvenement) {
  // A request or a refusal rather than a granted status.
  if (static_cast<uint8_t>(AEvenement.AStatut) >= 3) Reinitialiser();
}

// The fields are cleared directly, without the notifiers, so subscribers receive no event for the
// states that end here.
void TGestionEtatModeExclusifClient::Reinitialiser() {
  FModeExclusif = false;
  FVerrou = false;
  FModeExclusifClient = false;
  FVerrouClient = false;
  Suspendre();
}

bool TGestionEtatModeExclusifClient::ModifierModeExclusifClient(bool AValeur,
                                                                int32_t AIdentifiant) {
  // The connection number is asked for at each call instead of being kept. On connection 12, a
  // first (true, 12) returns true, a repeat returns false, and (true, 15) is ignored.
  if (AIdentifiant != FClient.IdentConnexion()) return false;
  const bool change = AValeur != FModeExclusifClient;
  FModeExclusifClient = AValeur;
  return change;
}

bool TGestionEtatModeExclusifClient::ModifierVerrouClient(bool AValeur, int32_t AIdentifiant) {
  // Unlike the mode, the lock also accepts 0, meaning everyone. After (true, 0) then (false, 5),
  // connection 5 is unlocked while connection 8 stays locked.
  if (AIdentifiant != FClient.IdentConnexion() && AIdentifiant != 0) return false;
  const bool change = AValeur != FVerrouClient;
  FVerrouClient = AValeur;
  return change;
}

// Calls the notifiers directly, because ChangerModeExclusif and ChangerVerrou would find the
// stored values unchanged and send nothing. States that are off are not sent, and the events carry
// 0 instead of a connection number.
void TGestionEtatModeExclusifClient::RenvoyerEtats() {
  if (FModeExclusif) NotifierModeExclusifModifie(true, 0, TypeGenreProcess::GP_Serveur);
  if (FVerrou) NotifierVerrouModeExclusifModifie(true, 0, TypeGenreProcess::GP_Serveur);
  if (FModeExclusifClient) NotifierModeExclusifModifie(true, 0, TypeGenreProcess::GP_Client);
  if (FVerrouClient) NotifierVerrouModeExclusifModifie(true, 0, TypeGenreProcess::GP_Client);
}

}  // namespace calvane
