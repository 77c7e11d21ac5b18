/*
 * Keeps a server attached to its data server through states that act on arrival or when idle,
 * while the machine's methods do the work. The normal path is search or connection, login, load of
 * the base, then activation; a lost link closes the base and leads to reconnection. The flag for
 * an established session, set on arrival in the logged-in state, switches the machine from
 * discovery to direct connection. Attempts and repeated logins are spaced by the same delay, so
 * idle steps may ask as often as they like. The machine also owns the timer and keeps track of the
 * loaded base, which must be released before another is loaded.
 */
#include "application/connexion/MachineAEtatsServeurHttp.h"

#include "application/bases/GestionnaireRuzBaseAffichee.h"
#include "application/bases/ListeRuzBases.h"
#include "application/connexion/FichierMDPSPRPourServiceNT.h"
#include "application/connexion/InfosServeurConnecte.h"
#include "application/connexion/ModuleClientDonneesCVL.h"
#include "application/connexion/ParametresConnexionServiceNTClient.h"
#include "application/connexion/TelechargeurRuzBaseServeurPublie.h"
#include "application/journaux/JournalException.h"
#include "application/messages/GestionMessageALireClient.h"
#include "application/modeexclusif/GestionEtatModeExclusif.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/telechargement/GestionCacheRuzBase.h"
#include "application/transferts/GestionnaireTransfertFluxClient.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ServicesApplication.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

// Differences between two TDateTime values are in days, and this factor turns them into minutes:
// 15 seconds is about 0.0001736 day, which gives 0.25 minute.
constexpr double kMinutesParJourMachine = 24.0 * 60.0;

class TEtatServeurHttpEnRechercheDeServeurs : public TEtatEnRechercheDeServeurs {
  CALVANE_CLASSE(TEtatServeurHttpEnRechercheDeServeurs, TEtatEnRechercheDeServeurs)
};

class TEtatServeurHttpRechercheDeServeursSuspendue : public TEtatRechercheDeServeursSuspendue {
  CALVANE_CLASSE(TEtatServeurHttpRechercheDeServeursSuspendue, TEtatRechercheDeServeursSuspendue)

 public:
  explicit TEtatServeurHttpRechercheDeServeursSuspendue(TMachineAEtatsServeurHttp& AMachine)
      : FMachine(AMachine) {}
  void SurArrivee(TEtatConnexionClient* APrecedent) override {
    // No previous state means the machine has just started. SeConnecter bypasses the choice made
    // in Connecter and uses the address already in the machine information; a later return to this
    // state goes through the idle step instead.
    if (!APrecedent && FMachine.FConnexionImmediate) FMachine.SeConnecter();
  }
  bool SurIdle() override {
    FMachine.Connecter();
    return false;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpEnCoursDeConnexion : public TEtatEnCoursDeConnexion {
  CALVANE_CLASSE(TEtatServeurHttpEnCoursDeConnexion, TEtatEnCoursDeConnexion)

 public:
  explicit TEtatServeurHttpEnCoursDeConnexion(TMachineAEtatsServeurHttp& AMachine)
      : FMachine(AMachine) {}
  // Marks the attempt: the next one in direct mode waits the reconnection delay.
  void SurArrivee(TEtatConnexionClient*) override { FMachine.Informations().NoterActivite(); }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpConnecte : public TEtatConnecte {
  CALVANE_CLASSE(TEtatServeurHttpConnecte, TEtatConnecte)

 public:
  explicit TEtatServeurHttpConnecte(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  // A new link logs in at once: the data server closes a link left without login, so only a
  // login asked again on the same link waits.
  void SurArrivee(TEtatConnexionClient* APrecedent) override {
    // A null or different previous state means a new link, so the login is not delayed. Coming
    // from EnCoursDeConnexion passes true; Connecte entered again after a refused login passes
    // false and the delay applies.
    FMachine.EssayerLogin(dynamic_cast<TEtatServeurHttpConnecte*>(APrecedent) == nullptr);
  }
  bool SurIdle() override {
    // Picks up a login that EssayerLogin put off. The call may put it off again, and the flag
    // falls once the delay has passed.
    if (FMachine.LoginEnAttente()) FMachine.EssayerLogin(false);
    return true;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpDeconnecte : public TEtatDeconnecte {
  CALVANE_CLASSE(TEtatServeurHttpDeconnecte, TEtatDeconnecte)

 public:
  explicit TEtatServeurHttpDeconnecte(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  // The loaded base does not survive the link. Closing is harmless when nothing is loaded, so this
  // arrival may be repeated.
  void SurArrivee(TEtatConnexionClient*) override { FMachine.FermerBaseAffichee(); }
  // The delay is enforced here, as the permission SeConnecter asks for. Reconnecter can therefore
  // run at each idle step: in direct mode the attempts that come too early are simply refused.
  bool OnPeutSeConnecter() override { return FMachine.PeutSeReconnecter(); }
  bool SurIdle() override {
    FMachine.Reconnecter();
    return true;
  }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpLogue : public TEtatLogue {
  CALVANE_CLASSE(TEtatServeurHttpLogue, TEtatLogue)

 public:
  explicit TEtatServeurHttpLogue(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  void SurArrivee(TEtatConnexionClient*) override {
    // Direct mode from now on: a lost link is retried on this address.
    FMachine.Informations().SetSessionEtablie(true);
    // The load is left to the idle step, so the arrival itself stays short.
    FACharger = true;
  }
  bool SurIdle() override {
    if (!FACharger) return true;
    // Lowered before the load so that one arrival gives one load, even if idle steps run again
    // meanwhile or the load fails. A new arrival in this state arms it again.
    FACharger = false;
    FMachine.ChargerBase();
    return false;
  }
  bool OnPeutSeDeconnecter() override { return true; }

 private:
  TMachineAEtatsServeurHttp& FMachine;
  bool FACharger = false;
};

class TEtatServeurHttpDelogue : public TEtatDelogue {
  CALVANE_CLASSE(TEtatServeurHttpDelogue, TEtatDelogue)
};

class TEtatServeurHttpBaseChargee : public TEtatBaseChargee {
  CALVANE_CLASSE(TEtatServeurHttpBaseChargee, TEtatBaseChargee)

 public:
  explicit TEtatServeurHttpBaseChargee(TMachineAEtatsServeurHttp& AMachine) : FMachine(AMachine) {}
  void SurArrivee(TEtatConnexionClient*) override {
    // The indicator of the machine information decides whether activation follows the load by
    // itself; otherwise the machine waits here until Activer is called.
    if (FMachine.Informations().GetIndicateur()) FMachine.Activer();
  }
  bool OnPeutDesactiver() override { return true; }

 private:
  TMachineAEtatsServeurHttp& FMachine;
};

class TEtatServeurHttpActive : public TEtatActive {
  CALVANE_CLASSE(TEtatServeurHttpActive, TEtatActive)
};

class TEtatServeurHttpDesactive : public TEtatDesactive {
  CALVANE_CLASSE(TEtatServeurHttpDesactive, TEtatDesactive)
};

}  // namespace

TMachineAEtatsServeurHttp::TMachineAEtatsServeurHttp(TRef<IInformationsMachineAEtats> AInformations,
                                                     TRef<ITelechargeurRuzBase> ATelechargeur,
                                                     TypeFabriqueBase AFabrique)
    : TMachineAEtatsClientQuelm(std::move(AInformations)),
      FTelechargeur(std::move(ATelechargeur)),
      FFabrique(std::move(AFabrique)) {
  // Gives the field a value before any source is read, since GetMotDePasseSPR returns it as it
  // stands when neither the parameters nor the file supply one.
  FMotDePasseSPRStocke.Creer("");
}

// Covers a machine destroyed without Arreter; after Arreter the identifier is already 0 and
// nothing happens.
TMachineAEtatsServeurHttp::~TMachineAEtatsServeurHttp() {
  ArreterMinuterie();
}

void TMachineAEtatsServeurHttp::Demarrer(IGestionClientDonnees* AModule) {
  TMachineAEtatsClientQuelm::Demarrer(AModule);
  // An identifier of 0 means no timer. Testing it keeps a second start from creating a second
  // timer whose identifier would replace the first, which could then no longer be stopped.
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle(); boucle && FMinuterie == 0)
    FMinuterie = boucle->DemarrerMinuterie(std::chrono::milliseconds(1000), true, [] {});
}

void TMachineAEtatsServeurHttp::Arreter() {
  ArreterMinuterie();
  TMachineAEtatsClientQuelm::Arreter();
}

void TMachineAEtatsServeurHttp::ArreterMinuterie() {
  if (FMinuterie == 0) return;
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
    boucle->ArreterMinuterie(FMinuterie);
  // Reset even when the loop is already gone, so that a later start can create a timer again.
  FMinuterie = 0;
}

// The Entrer operations look states up by their general class, such as TEtatConnecte, and find the
// specialised one added here. A state with no behaviour of its own still has to be present for
// that lookup.
void TMachineAEtatsServeurHttp::CreerEtats() {
  AjouterEtat(std::make_unique<TEtatServeurHttpEnRechercheDeServeurs>());
  AjouterEtat(std::make_unique<TEtatServeurHttpRechercheDeServeursSuspendue>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpEnCoursDeConnexion>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpConnecte>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpDeconnecte>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpLogue>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpDelogue>());
  AjouterEtat(std::make_unique<TEtatServeurHttpBaseChargee>(*this));
  AjouterEtat(std::make_unique<TEtatServeurHttpActive>());
  AjouterEtat(std::make_unique<TEtatServeurHttpDesactive>());
}

TDateTime TMachineAEtatsServeurHttp::Maintenant() const {
  return FHorloge ? FHorloge() : TUtilitaireDateTime::Maintenant();
}

bool TMachineAEtatsServeurHttp::ReprendreAdresseStockee() {
  // The cast gives null both when no parameters are registered and when another implementation is,
  // and either case counts as no stored address.
  auto* parametres = dynamic_cast<TParametresConnexionServiceNTClient*>(
      TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>().get());
  if (!parametres || !parametres->AdresseServeurConfiguree()) return false;
  Informations().SetAdresse(parametres->GetAdresse());
  Informations().SetPort(parametres->GetPort());
  return true;
}

bool TMachineAEtatsServeurHttp::ConnexionDirecte() {
  // Until a login has succeeded, Connecter goes through discovery. Refused credentials clear this
  // flag in the module, which brings the machine back to discovery.
  if (!Informations().GetSessionEtablie()) return false;
  // Each attempt goes where the stored settings say: the administrator may have given the data
  // server's new address or port since the connection was lost.
  ReprendreAdresseStockee();
  // True even when no address was stored: the address already in the machine information is then
  // used again.
  return true;
}

namespace {

TGestionPublicationServeurHttpEspacesMrv* PublicationEspacesDeLaMachine() {
  return dynamic_cast<TGestionPublicationServeurHttpEspacesMrv*>(
      TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspaces>().get());
}

}  // namespace

void TMachineAEtatsServeurHttp::EffectuerActivation() {
  TGestionPublicationServeurHttpEspacesMrv* publication = PublicationEspacesDeLaMachine();
  // Activating twice does not publish twice.
  if (!publication || publication->GetEstPublie()) return;
  try {
    publication->Publier(false);
  } catch (const std::exception&) {
    // The publication journalled its failure; the administrator publishes again.
  }
}

void TMachineAEtatsServeurHttp::EffectuerDesactivation() {
  TGestionPublicationServeurHttpEspacesMrv* publication = PublicationEspacesDeLaMachine();
  if (!publication) return;
  try {
    publication->Arreter(false);
  } catch (const std::exception&) {
    // Stopping goes on whatever the spaces answer.
  }
}

// The delay runs from the activity noted on arrival in the connecting state. With 0.25 minute, an
// attempt 10 seconds after the previous one is refused.
bool TMachineAEtatsServeurHttp::PeutSeReconnecter() {
  return Informations().PeutSeReconnecter(false, FDelaiReconnexion, 0);
}

// Reads the parameters first, then lets the file override them. With A in the parameters and B in
// the file, the result is B and the parameters hold B afterwards; if the file cannot be read, the
// result is A. With neither source, the last known value is returned.
TypeMotDePasseChiffre TMachineAEtatsServeurHttp::GetMotDePasseSPR() {
  TRef<IFichierMDPSPRPourServiceNT> fichier =
      TSingletonDictionnaireExtensions::Extension<IFichierMDPSPRPourServiceNT>();
  TRef<IParametresConnexionServiceNTClient> parametres =
      TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
  if (parametres) FMotDePasseSPRStocke = parametres->GetMotDePasse();
  TypeMotDePasseChiffre motDePasse;
  if (fichier && fichier->Lire(motDePasse)) {
    FMotDePasseSPRStocke = motDePasse;
    // The service's file wins, and the parameters follow it.
    if (parametres) parametres->SetMotDePasse(motDePasse);
  }
  return FMotDePasseSPRStocke;
}

// Sends the login now or records it as waiting. With the delay at 0.25 minute, a repeat 5 seconds
// after the last login is 0.083 minute old and waits; at 20 seconds it is 0.333 and goes.
// FDernierLogin at 0 means no login has been sent yet, so nothing is spaced.
void TMachineAEtatsServeurHttp::EssayerLogin(bool ANouvelleLiaison) {
  const TDateTime maintenant = Maintenant();
  // A refusal that is not about the credentials sends the machine back here:
  // the next login waits, as a reconnection does, instead of looping at once.
  if (!ANouvelleLiaison && FDernierLogin != 0 &&
      (maintenant - FDernierLogin) * kMinutesParJourMachine < FDelaiReconnexion) {
    FLoginEnAttente = true;
    return;
  }
  FLoginEnAttente = false;
  // Noted before the login is sent, so a refusal that arrives quickly is already measured against
  // this attempt.
  FDernierLogin = maintenant;
  SequenceLogin();
}

// Fills the machine information with the guest login and the super-user as extended login.
// SeLoguer has to come last, because EffectuerLogin reads the four values from there. The
// super-user password is fetched again at each login, so a change in the file is taken up without
// a restart.
void TMachineAEtatsServeurHttp::SequenceLogin() {
  DemanderInfosProfilsServeurs();
  IInformationsMachineAEtats& informations = Informations();
  TypeLoginChiffre login;
  login.Creer(kLoginInvite);
  TypeMotDePasseChiffre vide;
  vide.Creer("");
  informations.SetLogin(login);
  informations.SetMotDePasse(vide);
  TypeLoginChiffre superviseur;
  superviseur.Creer(kLoginSuperviseur);
  informations.SetLoginEtendu(superviseur);
  informations.SetMotDePasseEtendu(GetMotDePasseSPR());
  SeLoguer(TypeStatutConnection::DemandeInvite);
}

// Loads the published base either into the object made by the factory or into a new slot of the
// list. On success the module itself queues the next state, so nothing is queued here; on a
// standard exception the base is dropped and the machine goes to Deconnecte to try again.
void TMachineAEtatsServeurHttp::ChargerBase() {
  TModuleClientDonneesCVL* module = TModuleClientDonneesCVL::Courant();
  if (!module) return;
  // The base that was shown goes: the exclusive mode is followed again from the new one.
  FermerBaseAffichee();
  SignalerVersionServeur();
  // Suspended before the load begins; the module calls ReprendreNotifications once the new base
  // has been read.
  if (auto* modeExclusif =
          dynamic_cast<TGestionEtatModeExclusif*>(ConsultationEtatModeExclusif().get()))
    modeExclusif->Suspendre();
  try {
    TRef<ITelechargeurRuzBase> telechargeur = Telechargeur();
    if (FFabrique) {
      FBase = FFabrique();
      // FBase is passed by reference, and the module empties it if the load fails.
      module->ChargerBaseEtParametresUtilisateurs(FBase, *telechargeur, 0);
      return;
    }
    const TRef<IListeRuzBases> liste = ListeRuzBases();
    if (!liste) throw Exception("Aucune liste de bases");
    // Recorded before the slot is created, so that the handler below can free it whichever later
    // step throws.
    FRangBase = liste->PremierRangLibre(-1);
    // The list owns the image; this reference lasts the load only.
    TRef<TRuzBase> base(liste->CreerBase(FRangBase, nullptr));
    liste->SetRangBaseAffichee(FRangBase);
    module->ChargerBaseEtParametresUtilisateurs(base, *telechargeur, 0);
  } catch (const std::exception& erreur) {
    // In the list case the module has emptied only the local reference; this call is what gives
    // the slot back.
    FermerBaseAffichee();
    if (const TRef<IJournalException> journal =
            TSingletonDictionnaireExtensions::Extension<IJournalException>())
      journal->JournaliserException(erreur, "TEtatServeurHttpLogue.SurArrivee");
    // The connection is given up and taken again later.
    EffectuerDeconnexion();
    // Queued whatever the disconnection answered, since Deconnecte is the state whose idle step
    // retries.
    EntrerDeconnecte();
  }
}

// A downloader given at construction wins. Otherwise the identifier comes from the published
// base's description, which the module fills when the server describes itself, so the new
// downloader matches the server now connected.
TRef<ITelechargeurRuzBase> TMachineAEtatsServeurHttp::Telechargeur() {
  if (FTelechargeur) return FTelechargeur;
  std::string identifiant;
  if (TModuleClientDonneesCVL* module = TModuleClientDonneesCVL::Courant())
    module->InfosBasePubliee().GetDescription(identifiant);
  TRef<IGestionnaireTransfertFluxClient> transfert =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireTransfertFluxClient>();
  if (!transfert) transfert = Creer<TGestionnaireTransfertFluxClient>();
  return Creer<TTelechargeurRuzBaseServeurPublie>(
      TSingletonDictionnaireExtensions::Extension<IGestionCacheRuzBase>(), identifiant, transfert);
}

// The factory's base is looked at first, then the slot in the list. The pointer is borrowed and
// must not be kept past FermerBaseAffichee.
TRuzBase* TMachineAEtatsServeurHttp::BaseAffichee() {
  if (FBase) return FBase.get();
  if (FRangBase < 0) return nullptr;
  const TRef<IListeRuzBases> liste = ListeRuzBases();
  return liste ? liste->GetRuzBase(FRangBase) : nullptr;
}

void TMachineAEtatsServeurHttp::FermerBaseAffichee() {
  FBase.Reset();
  if (FRangBase < 0) return;
  // Closed without writing user parameters through the registered instantiator; a base it does
  // not close (none registered, or not open) is dropped here all the same.
  ::calvane::FermerBaseAffichee(false, nullptr);
  // The slot is tested because the closing above may already have removed it.
  if (const TRef<IListeRuzBases> liste = ListeRuzBases(); liste && liste->Existe(FRangBase))
    liste->SupprimerBase(FRangBase);
  // Marks that no slot is held, which makes a second call stop at the test above.
  FRangBase = -1;
}

void TMachineAEtatsServeurHttp::SignalerVersionServeur() {
  TRef<IInformationApplication> information =
      TSingletonDictionnaireExtensions::Extension<IInformationApplication>();
  TRef<IInfosServeurConnecte> serveur =
      TSingletonDictionnaireExtensions::Extension<IInfosServeurConnecte>();
  TRef<IGestionMessageALireClient> messages =
      TSingletonDictionnaireExtensions::Extension<IGestionMessageALireClient>();
  // Without the application's information, the server's information and the message service
  // together, no notice can be written, and the load goes on without one.
  if (!information || !serveur || !messages) return;
  const TypeVersion versionServeur = serveur->VersionServeurConnecte();
  const TypeVersion versionPropre = information->Version();
  // Strictly older is required: equal versions, or a data server older than this one, leave no
  // notice.
  if (!(versionPropre < versionServeur)) return;
  const TIdentiteMachine machine = FIdentiteMachine ? FIdentiteMachine() : IdentiteMachineLocale();
  messages->AjouterMessageSuperUtilisateur(
      KInterlocuteurServeurDonnees, KContexteMessagesApplicatifs,
      CreerMessageMiseAJourServeur(information->Titre(), versionPropre, versionServeur, machine,
                                   Maintenant()),
      KMessageALireVersServeur);
}

// Runs at each idle step in Deconnecte. While a suspension announced by the server lasts, no
// attempt is made: with an end at 10:05, a step at 10:04 returns at once. After that, Connecter
// chooses between direct connection and discovery.
void TMachineAEtatsServeurHttp::Reconnecter() {
  TModuleClientDonneesCVL* module = TModuleClientDonneesCVL::Courant();
  if (module && module->GetDateFinBlacklistage() > TUtilitaireDateTime::Maintenant()) return;
  Connecter();
}

}  // namespace calvane
