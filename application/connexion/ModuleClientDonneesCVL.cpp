/*
 * Connects a data client to the state machine, turning network callbacks and events into queued
 * states, messages and journal lines. The server's description leads to Connecte, an accepted
 * login to Logue, a loaded base to BaseChargee, and the end of the link to Deconnecte. The
 * constructor installs the handlers and the destructor removes them, because several hold a plain
 * pointer to the module. The login and disconnection handlers also leave facts the machine uses
 * later, such as whether a session is established and when a suspension ends.
 */
#include "application/connexion/ModuleClientDonneesCVL.h"

#include "application/connexion/CompatibiliteApplications.h"
#include "application/connexion/I_MachineAEtatsClientQuelm.h"
#include "application/connexion/ImplInformationsMachineAEtats.h"
#include "application/connexion/LectureBasePubliee.h"
#include "application/modeexclusif/I_ConsultationEtatModeExclusif.h"
#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Format.h"
#include "foundation/texte/I_JournalEvenements.h"
#include "platform/erreurs/Exception.h"
#include "shared/application/InformationApplication.h"
#include "shared/maj/I_ClientSvcMaj.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

// Borrowed pointer to the module built last; it owns nothing and is null when that module is gone.
TModuleClientDonneesCVL* GModuleCourant = nullptr;

constexpr const char* kTexteServeurInaccessible =
    "Le serveur n'est plus accessible (erreur n° %d).\r\nVérifiez :\r\n- le fonctionnement du "
    "réseau\r\n- le fonctionnement du serveur";
constexpr const char* kTexteServeurIntrouvable =
    "Le serveur est introuvable (erreur n° %d).\r\nVérifiez :\r\n- les paramètres de "
    "connexion\r\n- l'état du serveur\r\n- la configuration du  réseau";
constexpr const char* kTexteAdresseInconnue =
    "Adresse de connexion inconnue (erreur n° %d).\r\nVérifiez :\r\n- les paramètres saisis.";

// Moves of the machine, when one is registered.
template <void (IMachineAEtatsClientQuelm::*Entrer)()>
void EntrerEtat() {
  if (TRef<IMachineAEtatsClientQuelm> machine = MachineAEtatsClientQuelm())
    (machine.get()->*Entrer)();
}

void NoterSessionEtablie(bool AValeur) {
  if (TRef<IInformationsMachineAEtats> informations = InformationsMachineAEtats())
    informations->SetSessionEtablie(AValeur);
}

// Falls back to a fixed name, so messages can still be built when no application information is
// registered.
std::string NomApplication() {
  TRef<IInformationApplication> information = InformationApplication();
  return information ? information->NomComplet() : std::string("CALVANE");
}

}  // namespace

TModuleClientDonneesCVL* TModuleClientDonneesCVL::Courant() {
  return GModuleCourant;
}

// Uses the client it is given or creates one. FInfosBasePubliee is built from FClient, and C++
// initialises members in the order of their declaration, so FClient has to be declared first.
TModuleClientDonneesCVL::TModuleClientDonneesCVL(bool AAvecPatienceServeur,
                                                 TRef<IGestionMessagesEvenementsReseau> AMessages,
                                                 TypeGenreProcess AGenreProcess,
                                                 TRef<TQsClientDonnees> AClient)
    : FMessages(std::move(AMessages)),
      FAvecPatienceServeur(AAvecPatienceServeur),
      FClient(AClient ? std::move(AClient) : Creer<TQsClientDonnees>()),
      FInfosBasePubliee(
          Creer<TImplInfosBasePublieeServeur>(FClient->GetGestionnaireInvocateurs())) {
  // Discovery uses the same UDP port on both sides. The TCP port set here differs from the one
  // passed to ConnecterServeur, which comes from the machine information.
  FClient->SetPortLocalUdp("55000");
  FClient->SetPortDistantUdp("55000");
  FClient->SetPortDistantTcp("49200");
  FClient->SetGenreApplication(AGenreProcess);
  FClient->SetGenreProduit(PQS_CALVANE);
  FClient->SetNomApplication("CALVANE");
  FClient->SetKeepAlive(true);
  FClient->FConnexionAutomatique = false;

  // The loss of one link may be reported both here and by FSurDeconnexionServeur. Both ask for
  // Deconnecte, so the arrival in that state has to bear repetition.
  FClient->FSurDesactivationTcp = [] {
    EntrerEtat<&IMachineAEtatsClientQuelm::EntrerDeconnecte>();
  };
  FClient->FSurConnexionServeur = [](int32_t) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Analyse", "Informations", 1, "", "Connecté au serveur");
  };
  FClient->FSurDeconnexionServeur = [](int32_t) {
    // Every end of the link, whichever side closed it.
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Analyse", "Informations", 1, "", "Deconnecté du serveur");
    EntrerEtat<&IMachineAEtatsClientQuelm::EntrerDeconnecte>();
  };
  FClient->FSurTrameRejetee = [](const std::string& AAdresse, const std::string& ARaison) {
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Analyse", "Anomalie", 1, ARaison,
                       Formater("Trame du serveur %s rejetée", {AAdresse}));
  };
  FClient->FSurReceptionHostServeur = [this](const TEnvoiHostServeur& AHost) {
    // The name and identifier are stored before Connecte is queued, because what follows, up to
    // the download of the base, relies on them.
    FInfosBasePubliee->SetNom(AHost.FNomFichier);
    FInfosBasePubliee->SetDescription(AHost.FIdentifiantBase);
    EntrerEtat<&IMachineAEtatsClientQuelm::EntrerConnecte>();
    return true;
  };
  FClient->FSurErreurSocket = [this](int ACode, TypeEvenementErreurSocket AEvenement) {
    SurErreurSocket(ACode, AEvenement);
  };
  FClient->FSurReponseLogin = [this](const TEvenementReponseLogin& AReponse) {
    SurReponseLogin(AReponse);
  };
  FClient->FSurVerifierCompatibilite = [this](const TEnvoiHostServeur& AHost,
                                              TypeModeDeconnexionApplicatif& ACause) {
    return SurVerifierCompatibilite(AHost, ACause);
  };
  FClient->Abonner<TEvenementMettreAJour>(
      TGestionnaireEvenement<TEvenementMettreAJour>::De<&TModuleClientDonneesCVL::SurMettreAJour>(
          this));
  FClient->Abonner<TEvenementDeconnexionApplicatif>(
      TGestionnaireEvenement<TEvenementDeconnexionApplicatif>::De<
          &TModuleClientDonneesCVL::SurDeconnexionApplicatifEvenement>(this));
  FClient->Abonner<TEvenementVersionServeurIncompatible>(
      TGestionnaireEvenement<TEvenementVersionServeurIncompatible>::De<
          &TModuleClientDonneesCVL::SurIncompatible>(this));
  FClient->Abonner<TEvenementMauvaisFormatEchangeDonnees>(
      TGestionnaireEvenement<TEvenementMauvaisFormatEchangeDonnees>::De<
          &TModuleClientDonneesCVL::SurMauvaisFormat>(this));
  // Published last, so Courant does not return a module whose handlers are still being installed.
  GModuleCourant = this;
}

// The client is held by counted reference and may have been supplied by the caller, so it can
// outlive the module. A handler left behind would then call a destroyed object. Each removal names
// the same method and object as its subscription, and a handler added to the constructor needs its
// counterpart here.
TModuleClientDonneesCVL::~TModuleClientDonneesCVL() {
  FClient->Desabonner<TEvenementDeconnexionApplicatif>(
      TGestionnaireEvenement<TEvenementDeconnexionApplicatif>::De<
          &TModuleClientDonneesCVL::SurDeconnexionApplicatifEvenement>(this));
  FClient->Desabonner<TEvenementVersionServeurIncompatible>(
      TGestionnaireEvenement<TEvenementVersionServeurIncompatible>::De<
          &TModuleClientDonneesCVL::SurIncompatible>(this));
  FClient->Desabonner<TEvenementMauvaisFormatEchangeDonnees>(
      TGestionnaireEvenement<TEvenementMauvaisFormatEchangeDonnees>::De<
          &TModuleClientDonneesCVL::SurMauvaisFormat>(this));
  FClient->FSurDesactivationTcp = nullptr;
  FClient->FSurConnexionServeur = nullptr;
  FClient->FSurDeconnexionServeur = nullptr;
  FClient->FSurTrameRejetee = nullptr;
  FClient->FSurReceptionHostServeur = nullptr;
  FClient->FSurErreurSocket = nullptr;
  FClient->FSurReponseLogin = nullptr;
  FClient->FSurVerifierCompatibilite = nullptr;
  FClient->Desabonner<TEvenementMettreAJour>(
      TGestionnaireEvenement<TEvenementMettreAJour>::De<&TModuleClientDonneesCVL::SurMettreAJour>(
          this));
  // Another module may have become current since this one was built; its registration must stay.
  if (GModuleCourant == this) GModuleCourant = nullptr;
}

TypeCompatibiliteApplications TModuleClientDonneesCVL::SurVerifierCompatibilite(
    const TEnvoiHostServeur& AHost, TypeModeDeconnexionApplicatif& ACause) {
  TypeProduitsAcceptes produits;
  // A host that announces no assigned product is put among the accepted ones, beside this
  // application's own.
  produits.Inclure(PQS_NONASSIGNE);
  produits.Inclure(PQS_CALVANE);
  return TesterCompatibilite(AHost, 3, produits, TQsClient::VersionApplication(),
                             TypePaysDistribution::FRANCE, ACause);
}

void TModuleClientDonneesCVL::SurMettreAJour(TEvenementMettreAJour& AEvenement) {
  // Set to failure first, so each early return reports that nothing was installed.
  AEvenement.AMiseAJourReussie = false;
  // Guards against a second request that arrives while an installation is still running.
  if (FMiseAJourEnCours) return;
  TRef<IClientSvcMajSecondaire> client = Interroger<IClientSvcMajSecondaire>(ClientSvcMaj());
  if (!client) return;
  FMiseAJourEnCours = true;
  // Already downloaded when the versions are compatible: the service then only installs
  // a version it holds.
  const auto niveau = static_cast<int32_t>(AEvenement.ACompatibilite);
  try {
    // The second argument is true for levels 0, 1 and 3, and false for 2 and for 4 and above. It
    // depends on the numeric order of the compatibility values, so inserting one in the
    // enumeration changes the choice made here.
    AEvenement.AMiseAJourReussie =
        client->InstallerVersionServeur(AEvenement.AHost.FVersion, niveau < 2 || niveau == 3, true);
  } catch (...) {
    // Lowered before the exception goes on; left raised, it would make the module ignore later
    // updates.
    FMiseAJourEnCours = false;
    throw;
  }
  FMiseAJourEnCours = false;
}

// Without a message service the text is dropped, so callers need not test for one.
void TModuleClientDonneesCVL::Montrer(const std::string& AMessage, const std::string& ATitre) {
  if (FMessages) FMessages->AfficherMessage(KGenreMessageInformation, AMessage, ATitre);
}

// Closes the link when the error calls for it, then picks a title and a text by event. A
// connection error with code 42 gives "Connexion impossible" and the text for a server not found,
// with 42 in it; an event not listed keeps the general title and the text for a server no longer
// reachable.
void TModuleClientDonneesCVL::SurErreurSocket(int& ACode, TypeEvenementErreurSocket AEvenement) {
  using E = TypeEvenementErreurSocket;
  // A send error leaves the link open, whereas the other events close it at once, before any
  // message is shown.
  if (AEvenement != E::EES_Envoi)
    FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
  std::string titre = "Erreur réseau";
  const char* modele = kTexteServeurInaccessible;
  switch (AEvenement) {
    case E::EES_Envoi:
    case E::EES_Reception:
    case E::EES_Deconnexion:
      titre = "Connexion interrompue";
      break;
    case E::EES_Connexion:
      titre = "Connexion impossible";
      modele = kTexteServeurIntrouvable;
      break;
    case E::EES_Resolution:
      titre = "Connexion impossible";
      modele = kTexteAdresseInconnue;
      break;
    default:
      break;
  }
  TRef<IInformationsMachineAEtats> informations = InformationsMachineAEtats();
  // Once logged in, the machine retries a lost server without disturbing anyone.
  const bool silencieux =
      AEvenement == E::EES_Connexion && informations && informations->GetSessionEtablie();
  // Silence covers connection errors alone: a failed address resolution or an interrupted
  // reception is shown even when a session had been established.
  if (!silencieux) AfficherMessage(titre, Formater(modele, {ACode}), false);
  ACode = 0;
}

// Reduces the reply to two flags that give three outcomes. Accepted leads to Logue; refused with
// disconnection logs out, closes the link and leads to Deconnecte; refused without it leads back
// to Connecte on the same link. A super-user already logged in elsewhere sets neither flag and so
// takes the third way.
void TModuleClientDonneesCVL::SurReponseLogin(const TEvenementReponseLogin& AReponse) {
  using R = TypeResultatReponseLogin;
  bool accepte = false;
  bool deconnecter = false;
  TRef<IGestionUtilisateurConnecte> utilisateur =
      TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
  // Level 0, the lowest used here, stands in when no user service is registered.
  const int32_t niveau = utilisateur ? utilisateur->GetNiveau(FClient->IdentServeurDonnees()) : 0;
  switch (AReponse.AResultat) {
    case R::LoginOk:
      // An automatic request answered with consultation only needs consent below level 2: at level
      // 1 AccepterConsultationSeule decides, and a no disconnects; at level 2 the login is
      // accepted directly.
      if (FClient->FStatutDemande == TypeStatutConnection::DemandeAutomatique &&
          AReponse.AStatut == TypeStatutConnection::AutoriseConsult && niveau < 2) {
        accepte = AccepterConsultationSeule();
        deconnecter = !accepte;
      } else {
        accepte = true;
      }
      break;
    case R::UtilisateurDejaLogue:
      AfficherMessage("", "Le superviseur est déjà connecté sur un autre poste.", false);
      break;
    case R::MotDePasseIncorrect:
    case R::LoginInconnu:
      // Ends direct mode: the server machine's next Connecter goes through discovery instead of
      // retrying the same address.
      NoterSessionEtablie(false);
      deconnecter = DeconnecterSurRefus(AReponse.AResultat);
      AfficherMessage("Accès à la base impossible !",
                      "L'identifiant et le mot de passe saisis ne correspondent à aucun "
                      "utilisateur défini pour ce mode de connexion.\r\nPour information, la "
                      "saisie du mot de passe doit respecter les minuscules et majuscules.\r"
                      "Veuillez recommencer.",
                      false);
      break;
    case R::ConnexionRefusee:
    case R::GenreClientNonAutorise:
      deconnecter = DeconnecterSurRefus(AReponse.AResultat);
      // A login failed here says why: the administrator reads it in the journal.
      if (!FClient->CauseEchecLogin().empty())
        AfficherMessage("Connexion refusée", FClient->CauseEchecLogin(), false);
      break;
    default:
      break;
  }
  // Called for refusals as well as successes, and before a state is queued, so the work done after
  // a login is finished when the machine moves on.
  ApresLogin(static_cast<uint8_t>(niveau), AReponse.AGenreUtilisateur, AReponse.AResultat, accepte);
  if (accepte) {
    // A link lost while the login ended (the users download waits for the data
    // server) has already sent the machine to Deconnecte: it stays there.
    if (FClient->TcpActif()) EntrerEtat<&IMachineAEtatsClientQuelm::EntrerLogue>();
  } else if (deconnecter) {
    // Comes before the link is closed, while the connection it names still exists.
    FClient->Deloguer(AReponse.AIdentConnexion);
    // The link goes with the login: a link left open would hold the machine in Deconnecte
    // with nothing to retry, where a closed one is connected again as the machine says.
    FClient->Tcp().Desactiver(TypeModeDeconnexionApplicatif::MDA_Aucun, true);
    EntrerEtat<&IMachineAEtatsClientQuelm::EntrerDeconnecte>();
  } else {
    // The link is kept. In the server's machine, arriving in Connecte from Connecte makes the next
    // login wait for the retry delay.
    EntrerEtat<&IMachineAEtatsClientQuelm::EntrerConnecte>();
  }
}

// Tells the user why the server ended the connection and keeps what the reconnection needs. It
// queues no state itself; the move to Deconnecte comes from the callbacks that report the end of
// the link.
void TModuleClientDonneesCVL::SurDeconnexionApplicatif(
    TEvenementDeconnexionApplicatif& AEvenement) {
  using M = TypeModeDeconnexionApplicatif;
  AvantDeconnexion(false);
  switch (AEvenement.ACauseDeconnexion) {
    case M::MDA_DeconnexionParAdministrateur:
    case M::MDA_ArretFonctionServeur:
      Montrer("Votre connexion a été interrompue par l'administrateur système", "");
      break;
    case M::MDA_AdresseIpInterdite:
      Montrer(
          "La connexion à la base n'est pas autorisée à partir de ce poste. Son adresse IP "
          "est interdite.",
          "Accès à la base interdit !");
      break;
    case M::MDA_AdresseIpInterditeACeTypeDeClient:
      Montrer(Formater("Vous n'êtes pas autorisé à lancer %s depuis cette machine.",
                       {NomApplication()}),
              "");
      break;
    case M::MDA_AdresseIpBlacklistee:
      // The value received is added to the current time, so it is used as a duration in days: 5
      // minutes is about 0.00347. The end is computed before the message is shown, so time spent
      // reading it does not lengthen the suspension. Reconnecter compares this date with the
      // clock.
      FDateFinBlacklistage = TUtilitaireDateTime::Maintenant() + AEvenement.ADateDeconnexion;
      Montrer(
          "Vous avez dépassé le nombre de mauvaises identifications autorisées. Votre accès "
          "à la base est momentanément suspendu.\r\nVeuillez patienter avant de vous "
          "reconnecter.",
          "Accès à la base suspendu !");
      break;
    case M::MDA_DeconnexionParAdministrateurAvantRedemarrage:
      Montrer(
          "Votre connexion a été interrompue par l'administrateur système avant remise en "
          "service.",
          "");
      // The server is about to return, so the session is marked established and the machine
      // retries directly instead of searching, even if no login had succeeded.
      NoterSessionEtablie(true);
      break;
    default:
      break;
  }
}

// Explains a refusal based on product, version or distribution; the last two share one text that
// shows both versions. Other causes show nothing here.
void TModuleClientDonneesCVL::SurIncompatible(TEvenementVersionServeurIncompatible& AEvenement) {
  using M = TypeModeDeconnexionApplicatif;
  const std::string versionServeur = AEvenement.AHost.FVersion.EnChaine();
  const std::string versionClient = TQsClient::VersionApplication().EnChaine();
  switch (AEvenement.ACause) {
    case M::MDA_ProduitsIncompatibles:
      AfficherMessage(Formater("Vous ne pouvez pas vous connecter à %s", {versionServeur}),
                      "Veuillez vérifier vos paramètres de connexion.", true);
      break;
    case M::MDA_VersionsIncompatibles:
    case M::MDA_DistributionsIncompatibles:
      AfficherMessage(
          "Versions du serveur et du relais incompatibles.",
          "Version du client : " + versionClient + "\r\nVersion du serveur : " + versionServeur,
          true);
      break;
    default:
      break;
  }
}

void TModuleClientDonneesCVL::SurMauvaisFormat(TEvenementMauvaisFormatEchangeDonnees&) {
  TRef<IInformationApplication> information = InformationApplication();
  // Without registered application information the product word is left blank and the message is
  // still shown.
  Montrer(Formater("Le serveur choisi n'est pas compatible avec un client %s.",
                   {information ? information->MotProduit() : std::string()}),
          "Connexion impossible");
}

// Passes true to AvantDeconnexion because the departure is asked for on this side; a disconnection
// announced by the server passes false. SeDeconnecter still asks the current state, which may
// refuse.
void TModuleClientDonneesCVL::Abandonner() {
  AvantDeconnexion(true);
  if (TRef<IMachineAEtatsClientQuelm> machine = MachineAEtatsClientQuelm())
    machine->SeDeconnecter();
}

void TModuleClientDonneesCVL::LireBase(TRuzBase& ABase, TMemoryStream& AFluxBase,
                                       TMemoryStream& AFluxParametres, bool AVerifierVersion) {
  LireBasePublieeDepuisFlux(ABase, AFluxBase, AFluxParametres, AVerifierVersion);
}

// Downloads and reads the base with updates locked throughout, so that none is applied to a
// half-read base. On success the next state is queued here. On a standard exception the caller's
// reference is emptied and the exception goes on, so the caller has to be ready for both.
void TModuleClientDonneesCVL::ChargerBaseEtParametresUtilisateurs(
    TRef<TRuzBase>& ABase, ITelechargeurRuzBase& ATelechargeur, uint8_t AModeLecture) {
  SetChargementBaseEnCours(true);
  FClient->VerrouillerMaJBase();
  TMemoryStream fluxBase;
  TMemoryStream fluxParametres;
  // Shared by the success and failure paths. The lock is tested first because it may already have
  // been released during the load.
  auto deverrouiller = [this] {
    if (FClient->MaJBaseVerrouillee()) FClient->DeverrouillerMaJBase(true);
    SetChargementBaseEnCours(false);
  };
  try {
    TRef<IGestionUtilisateurConnecte> utilisateur =
        TSingletonDictionnaireExtensions::Extension<IGestionUtilisateurConnecte>();
    std::string nomBase;
    ATelechargeur.Telecharger(utilisateur ? utilisateur->GetNumeroUtilisateur() : 0,
                              utilisateur ? utilisateur->GetIdentServeurDonnees() : 0,
                              utilisateur ? utilisateur->GetIdentConnexion() : 0, 3, nomBase,
                              fluxBase, fluxParametres);
    // The downloader has just written to both streams, so they are rewound for the reading to
    // start at their first byte.
    fluxBase.SetPosition(0);
    fluxParametres.SetPosition(0);
    if (!ABase) throw Exception("Pas de base à charger");
    // Modes 3 and 4 skip the version check; mode 0, which the server's machine passes, performs
    // it.
    LireBase(*ABase, fluxBase, fluxParametres, AModeLecture != 3 && AModeLecture != 4);
    ABase->SetNomBase(nomBase);
    if (TRef<IConsultationEtatModeExclusif> consultation = ConsultationEtatModeExclusif()) {
      // A false answer leads to Logue instead of BaseChargee. In the server's machine, arriving in
      // Logue arms the load again, so the base is then fetched once more.
      if (consultation->ReprendreNotifications())
        EntrerEtat<&IMachineAEtatsClientQuelm::EntrerBaseChargee>();
      else
        EntrerEtat<&IMachineAEtatsClientQuelm::EntrerLogue>();
    } else {
      EntrerEtat<&IMachineAEtatsClientQuelm::EntrerBaseChargee>();
    }
  } catch (const std::exception& e) {
    deverrouiller();
    if (TRef<IJournauxEvenements> journaux = JournauxEvenements())
      journaux->Ecrire("Interne", "Anomalie", 1, e.what(),
                       "TModuleClientDonneesCVL.ChargerBaseEtParametresUtilisateurs");
    // Empties the caller's own reference, so a partly read base cannot be taken for a loaded one.
    ABase.Reset();
    throw;
  }
  // Reached once the base has been read and the next state queued; updates may be applied from
  // here on.
  deverrouiller();
}

}  // namespace calvane
