/*
 * Turns requests such as connect, log in or disconnect into calls on the data client. A request
 * the current state refuses, or one made before there is a current state, returns false and leaves
 * the client alone. State changes are queued through the Entrer operations, and replies come back
 * through the client's callbacks. The module pointer is borrowed between Demarrer and Arreter,
 * which is why the steps that drive the client test it for null.
 */
#include "application/connexion/MachineAEtatsClientQuelm.h"

namespace calvane {

TMachineAEtatsClientQuelm::TMachineAEtatsClientQuelm(TRef<IInformationsMachineAEtats> AInformations)
    : FInformations(std::move(AInformations)) {}

// The module is stored before the first state is handed to the generic start, so a state that
// connects on arrival finds a client to drive.
void TMachineAEtatsClientQuelm::Demarrer(IGestionClientDonnees* AModule) {
  FModule = AModule;
  TMachineAEtatsClient::Demarrer(Trouver<TEtatRechercheDeServeursSuspendue>());
}

void TMachineAEtatsClientQuelm::Arreter() {
  FModule = nullptr;
  TMachineAEtatsClient::Arreter();
}

// Answers false while the client still has orders waiting: 2 pending orders give false, 0 gives
// true. Without a module there is nothing to wait for.
bool TMachineAEtatsClientQuelm::PeutChangerEtat() {
  return !FModule || FModule->GetClient().NombreOrdresEnAttente() == 0;
}

// Restarts the communications with UDP as the sole protocol. The search state is queued only if
// UDP is really active afterwards, so a failed activation leaves the machine where it was.
bool TMachineAEtatsClientQuelm::EffectuerRechercheServeurs() {
  if (!FModule) return false;
  TQsClientDonnees& client = FModule->GetClient();
  TypeContexteDesactivation desactivation;
  desactivation.Init({}, TypeModeDeconnexionApplicatif::MDA_Silencieux, true);
  client.DesactiverCommunications(desactivation, true);
  TypeContexteActivation activation;
  activation.Init(TypeEnsembleProtocoles{TypeDefinitionProtocole::UDP}, true, true);
  client.ActiverCommunications(activation, false);
  const bool actif = client.UdpActif();
  if (actif) EntrerEnRechercheDeServeurs();
  return actif;
}

bool TMachineAEtatsClientQuelm::DemanderInfosProfilsServeurs() {
  return FModule && FModule->GetClient().DemanderInfosProfilsServeurs();
}

bool TMachineAEtatsClientQuelm::RechercherServeurs() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutRechercherServeurs>()) return false;
  return EffectuerRechercheServeurs();
}

// This class answers false to ConnexionDirecte and so goes through discovery; a derived machine
// that already knows its server overrides it to connect straight away.
bool TMachineAEtatsClientQuelm::Connecter() {
  return ConnexionDirecte() ? SeConnecter() : RechercherServeurs();
}

bool TMachineAEtatsClientQuelm::SuspendreRechercheServeurs() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutSuspendreRechercheServeurs>()) return false;
  EffectuerSuspensionRecherche();
  return true;
}

bool TMachineAEtatsClientQuelm::SeConnecter() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutSeConnecter>()) return false;
  EffectuerConnexion();
  return true;
}

void TMachineAEtatsClientQuelm::EffectuerConnexion() {
  // Queued before the call, so that a state queued by a callback during ConnecterServeur comes
  // after it and is not overtaken.
  EntrerEnCoursDeConnexion();
  if (FModule)
    FModule->GetClient().ConnecterServeur(FInformations->GetAdresse(), FInformations->GetPort());
}

bool TMachineAEtatsClientQuelm::SeDeconnecter() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutSeDeconnecter>()) return false;
  return EffectuerDeconnexion();
}

bool TMachineAEtatsClientQuelm::EffectuerDeconnexion() {
  if (!FModule) return false;
  TQsClientDonnees& client = FModule->GetClient();
  TypeContexteDesactivation desactivation;
  desactivation.Init({}, TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  client.DesactiverCommunications(desactivation, false);
  // Success is judged by the TCP link being down after the call, not by the request having been
  // made.
  return !client.TcpActif();
}

bool TMachineAEtatsClientQuelm::SeLoguer(TypeStatutConnection AStatut) {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutSeLoguer>()) return false;
  EffectuerLogin(AStatut);
  return true;
}

void TMachineAEtatsClientQuelm::EffectuerLogin(TypeStatutConnection AStatut) {
  if (!FModule) return;
  TQsClientDonnees& client = FModule->GetClient();
  // Set before the request leaves, because the handler of the login reply compares it with the
  // status granted.
  client.FStatutDemande = AStatut;
  client.Identifier(client.IdentConnexion(), FInformations->GetModeLogin(),
                    FInformations->GetLogin(), FInformations->GetMotDePasse(),
                    FInformations->GetLoginEtendu(), FInformations->GetMotDePasseEtendu());
}

bool TMachineAEtatsClientQuelm::SeDeloguer() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutSeDeloguer>()) return false;
  EffectuerDelogin();
  return true;
}

bool TMachineAEtatsClientQuelm::Activer() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutActiver>()) return false;
  EffectuerActivation();
  return true;
}

bool TMachineAEtatsClientQuelm::Desactiver() {
  if (!Permis<&TEtatConnexionClientQuelm::OnPeutDesactiver>()) return false;
  EffectuerDesactivation();
  return true;
}

bool TMachineAEtatsClientQuelm::EstBaseChargee() {
  return EtatCourant() && EtatCourant()->Classe().HeriteDe(TEtatBaseChargee::ClasseStatique());
}

}  // namespace calvane
