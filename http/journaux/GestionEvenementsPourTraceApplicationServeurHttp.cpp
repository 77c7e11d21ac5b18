/*
 * Turns events from two managers into lines of the application trace. The constructor and the
 * destructor both go through Abonner, which calls Lier once per event type, so the same list
 * serves to subscribe and to unsubscribe. Once subscribed, each handler is called with its event,
 * formats the fields with the naming functions and passes one line to the journal. A null journal
 * leaves the subscriptions in place but makes the handlers do nothing.
 */
#include "http/journaux/GestionEvenementsPourTraceApplicationServeurHttp.h"

#include "foundation/texte/Format.h"

namespace calvane {

namespace {

// Gives the yes/no fields of the trace lines their fixed upper-case words.
const char* Booleen(bool AValeur) {
  return AValeur ? "VRAI" : "FAUX";
}

// The event type E selects the invoker, through the signature void(E&), and Methode is the handler
// bound to AObjet. The method pointer is rebuilt on each call from the same object and method, so
// the one given to Desabonner designates the subscription made earlier. A null manager is skipped,
// which lets either source be absent.
template <class E, auto Methode, class C>
void Lier(TGestionnaireInvocateursMultiples* AGestionnaire, C* AObjet, bool AAbonner) {
  if (!AGestionnaire) return;
  auto invocateur = AGestionnaire->InvocateurDeMethode<void(E&)>();
  const auto methode = TPtrMethode<void(E&)>::template De<Methode>(AObjet);
  if (AAbonner)
    invocateur->Abonner(methode);
  else
    invocateur->Desabonner(methode);
}

}  // namespace

using TGestion = TGestionEvenementsPourTraceApplicationServeurHttp;

TGestion::TGestionEvenementsPourTraceApplicationServeurHttp(
    TGestionnaireInvocateursMultiples* AGestionnaireEvenementsAppli,
    TJournalHttpPeriodiqueSimple* ATraceApplication,
    TGestionnaireInvocateursMultiples* AGestionnaireEvenementsCS)
    : FGestionnaireEvenementsAppli(AGestionnaireEvenementsAppli),
      FGestionnaireEvenementsCS(AGestionnaireEvenementsCS),
      FTraceApplication(ATraceApplication) {
  // Subscribing comes last, once the fields are set: Abonner reads both managers and the handlers
  // read FTraceApplication.
  Abonner(true);
}

// The managers hold method pointers bound to this object; without this step, a later event would
// call into a destroyed one.
TGestion::~TGestionEvenementsPourTraceApplicationServeurHttp() {
  Abonner(false);
}

// The two exclusive-mode events come from the application's manager, the four link events from the
// data server's. A new handler needs its Lier line here only, and is then removed at destruction
// as well.
void TGestion::Abonner(bool AAbonner) {
  Lier<TEvenementChangementModeExclusif, &TGestion::SurChangementModeExclusif>(
      FGestionnaireEvenementsAppli, this, AAbonner);
  Lier<TEvenementChangementVerrouModeExclusif, &TGestion::SurChangementVerrouModeExclusif>(
      FGestionnaireEvenementsAppli, this, AAbonner);
  Lier<TEvenementConnexionServeur, &TGestion::SurConnexionServeur>(FGestionnaireEvenementsCS, this,
                                                                   AAbonner);
  Lier<TEvenementDeconnexionServeur, &TGestion::SurDeconnexionServeur>(FGestionnaireEvenementsCS,
                                                                       this, AAbonner);
  Lier<TEvenementDeconnexionApplicatif, &TGestion::SurDeconnexionApplicatif>(
      FGestionnaireEvenementsCS, this, AAbonner);
  Lier<TEvenementErreurSocketTCP, &TGestion::SurErreurSocket>(FGestionnaireEvenementsCS, this,
                                                              AAbonner);
}

// The text is the enumerator's name without its prefix, so GP_ServeurHttp gives "ServeurHttp".
std::string TGestion::NomGenreProcess(TypeGenreProcess AGenre) {
  switch (AGenre) {
    case TypeGenreProcess::GP_Inconnu:
      return "Inconnu";
    case TypeGenreProcess::GP_Controleur:
      return "Controleur";
    case TypeGenreProcess::GP_Serveur:
      return "Serveur";
    case TypeGenreProcess::GP_Client:
      return "Client";
    case TypeGenreProcess::GP_ServeurHttp:
      return "ServeurHttp";
    case TypeGenreProcess::GP_Relais:
      return "Relais";
    case TypeGenreProcess::GP_ServiceWeb:
      return "ServiceWeb";
  }
  // Reached for a value outside the enumerators above; its number is traced, so 42 would appear as
  // "42". As the switch has no default, compilers can warn when a new enumerator is not handled.
  return std::to_string(static_cast<int>(AGenre));
}

// Follows the same scheme as NomGenreProcess, number fallback included, except that the silent
// cause is set apart by angle brackets.
std::string TGestion::NomCauseDeconnexion(TypeModeDeconnexionApplicatif ACause) {
  using M = TypeModeDeconnexionApplicatif;
  switch (ACause) {
    case M::MDA_Aucun:
      return "Aucun";
    case M::MDA_Silencieux:
      return "<Silencieux>";
    case M::MDA_DeconnexionParAdministrateur:
      return "DeconnexionParAdministrateur";
    case M::MDA_ArretFonctionServeur:
      return "ArretFonctionServeur";
    case M::MDA_ProduitsIncompatibles:
      return "ProduitsIncompatibles";
    case M::MDA_VersionsIncompatibles:
      return "VersionsIncompatibles";
    case M::MDA_DistributionsIncompatibles:
      return "DistributionsIncompatibles";
    case M::MDA_AdresseIpInterdite:
      return "AdresseIpInterdite";
    case M::MDA_AdresseIpInterditeACeTypeDeClient:
      return "AdresseIpInterditeACeTypeDeClient";
    case M::MDA_AdresseIpBlacklistee:
      return "AdresseIpBlacklistee";
    case M::MDA_DeconnexionParAdministrateurAvantRedemarrage:
      return "DeconnexionParAdministrateurAvantRedemarrage";
    case M::MDA_DeconnexionSurMiseEnVeille:
      return "DeconnexionSurMiseEnVeille";
    case M::MDA_DeconnexionSurChangementSessionWindows:
      return "DeconnexionSurChangementSessionWindows";
    case M::MDA_TypeClientIncompatible:
      return "TypeClientIncompatible";
  }
  return std::to_string(static_cast<int>(ACause));
}

// Unlike the other two naming functions, this one gives English words, which differ from the
// enumerator names: EES_Envoi becomes "Send" and EES_Resolution "Lookup".
std::string TGestion::NomEvenementErreurSocket(TypeEvenementErreurSocket AEvenement) {
  using E = TypeEvenementErreurSocket;
  switch (AEvenement) {
    case E::EES_General:
      return "General";
    case E::EES_Envoi:
      return "Send";
    case E::EES_Reception:
      return "Receive";
    case E::EES_Connexion:
      return "Connect";
    case E::EES_Deconnexion:
      return "Disconnect";
    case E::EES_Acceptation:
      return "Accept";
    case E::EES_Resolution:
      return "Lookup";
  }
  return std::to_string(static_cast<int>(AEvenement));
}

void TGestion::SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement) {
  if (!FTraceApplication) return;
  // The arguments must stay in the order of the placeholders. AAction has a %s and is therefore
  // passed as text, its number unnamed. A line can read "Changement mode exclusif (ME=VRAI
  // Process=Serveur #12 Validation=FAUX Action=1 Demandeur=3)".
  FTraceApplication->Tracer(Formater(
      "Changement mode exclusif (ME=%s Process=%s #%d Validation=%s Action=%s Demandeur=%d)",
      {Booleen(AEvenement.AModeExclusif), NomGenreProcess(AEvenement.AGenreProcess),
       AEvenement.AIdentConnexion, Booleen(AEvenement.AModificationsValidees),
       std::to_string(AEvenement.AAction), AEvenement.AIdentClientDemandeur}));
}

void TGestion::SurChangementVerrouModeExclusif(TEvenementChangementVerrouModeExclusif& AEvenement) {
  if (!FTraceApplication) return;
  FTraceApplication->Tracer(
      Formater("Changement verrou mode exclusif (Verrou=%s Process=%s #%d)",
               {Booleen(AEvenement.AVerrou), NomGenreProcess(AEvenement.AGenreProcess),
                AEvenement.AIdentConnexion}));
}

// The event's content is not used; its arrival is the whole information, as for
// SurDeconnexionServeur.
void TGestion::SurConnexionServeur(TEvenementConnexionServeur&) {
  if (FTraceApplication) FTraceApplication->Tracer("Connecté au serveur");
}

void TGestion::SurDeconnexionServeur(TEvenementDeconnexionServeur&) {
  if (FTraceApplication) FTraceApplication->Tracer("Deconnecté du serveur");
}

void TGestion::SurDeconnexionApplicatif(TEvenementDeconnexionApplicatif& AEvenement) {
  if (!FTraceApplication) return;
  // MDA_AdresseIpInterdite, for example, gives "Déconnexion applicatif (cause =
  // AdresseIpInterdite)".
  FTraceApplication->Tracer(
      "Déconnexion applicatif (cause = " + NomCauseDeconnexion(AEvenement.ACauseDeconnexion) + ")");
}

void TGestion::SurErreurSocket(TEvenementErreurSocketTCP& AEvenement) {
  if (!FTraceApplication) return;
  // The error code is written as received, without a description: "Erreur réseau (Event = Connect
  // ; Code = 5)".
  FTraceApplication->Tracer(
      Formater("Erreur réseau (Event = %s ; Code = %d)",
               {NomEvenementErreurSocket(AEvenement.AErrorEvent), AEvenement.AErrorCode}));
}

}  // namespace calvane
