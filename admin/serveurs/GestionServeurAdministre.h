#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "admin/serveurs/GestionASMessagesServeur.h"
#include "admin/serveurs/I_VerrouillageAdministrationAuthentification.h"
#include "admin/serveurs/ServiceQuelmActualisation.h"
#include "foundation/serialisation/Version.h"
#include "shared/administration/I_NotifieurCSMiseAJour.h"
#include "shared/administration/I_Progression.h"
#include "shared/application/InformationApplication.h"
#include "shared/communication/InterlocuteurServiceCommunication.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

enum TypeEtatServeurAdministre : uint8_t { ESA_Eteint, ESA_Arrete, ESA_EnService };

class TGestionServeurAdministre;
class TPatienceInterlocuteurServiceCommunication;

// What the subscribers of one server are told.
struct IAbonneGestionServeurAdministre : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{8E27B4C0-5A13-4D9F-A6E8-3C1F90D2B745}");
  virtual void SurSignalement(TGestionServeurAdministre& AGestion) = 0;
  virtual void SurChangementEtat(TGestionServeurAdministre& AGestion) = 0;
  virtual void SurModificationLibelles(TGestionServeurAdministre& AGestion) = 0;
};

// The super-user's password dialog: the user name is fixed; false when cancelled.
using TypeSaisieMotDePasseSPR =
    std::function<bool(const std::string& AUtilisateur, std::string& AMotDePasse)>;
// Makes a progress window of the server: its caption and options.
using TypeCreationProgression =
    std::function<TRef<IProgression>(const std::string& ACaption, TQSPatienceOptions AOptions)>;
// The labels' entry, given the current ones: true with the new ones when validated.
using TypeSaisieLibelles = std::function<bool(std::string& ANom, std::string& ADescriptif)>;

// The manager of one administered server: its identity from the list file, the pipe
// connection retried every 4000 ms, the lock of its interface and the super-user's
// authentication that gives the connection its session key, the refresh of its labels.
// Main thread; the pipe's events reach it through the main loop.
class TGestionServeurAdministre {
 public:
  static constexpr uint32_t KDelaiReconnexionMs = 4000;
  static constexpr uint32_t KPeriodeActualisationMs = 10000;
  static constexpr int KTentativesAuthentification = 3;
  static constexpr const char* KUtilisateurSPR = "SPR";

  // AHorloge: the millisecond tick count of the retries and of the refresh; null: the system's.
  TGestionServeurAdministre(std::string ANomTubeNomme, std::string AGUID,
                            TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin,
                            TypeHorlogeAdmin AHorloge = nullptr);
  virtual ~TGestionServeurAdministre();
  TGestionServeurAdministre(const TGestionServeurAdministre&) = delete;
  TGestionServeurAdministre& operator=(const TGestionServeurAdministre&) = delete;

  // Starts the pipe communication when it does not run; does not wait.
  void TenterConnexionSiNecessaire();
  // Why the last attempt to reach the server failed, with the path and the step, when it was
  // not only that no server listens; empty otherwise, and once connected.
  const std::string& ErreurConnexion() const { return FErreurConnexion; }
  // ESA_Eteint while not connected, else the publication state (a change is notified).
  TypeEtatServeurAdministre GetEtat();
  virtual TypeEtatServeurAdministre GetEtatPublication() { return ESA_Arrete; }
  // The server kind's: the caption of the Windows-service command (case 0 install, 1 start,
  // 2 stop), the server's application information, its service's parameters (null: none).
  virtual std::string GetLibelleActionServiceWindows(int32_t ACas);
  virtual TRef<IInformationApplication> GetInformationApplication() { return nullptr; }
  // Which form of the server's product title the caption shows: true, and both flags set, for
  // the long form with the edition.
  virtual bool GetFormatTitre(bool& AAvecEdition, bool& AAvecNiveaux);
  // The program's own title followed by the server's product title in that form; the main
  // window's caption.
  std::string GetTitre();
  virtual TRef<IParametresServicesNT> GetParametresServicesNT() { return nullptr; }
  // Made once, at first use.
  TRef<IInformationApplication> InformationApplication();

  // The Windows-service command: its caption, and whether it may run. A command is enabled
  // until a state disables it: the installation of a server without service keeps that state.
  struct TypeEtatActionServiceWindows {
    std::string Libelle;
    bool Actif = true;
  };
  TypeEtatActionServiceWindows MettreAJourActionGererServiceWindows();
  // Starts the installed service, installs it when there is none, or stops the running one
  // after the super-user's authentication; then refreshes.
  void ExecuterActionGererServiceWindows();
  void InstallerServiceWindows(bool ADemarrer, bool ASilencieux);
  bool LanceServiceWindows() const;
  bool ServiceWindowsInstalle() const;
  // How requests for the machine's settings are carried out (the Windows-settings mode by
  // default).
  // Hands a request to the Windows-settings mode.
  void DemanderConfigAdminWindows(const TypeParamConfigAdminWindows& AParam);
  void SetLancerConfigAdminWindows(
      std::function<void(const TypeParamConfigAdminWindows& AParam)> ALancer) {
    FLancerConfigAdminWindows = std::move(ALancer);
  }

  // Reads the labels from the server; a change is stored and notified.
  void GetLibelles();
  // After the super-user's authentication, gives the server new labels; false when refused.
  // An error of the call is shown with its text.
  bool ModifierLibelles(const std::string& ANom, const std::string& ADescriptif);
  // After the authentication, the labels' entry with the current ones, then as above.
  bool ModifierLibelles();
  std::string GetHint() const;

  // True when this server's interface may be used: unlocked, or the super-user authenticated
  // (without dialog when the server needs no password).
  bool AuthentifierSuperUtilisateur();
  bool ProxyRecense(const TGUID& AGuidService);
  // True while the pipe connection to the server holds.
  bool InterlocuteurConnecte() const { return static_cast<bool>(FInterlocuteurDistant); }
  // The proxy of the connected server's service I; null while not connected or not offered.
  template <class I>
  TRef<I> Proxy() {
    if (!ProxyRecense(I::IID)) return nullptr;
    return FInterlocuteurDistant->ListeProxies()->GetProxyParInterface<I>();
  }

  void SetActualisationActive(bool AActive);
  void AjouterActualisable(const TRef<IActualisable>& AObjet, bool ACache);
  void EnleverActualisable(const TRef<IActualisable>& AObjet, bool ACache);
  void ForcerActualisation(bool AAvecCaches);
  // Until ADuree ms have passed, waits AAttente ms handling the window messages, then forces a
  // refresh with the caches. The manager may be freed by what the wait handles (the server
  // removed from the list): the loop then ends without touching it.
  void ActualisationAcceleree(uint32_t ADuree, uint32_t AAttente);
  // The wait of the accelerated refresh; by default a nested message loop of that length.
  void SetAttenteMessages(std::function<void(uint32_t)> AAttente) {
    FAttenteMessages = std::move(AAttente);
  }

  // The stop command: after the super-user's authentication, waits at most 2000 ms for the
  // deferred work, stops the server and locks. Any error ends it silently.
  void StopperApplication();

  bool EstVerrouille() const { return FEstVerrouille; }
  // Locking makes the connection forget its session key.
  void SetEstVerrouille(bool AVerrouille);
  // True while the pipe communication runs.
  bool Lance();

  void Abonner(const TRef<IAbonneGestionServeurAdministre>& AAbonne);
  void Desabonner(const TRef<IAbonneGestionServeurAdministre>& AAbonne);
  void NotifierSignalement();
  void SetSaisieMotDePasse(TypeSaisieMotDePasseSPR ASaisie) {
    FSaisieMotDePasse = std::move(ASaisie);
  }
  void SetSaisieLibelles(TypeSaisieLibelles ASaisie) { FSaisieLibelles = std::move(ASaisie); }

  const std::string& NomTubeNomme() const { return FNomTubeNomme; }
  void SetNomTubeNomme(const std::string& ANom);
  const std::string& Nom() const { return FNom; }
  void SetNom(const std::string& ANom) { FNom = ANom; }
  const std::string& Descriptif() const { return FDescriptif; }
  void SetDescriptif(const std::string& ADescriptif) { FDescriptif = ADescriptif; }
  const std::string& IdentifiantServiceWindows() const { return FIdentifiantServiceWindows; }
  void SetIdentifiantServiceWindows(const std::string& AIdentifiant) {
    FIdentifiantServiceWindows = AIdentifiant;
  }
  const std::string& CheminCompletExe() const { return FCheminCompletExe; }
  void SetCheminCompletExe(const std::string& AChemin) { FCheminCompletExe = AChemin; }
  const std::string& GUID() const { return FGUID; }
  const TypeVersion& Version() const { return FVersion; }
  void SetVersion(const TypeVersion& AVersion) { FVersion = AVersion; }
  // False once the manager is freed: what may outlive it keeps a copy.
  std::shared_ptr<const bool> Vivant() const { return FVivant; }
  const TRef<IVerrouillageAdministrationAuthentification>& VerrouillageAdmin() const {
    return FVerrouillageAdmin;
  }

  // The server's progress windows, by identifier: a new one replaces one of the same identifier.
  void AjouterProgression(const TGUID& AIdentifiant, const TRef<IProgression>& AProgression);
  void LibererProgression(const TGUID& AIdentifiant);
  bool TryGetProgression(const TGUID& AIdentifiant, TRef<IProgression>& AProgression) const;
  bool AuMoinsUneProgressionEstVisible() const;
  // How the server's progress notifications make their windows (by default the skinned wait
  // window without owner, in skin 1).
  void SetCreationProgression(TypeCreationProgression ACreation) {
    FCreationProgression = std::move(ACreation);
  }
  TRef<IProgression> CreerProgression(const std::string& ACaption, TQSPatienceOptions AOptions);
  // The watcher of the synchronous calls in progress over the server's pipe (null without
  // one): one that lasts more than a second shows a wait window made as above.
  TPatienceInterlocuteurServiceCommunication* PatienceAppelsSynchrones() const;
  // What the pipe layer tells of the connection and of its synchronous calls (null without a
  // pipe).
  const TRef<IAbonneInterlocuteurServiceCommunication>& AbonneInterlocuteur() const {
    return FAbonneInterlocuteur;
  }
  // The subscriber that the server's progress notifications reach.
  const TRef<INotificationsProgression>& NotificationsProgression() const {
    return FAbonneNotificationsProgression;
  }
  // Whether the program's main window is minimised: no progress window nor server message
  // shows meanwhile.
  void SetFenetreReduite(std::function<bool()> AFenetreReduite) {
    FFenetreReduite = std::move(AFenetreReduite);
  }
  bool FenetreReduite() const { return FFenetreReduite && FFenetreReduite(); }
  bool ActualisationActive() const;
  // What the server's stop for an update does: by default the program ends its main loop.
  void SetSurArretPourMiseAJour(std::function<void()> AArret) {
    FSurArretPourMiseAJour = std::move(AArret);
  }
  void SurArretPourMiseAJour();

  // The connection's events, as the pipe layer hands them to the main thread.
  void SurConnexion(const TRef<IInterlocuteur>& AInterlocuteur);
  void SurDeconnexion();
  // The reconnection service's idle pass.
  void SurPassageReconnexion();

 protected:
  void Notifier(void (IAbonneGestionServeurAdministre::*AEvenement)(TGestionServeurAdministre&));

 private:
  void CreerInterlocuteur();
  void LibererInterlocuteur();
  void MasquerProgressions();
  // The session key without password, when the server gives one; false when a password is
  // needed.
  bool CleSansMotDePasse();
  bool EchangerCle(const std::string& AUtilisateur, const std::string& AMotDePasse);

  std::string FNomTubeNomme;
  std::string FErreurConnexion;
  std::string FNom;
  std::string FDescriptif;
  std::string FIdentifiantServiceWindows;
  std::string FCheminCompletExe;
  TRef<IInformationApplication> FInformationApplication;
  std::function<void(const TypeParamConfigAdminWindows& AParam)> FLancerConfigAdminWindows;
  TypeEtatActionServiceWindows FEtatActionServiceWindows;
  std::string FGUID;
  TypeVersion FVersion;
  bool FEstVerrouille = true;
  TRef<IVerrouillageAdministrationAuthentification> FVerrouillageAdmin;
  TypeHorlogeAdmin FHorloge;
  std::function<void(uint32_t)> FAttenteMessages;
  // False once the manager is freed; the nested loops that may outlive it hold a copy.
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
  uint32_t FDerniereTentative = 0;
  TRef<IServiceQuelm> FServiceReconnexion;
  TRef<IInterlocuteurLocalServiceCommunication> FInterlocuteurLocal;
  TRef<IAbonneInterlocuteurServiceCommunication> FAbonneInterlocuteur;
  TRef<IInterlocuteur> FInterlocuteurDistant;
  TRef<TServiceQuelmActualisation> FServiceQuelmActualisation;
  TRef<IActualisable> FGestionActualisation;
  TypeEtatServeurAdministre FDernierEtat = ESA_Eteint;
  std::vector<TRef<IAbonneGestionServeurAdministre>> FNotifications;
  TypeSaisieMotDePasseSPR FSaisieMotDePasse;
  TypeSaisieLibelles FSaisieLibelles;
  std::function<bool()> FFenetreReduite;
  TRef<TGestionASMessagesServeur> FMessagesServeur;
  TRef<INotificationsProgression> FAbonneNotificationsProgression;
  TRef<INotifieurCSMiseAJour> FAbonneNotifieurCSMiseAJour;
  TRef<IAbonneReinitWinhttp> FAbonneReinitWinhttp;
  std::map<TGUID, TRef<IProgression>> FDictProgression;
  TypeCreationProgression FCreationProgression;
  std::function<void()> FSurArretPourMiseAJour;
  TRef<IActualisable> FAfficheurMessages;
};

}  // namespace calvane
