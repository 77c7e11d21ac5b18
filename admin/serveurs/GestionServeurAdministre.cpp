/*
 * Keeps the link to one administered server over a named pipe: it opens the link, retries from the
 * idle loop, and relays connections, progress windows and messages to the screens. The small
 * classes at the top receive events and pass them to the manager. A connection switches the
 * periodic refresh on, and a disconnection switches it off and forgets the session key. Commands
 * that change the server first pass through AuthentifierSuperUtilisateur, which obtains that key
 * with or without a password. The link may be absent, so the methods test it or the proxy before
 * use.
 */
#include "admin/serveurs/GestionServeurAdministre.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "admin/serveurs/LancementConfigAdminWindows.h"
#include "admin/serveurs/PatienceInterlocuteurServiceCommunication.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "platform/tubes/PointDAttacheTubes.h"
#include "shared/administration/ChiffreursAuthentificationAS.h"
#include "shared/administration/I_ServiceASAuthentification.h"
#include "shared/administration/I_ServiceAdministrationApplicatifServeur.h"
#include "shared/administration/ReglagesAuthentificationAdministration.h"
#include "shared/application/ImplInformationApplicationCustomMrv.h"
#include "shared/differe/GestionTraitementDiffere.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/messages/I_MessageSimple.h"
#include "shared/systeme/ServiceControlManager.h"
#include "shared/systeme/ServiceNTQuelm.h"
#include "ui/controls/InstanciateurPatienceSkin.h"
#include "ui/controls/QSFichePatience.h"
#include "ui/skin/GestionSkin.h"

namespace calvane {

namespace {

constexpr TChaineRessource kRSIdentifiantIncorrect{
    "GestionServeurAdministre_RS_IdentifiantIncorrect", 64950,
    "Identifiant ou mot de passe incorrect"};
constexpr TChaineRessource kRSServiceWindowsAssocie{
    "GestionServeurAdministre_RS_ServiceWindowsAssocie", 64951, "Service Windows associé : %s"};

// Upper bound of the wait in StopperApplication, which sleeps in steps of 50 ms: about forty
// steps, then the server is stopped even if deferred work remains.
constexpr uint32_t KAttenteMaxTraitementsDifferesMs = 2000;

// The session key that a ciphertext carries; false unless it deciphers to exactly 16 bytes.
bool CleDepuis(const TChiffreurAES128& AChiffreur, const std::vector<uint8_t>& AChiffre,
               TChiffreurAES128::TypeCle& ACle) {
  // An empty answer means that no key was given, so deciphering is not attempted.
  if (AChiffre.empty()) return false;
  std::vector<uint8_t> clair;
  // A deciphering error is treated like a wrong key: the callers only need to know that there is
  // no session key.
  try {
    clair = AChiffreur.Dechiffrer(AChiffre);
  } catch (const std::exception&) {
    return false;
  }
  // std::copy does not check the room in ACle, so the sizes must match first: a clear text of 32
  // bytes would otherwise run past its 16. On failure ACle is left untouched.
  if (clair.size() != ACle.size()) return false;
  std::copy(clair.begin(), clair.end(), ACle.begin());
  return true;
}

// Gives the manager a turn in the application's idle loop. The delay between two attempts is kept
// by SurPassageReconnexion, so running this often costs only a clock comparison.
class TServiceReconnexionServeurAdministre : public TServiceQuelmNonReentrant {
  CALVANE_CLASSE(TServiceReconnexionServeurAdministre, TServiceQuelmNonReentrant)

 public:
  explicit TServiceReconnexionServeurAdministre(TGestionServeurAdministre& AGestion)
      : FGestion(AGestion) {}
  ~TServiceReconnexionServeurAdministre() override {
    TServicesApplication::SignalerDestruction(this);
  }
  bool Executer() override {
    FGestion.SurPassageReconnexion();
    return true;
  }

 private:
  TGestionServeurAdministre& FGestion;
};

// The wait windows of the server's synchronous calls are made as its progress windows are.
class TInstanciateurProgressionServeur : public TObjetInterfacable,
                                         public virtual IInstanciateurProgression {
  CALVANE_INTERFACES(TObjetInterfacable, IInstanciateurProgression)

 public:
  explicit TInstanciateurProgressionServeur(TGestionServeurAdministre* AGestion)
      : FGestion(AGestion) {}
  // The wait display also holds a reference to this factory, which can therefore outlive the
  // manager. Once forgotten, the pointer is null and CreerProgression answers null without
  // touching the manager.
  void Oublier() { FGestion = nullptr; }
  TRef<IProgression> CreerProgression(const std::string& ACaption,
                                      TQSPatienceOptions AOptions) override {
    return FGestion ? FGestion->CreerProgression(ACaption, AOptions) : nullptr;
  }

 private:
  TGestionServeurAdministre* FGestion;
};

// The wait display of the server's synchronous calls: not interruptible, on the manager's
// clock, and never over one of the server's own progress windows, which already say why the
// program waits.
class TPatienceInterlocuteurServiceCommunicationAS
    : public TPatienceInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TPatienceInterlocuteurServiceCommunicationAS,
                 TPatienceInterlocuteurServiceCommunication)

 public:
  // AFabrique is the same object that TAbonneInterlocuteurClient keeps, so that its Oublier
  // reaches the factory used here. The false passed to the base makes the wait not interruptible.
  TPatienceInterlocuteurServiceCommunicationAS(
      TGestionServeurAdministre* AGestion, TypeHorlogeAdmin AHorloge,
      const TRef<TInstanciateurProgressionServeur>& AFabrique)
      : TPatienceInterlocuteurServiceCommunication(
            false, TRef<IInstanciateurProgression>(AFabrique.get())),
        FGestion(AGestion),
        FHorloge(std::move(AHorloge)) {}
  void Oublier() { FGestion = nullptr; }
  // Also false once the manager is forgotten: a wait that ends during the teardown must not open a
  // window.
  bool PeutAfficherPatience() override {
    return FGestion != nullptr && !FGestion->AuMoinsUneProgressionEstVisible();
  }

 protected:
  // The same clock as the manager's, so that a clock supplied to the constructor drives the wait
  // delays too.
  uint32_t TickCount() override { return FHorloge(); }

 private:
  TGestionServeurAdministre* FGestion;
  TypeHorlogeAdmin FHorloge;
};

// Receives the events of the local link: connections go to the manager, and the start and end of
// synchronous calls go to the wait display. The link holds it by reference, so its pointer to the
// manager is a plain one that Oublier clears before the link is taken down.
class TAbonneInterlocuteurClient : public TObjetInterfacable,
                                   public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TAbonneInterlocuteurClient, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneInterlocuteurServiceCommunication)

 public:
  TAbonneInterlocuteurClient(TGestionServeurAdministre* AGestion, TypeHorlogeAdmin AHorloge)
      : FGestion(AGestion),
        FFabrique(Creer<TInstanciateurProgressionServeur>(AGestion)),
        FPatience(Creer<TPatienceInterlocuteurServiceCommunicationAS>(AGestion, std::move(AHorloge),
                                                                      FFabrique)) {}
  // All three objects hold the manager's address and must be cleared together. There is no way
  // back: CreerInterlocuteur makes a new subscriber for each link.
  void Oublier() {
    FGestion = nullptr;
    FFabrique->Oublier();
    FPatience->Oublier();
  }
  void SurConnexion(TRef<IInterlocuteur> AInterlocuteur) override {
    if (FGestion) FGestion->SurConnexion(AInterlocuteur);
  }
  // The interlocutor is not compared with the current one, because the manager has a single link
  // at a time.
  void SurDeconnexion(TRef<IInterlocuteur>) override {
    if (FGestion) FGestion->SurDeconnexion();
  }
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string&) override {}
  // The call number is passed on with the interlocutor, here and at the end of the wait, so that
  // the display can match an end with its start.
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                     int32_t ANumeroAppel) override {
    FPatience->DebutAttente(AInterlocuteur, ANumeroAppel);
  }
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                   int32_t ANumeroAppel) override {
    FPatience->FinAttente(AInterlocuteur, ANumeroAppel);
  }
  // The reference lives only as long as this subscriber does, which is until LibererInterlocuteur.
  TPatienceInterlocuteurServiceCommunication& Patience() const { return *FPatience; }

 private:
  TGestionServeurAdministre* FGestion;
  TRef<TInstanciateurProgressionServeur> FFabrique;
  TRef<TPatienceInterlocuteurServiceCommunicationAS> FPatience;
};

// The server's progress notifications: each addresses the window that its identifier names;
// one never made is ignored.
class TAbonneNotificationsProgression : public TObjetInterfacable,
                                        public virtual INotificationsProgression {
  CALVANE_CLASSE(TAbonneNotificationsProgression, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotificationsProgression)

 public:
  explicit TAbonneNotificationsProgression(TGestionServeurAdministre& AGestion)
      : FGestion(AGestion) {}

  // When no window could be made, nothing is recorded under the identifier, and the later
  // notifications for it find no entry and do nothing. This also keeps null references out of the
  // dictionary, whose entries are used without a test.
  void Instancier(const TGUID& AIdentifiant, const std::string& ACaption,
                  TQSPatienceOptions AOptions) override {
    if (const TRef<IProgression> progression = FGestion.CreerProgression(ACaption, AOptions))
      FGestion.AjouterProgression(AIdentifiant, progression);
  }
  // Drops the entry without hiding the window first; hiding has its own notification.
  void Liberer(const TGUID& AIdentifiant) override { FGestion.LibererProgression(AIdentifiant); }
  void Afficher(const TGUID& AIdentifiant) override {
    // Not over a minimised program, nor for a server whose screens do not follow it.
    if (!FGestion.ActualisationActive() || FGestion.FenetreReduite()) return;
    Appliquer(AIdentifiant, [](IProgression& AProgression) { AProgression.Afficher(); });
  }
  // Unlike Afficher, this is done even when the program is minimised or the refresh is off, so
  // that a window shown earlier cannot stay up.
  void Masquer(const TGUID& AIdentifiant) override {
    TRef<IProgression> progression;
    if (!FGestion.TryGetProgression(AIdentifiant, progression)) return;
    progression->Masquer();
    // The work that the window covered may have changed the server's data, so the caches are read
    // again at once. Nothing happens when the identifier was unknown, as the method has already
    // returned.
    FGestion.ForcerActualisation(true);
  }
  void SetChangeTitre(const TGUID& AIdentifiant, const std::string& ATexte) override {
    Appliquer(AIdentifiant,
              [&ATexte](IProgression& AProgression) { AProgression.SetChangeTitre(ATexte); });
  }
  void SetTexteInfo(const TGUID& AIdentifiant, const std::string& ATexte) override {
    Appliquer(AIdentifiant,
              [&ATexte](IProgression& AProgression) { AProgression.SetTexteInfo(ATexte); });
  }
  void SetValeur(const TGUID& AIdentifiant, uint32_t AValeur) override {
    Appliquer(AIdentifiant,
              [AValeur](IProgression& AProgression) { AProgression.SetValeur(AValeur); });
  }
  void SetValeurMin(const TGUID& AIdentifiant, uint32_t AValeurMin) override {
    Appliquer(AIdentifiant,
              [AValeurMin](IProgression& AProgression) { AProgression.SetValeurMin(AValeurMin); });
  }
  void SetValeurMax(const TGUID& AIdentifiant, uint32_t AValeurMax) override {
    Appliquer(AIdentifiant,
              [AValeurMax](IProgression& AProgression) { AProgression.SetValeurMax(AValeurMax); });
  }
  void Progresser(const TGUID& AIdentifiant, uint32_t AVariation) override {
    Appliquer(AIdentifiant,
              [AVariation](IProgression& AProgression) { AProgression.Progresser(AVariation); });
  }
  void SetOptions(const TGUID& AIdentifiant, TQSPatienceOptions AOptions) override {
    Appliquer(AIdentifiant,
              [AOptions](IProgression& AProgression) { AProgression.SetOptions(AOptions); });
  }

 private:
  // Shared path of the setters: looks the window up and runs the action on it, or does nothing for
  // an unknown identifier. The local reference keeps the window alive during the action even if
  // its entry is erased meanwhile.
  template <class F>
  void Appliquer(const TGUID& AIdentifiant, F AAction) {
    TRef<IProgression> progression;
    if (FGestion.TryGetProgression(AIdentifiant, progression)) AAction(*progression);
  }

  TGestionServeurAdministre& FGestion;
};

// The server stops to be updated: the program goes with it.
class TAbonneNotifieurCSMiseAJour : public TObjetInterfacable,
                                    public virtual INotifieurCSMiseAJour {
  CALVANE_CLASSE(TAbonneNotifieurCSMiseAJour, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSMiseAJour)

 public:
  explicit TAbonneNotifieurCSMiseAJour(TGestionServeurAdministre& AGestion) : FGestion(AGestion) {}
  void SurArretPourMiseAJour() override { FGestion.SurArretPourMiseAJour(); }

 private:
  TGestionServeurAdministre& FGestion;
};

// The program's proxy settings changed: the server takes them again.
class TAbonneReinitWinhttpServeurAdministre : public TObjetInterfacable,
                                              public virtual IAbonneReinitWinhttp {
  CALVANE_CLASSE(TAbonneReinitWinhttpServeurAdministre, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneReinitWinhttp)

 public:
  explicit TAbonneReinitWinhttpServeurAdministre(TGestionServeurAdministre& AGestion)
      : FGestion(AGestion) {}
  // The proxy is null while the server is not connected, and the change is then not sent.
  void SurReinitParamWinhttp() override {
    if (const TRef<IServiceAdministrationApplicatifServeur> service =
            FGestion.Proxy<IServiceAdministrationApplicatifServeur>())
      service->ReinitParamWinhttp();
  }

 private:
  TGestionServeurAdministre& FGestion;
};

// The refresh of the labels.
class TGestionActualisation : public TObjetInterfacable, public virtual IActualisable {
  CALVANE_CLASSE(TGestionActualisation, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IActualisable)

 public:
  explicit TGestionActualisation(TGestionServeurAdministre& AGestion) : FGestion(AGestion) {}
  void Actualiser() override { FGestion.GetLibelles(); }

 private:
  TGestionServeurAdministre& FGestion;
};

}  // namespace

// The order matters. The notification subscribers exist before CreerInterlocuteur, which registers
// them on the link, and the refresh service exists before the first connection attempt, because
// SurConnexion switches it on. An empty AHorloge is replaced by the system clock.
TGestionServeurAdministre::TGestionServeurAdministre(
    std::string ANomTubeNomme, std::string AGUID,
    TRef<IVerrouillageAdministrationAuthentification> AVerrouillageAdmin, TypeHorlogeAdmin AHorloge)
    : FNomTubeNomme(std::move(ANomTubeNomme)),
      FGUID(std::move(AGUID)),
      FVerrouillageAdmin(std::move(AVerrouillageAdmin)),
      FHorloge(AHorloge ? std::move(AHorloge) : TypeHorlogeAdmin(&HorlogeSystemeAdmin)) {
  // New messages trigger a refresh without the caches, as they do not change the settings that the
  // pages hold.
  FMessagesServeur = Creer<TGestionASMessagesServeur>([this] { ForcerActualisation(false); });
  FAbonneNotificationsProgression = Creer<TAbonneNotificationsProgression>(*this);
  FAbonneNotifieurCSMiseAJour = Creer<TAbonneNotifieurCSMiseAJour>(*this);
  FAbonneReinitWinhttp = Creer<TAbonneReinitWinhttpServeurAdministre>(*this);
  TSingletonSessionWinHttp::AbonnerPourReinit(FAbonneReinitWinhttp);
  FServiceReconnexion = Creer<TServiceReconnexionServeurAdministre>(*this);
  // The constructor makes an attempt of its own at the end, so the delay before the next one is
  // counted from now.
  FDerniereTentative = FHorloge();
  TServicesApplication::Ajouter(FServiceReconnexion.get(), dsiIdle, psiIndifferent, true);
  CreerInterlocuteur();
  FServiceQuelmActualisation = Creer<TServiceQuelmActualisation>(KPeriodeActualisationMs, FHorloge);
  FGestionActualisation = Creer<TGestionActualisation>(*this);
  AjouterActualisable(FGestionActualisation, true);
  FAfficheurMessages = Creer<TAfficheurMessagesServeurAS>(
      *FMessagesServeur, [this] { return FFenetreReduite && FFenetreReduite(); });
  AjouterActualisable(FAfficheurMessages, false);
  // Kept last: a server that answers at once may raise SurConnexion from inside this call, and
  // everything it uses must be ready.
  TenterConnexionSiNecessaire();
}

// Clearing FVivant first tells an ActualisationAcceleree still waiting further up the stack that
// the object is gone. The registrations made by the constructor are then undone before the fields
// disappear, since the registered objects hold a reference to this manager.
TGestionServeurAdministre::~TGestionServeurAdministre() {
  *FVivant = false;
  // The windows are hidden while the dictionary still names them; after the clear they could no
  // longer be reached.
  MasquerProgressions();
  FDictProgression.clear();
  TServicesApplication::Enlever(FServiceReconnexion.get());
  TSingletonSessionWinHttp::DesabonnerPourReinit(FAbonneReinitWinhttp);
  FServiceQuelmActualisation->SetActif(false);
  LibererInterlocuteur();
}

// Builds the link and its subscriptions but does not connect; TenterConnexionSiNecessaire does
// that. With an empty pipe name there is no link at all, and FInterlocuteurLocal stays null, a
// case that the other methods test for.
void TGestionServeurAdministre::CreerInterlocuteur() {
  if (FNomTubeNomme.empty()) return;
  FInterlocuteurLocal = CreerInterlocuteurLocalServiceCommunication(
      0, CreerPointDAttacheClientTube(FNomTubeNomme), KMasqueClientsAdministration);
  FAbonneInterlocuteur = Creer<TAbonneInterlocuteurClient>(this, FHorloge);
  FInterlocuteurLocal->Abonnes()->Abonner(TRef<IInterface>(FAbonneInterlocuteur.get()));
  // The server calls these three interfaces on its clients. Each subscription made here has its
  // counterpart in LibererInterlocuteur, so one added here must be removed there too.
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotificationMessagesServeur>()
      ->Abonner(TRef<IInterface>(FMessagesServeur.get()));
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotifieurCSMiseAJour>()
      ->Abonner(TRef<IInterface>(FAbonneNotifieurCSMiseAJour.get()));
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotificationsProgression>()
      ->Abonner(TRef<IInterface>(FAbonneNotificationsProgression.get()));
}

// Takes down what CreerInterlocuteur built, and does nothing without a link, so calling it twice
// is harmless.
void TGestionServeurAdministre::LibererInterlocuteur() {
  if (!FInterlocuteurLocal) return;
  // Done before anything else: an event raised while the link closes then finds a null manager,
  // and SurDeconnexion does not run in the middle of the teardown or of the destructor.
  dynamic_cast<TAbonneInterlocuteurClient&>(*FAbonneInterlocuteur).Oublier();
  FInterlocuteurLocal->Abonnes()->Desabonner(TRef<IInterface>(FAbonneInterlocuteur.get()));
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotificationMessagesServeur>()
      ->Desabonner(TRef<IInterface>(FMessagesServeur.get()));
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotificationsProgression>()
      ->Desabonner(TRef<IInterface>(FAbonneNotificationsProgression.get()));
  FInterlocuteurLocal->GestionnaireInvocateursMultiplesCS()
      ->InvocateurDe<INotifieurCSMiseAJour>()
      ->Desabonner(TRef<IInterface>(FAbonneNotifieurCSMiseAJour.get()));
  // The remote side is released before the local link is switched off and its proxies are emptied,
  // so that no later call goes through a closed link.
  FInterlocuteurDistant = nullptr;
  FInterlocuteurLocal->SetActif(false);
  FInterlocuteurLocal->ListeProxies()->Vider();
  FInterlocuteurLocal = nullptr;
  FAbonneInterlocuteur = nullptr;
}

// The returned value makes GetTitre use KOptionsTitreLong instead of KOptionsTitreCourt.
bool TGestionServeurAdministre::GetFormatTitre(bool& AAvecEdition, bool& AAvecNiveaux) {
  AAvecEdition = true;
  AAvecNiveaux = true;
  return true;
}

// Joins two parts, each of which may be missing: without information from the server the title is
// the program's part alone.
std::string TGestionServeurAdministre::GetTitre() {
  // The program's full name, then the server's year and version without its name, the edition
  // in the long form.
  constexpr uint32_t KOptionsTitreProgramme = NAV_NOM_COMPLET;
  constexpr uint32_t KOptionsTitreCourt = 9;
  constexpr uint32_t KOptionsTitreLong = 13;
  std::string titre;
  // The explicit namespace matters: inside this class the bare name InformationApplication means
  // the member that describes the server, not the program.
  if (const TRef<IInformationApplication> programme = ::calvane::InformationApplication())
    titre =
        NomAvecVersion(programme->Version(), 0, programme.get(), programme->NomComplet(),
                       programme->MotProduit(), programme->ProduitQuelm(), KOptionsTitreProgramme);
  if (const TRef<IInformationApplication> serveur = InformationApplication()) {
    bool avecEdition = false;
    bool avecNiveaux = false;
    titre += NomAvecVersion(
        serveur->Version(), 4, serveur.get(), serveur->NomComplet(), serveur->MotProduit(),
        serveur->ProduitQuelm(),
        GetFormatTitre(avecEdition, avecNiveaux) ? KOptionsTitreLong : KOptionsTitreCourt);
  }
  return titre;
}

// Null when there is no link. The pointer belongs to the current link's subscriber and must not be
// kept across SetNomTubeNomme, which replaces it.
TPatienceInterlocuteurServiceCommunication* TGestionServeurAdministre::PatienceAppelsSynchrones()
    const {
  if (!FAbonneInterlocuteur) return nullptr;
  return &dynamic_cast<TAbonneInterlocuteurClient&>(*FAbonneInterlocuteur).Patience();
}

// Another name means another link: the old one is taken down with its subscriptions before the
// field changes. The new link is idle until the next attempt made from the idle loop. An empty
// name leaves the manager without a link.
void TGestionServeurAdministre::SetNomTubeNomme(const std::string& ANom) {
  if (ANom == FNomTubeNomme) return;
  LibererInterlocuteur();
  FNomTubeNomme = ANom;
  CreerInterlocuteur();
}

// An active link is left alone, so this may be called at any time. SurDeconnexion switches the
// link off, which is what lets a later call try again.
void TGestionServeurAdministre::TenterConnexionSiNecessaire() {
  if (!FInterlocuteurLocal || FInterlocuteurLocal->GetActif()) return;
  try {
    FInterlocuteurLocal->SetActif(true);
    FErreurConnexion.clear();
  } catch (const std::exception& erreur) {
    // A server that does not run (no socket where it listens): tried again later, without a
    // word. A run folder that cannot serve, or a socket that refuses, is told once.
    std::string raison = TexteEchecDossierExecution();
    // The run folder is the first suspect. The exception's own text is used only if the socket
    // exists, since a missing socket just means that the server is not running.
    if (raison.empty() && arborescence::Existe(CheminSocketTube(FNomTubeNomme)))
      raison = erreur.what();
    // Printed only when the reason differs from the last one. For instance a refusal is printed,
    // the same refusal at the next attempt is not, and after an attempt that found no socket,
    // which stores an empty text, it would be printed again.
    if (!raison.empty() && raison != FErreurConnexion) std::fprintf(stderr, "%s\n", raison.c_str());
    FErreurConnexion = std::move(raison);
  }
}

void TGestionServeurAdministre::SurPassageReconnexion() {
  const uint32_t maintenant = FHorloge();
  // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 it
  // gives 0x200, so 512 ms elapsed.
  if (maintenant - FDerniereTentative <= KDelaiReconnexionMs) return;
  // Stored before the attempt, so that a failed one also waits for the full delay.
  FDerniereTentative = maintenant;
  TenterConnexionSiNecessaire();
}

// Tells whether the local link is active. GetEtat relies instead on the remote interlocutor, which
// SurConnexion sets.
bool TGestionServeurAdministre::Lance() {
  return FInterlocuteurLocal && FInterlocuteurLocal->GetActif();
}

void TGestionServeurAdministre::SurConnexion(const TRef<IInterlocuteur>& AInterlocuteur) {
  // Each connection starts with the shared lock closed, whatever was open before it.
  if (FVerrouillageAdmin) FVerrouillageAdmin->SetVerrouille(true);
  FInterlocuteurDistant = AInterlocuteur;
  // The refresh reads the labels on the next idle pass: a call to the server from inside its
  // connection event would wait on the connection being made. The window may have switched
  // the refresh on already, before the server answered: it must still run now.
  SetActualisationActive(true);
  FServiceQuelmActualisation->ActualiserAuProchainPassage();
  // Sent last, so that a subscriber that asks for the state finds the remote interlocutor already
  // in place.
  Notifier(&IAbonneGestionServeurAdministre::SurChangementEtat);
}

// Runs when the server goes away. The refresh is stopped before the remote interlocutor is
// dropped, and the subscribers are told at the end, when GetEtat already answers ESA_Eteint.
void TGestionServeurAdministre::SurDeconnexion() {
  // The server can no longer send the notifications that would hide its windows, so they are
  // hidden from here. Their entries stay in the dictionary.
  MasquerProgressions();
  SetActualisationActive(false);
  FInterlocuteurDistant = nullptr;
  // Without this the link could still count as active, and TenterConnexionSiNecessaire would
  // return without trying again.
  if (FInterlocuteurLocal) FInterlocuteurLocal->SetActif(false);
  if (FVerrouillageAdmin) FVerrouillageAdmin->SetVerrouille(true);
  // The lock may belong to another server: this one forgets its key all the same.
  SetEstVerrouille(true);
  Notifier(&IAbonneGestionServeurAdministre::SurChangementEtat);
}

// Reading the state also detects its changes: the subscribers are notified when it differs from
// the last one read. The disconnected case returns earlier and leaves FDernierEtat as it was;
// SurConnexion and SurDeconnexion send their own notification.
TypeEtatServeurAdministre TGestionServeurAdministre::GetEtat() {
  if (!FInterlocuteurDistant) return ESA_Eteint;
  const TypeEtatServeurAdministre etat = GetEtatPublication();
  if (etat != FDernierEtat) {
    // Stored before the notification: a subscriber that calls GetEtat from its event then sees no
    // difference, and the calls do not recurse.
    FDernierEtat = etat;
    Notifier(&IAbonneGestionServeurAdministre::SurChangementEtat);
  }
  return etat;
}

// False without a connection or without a proxy list, so callers need not test the link first.
bool TGestionServeurAdministre::ProxyRecense(const TGUID& AGuidService) {
  return FInterlocuteurDistant && FInterlocuteurDistant->ListeProxies() &&
         FInterlocuteurDistant->ListeProxies()->ProxyRecense(AGuidService);
}

void TGestionServeurAdministre::GetLibelles() {
  const TRef<IServiceAdministrationApplicatifServeur> service =
      Proxy<IServiceAdministrationApplicatifServeur>();
  if (!service) return;
  // Read into locals so that both texts can be compared with the known ones. The subscribers hear
  // of a real change only, not of every refresh, and the fields are already up to date when they
  // do.
  std::string nom, descriptif;
  service->GetLibelles(nom, descriptif);
  if (nom == FNom && descriptif == FDescriptif) return;
  FNom = nom;
  FDescriptif = descriptif;
  Notifier(&IAbonneGestionServeurAdministre::SurModificationLibelles);
}

// Sends the new labels but does not write FNom or FDescriptif: the refresh that follows reads them
// back from the server, and GetLibelles then notifies the change. A refusal is shown, answers
// false and leaves the displayed labels as they were.
bool TGestionServeurAdministre::ModifierLibelles(const std::string& ANom,
                                                 const std::string& ADescriptif) {
  if (!AuthentifierSuperUtilisateur()) return false;
  const TRef<IServiceAdministrationApplicatifServeur> service =
      Proxy<IServiceAdministrationApplicatifServeur>();
  if (!service) return false;
  try {
    service->AffecterLibelles(ANom, ADescriptif);
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
    return false;
  }
  ForcerActualisation(true);
  return true;
}

// The password comes before the input, so that nobody types labels that could not be saved. The
// other overload checks again, but that costs nothing once the manager is unlocked.
bool TGestionServeurAdministre::ModifierLibelles() {
  if (!AuthentifierSuperUtilisateur() || !FSaisieLibelles) return false;
  // The dialog works on copies, so a cancelled input leaves the fields unchanged.
  std::string nom = FNom;
  std::string descriptif = FDescriptif;
  if (!FSaisieLibelles(nom, descriptif)) return false;
  return ModifierLibelles(nom, descriptif);
}

// Builds the tooltip from the name, then the description and the Windows service if known, each
// after a blank line. With neither of them it is the name alone.
std::string TGestionServeurAdministre::GetHint() const {
  std::string texte = FNom;
  if (!FDescriptif.empty()) texte += "\r\n\r\n" + FDescriptif;
  if (!FIdentifiantServiceWindows.empty()) {
    std::string ligne = ChaineRessource(kRSServiceWindowsAssocie);
    // Replaces the two characters of the placeholder by the service identifier. The resource text,
    // translated or not, must therefore contain %s.
    ligne.replace(ligne.find("%s"), 2, FIdentifiantServiceWindows);
    texte += "\r\n\r\n" + ligne;
  }
  return texte;
}

// First way to unlock, tried before any prompt: the server may hand over the session key in an
// envelope that the shared administration key opens. False means that a password has to be asked
// for.
bool TGestionServeurAdministre::CleSansMotDePasse() {
  const TRef<IServiceASAuthentification> service = Proxy<IServiceASAuthentification>();
  // A server that offers no authentication asks for no password.
  if (!service) return true;
  std::vector<uint8_t> enveloppe;
  try {
    // An error of the call is not shown: it only leads to the password prompt.
    enveloppe = service->AuthentificationSprNecessaire(false);
  } catch (const std::exception&) {
    return false;
  }
  TChiffreurAES128::TypeCle cle{};
  if (!CleDepuis(TChiffreurAES128(CleEnveloppeAdministration(), TypeModeAES::CBC), enveloppe, cle))
    return false;
  // From here on the link holds the session key, until SetEstVerrouille forgets it.
  FInterlocuteurLocal->SetCleChiffrement(cle);
  return true;
}

// Proves the login and then the password by ciphering a value chosen by the server, and receives
// the session key in return. The password is not an argument of any of these calls. False covers a
// refusal as well as a failed call, and the caller shows the message.
bool TGestionServeurAdministre::EchangerCle(const std::string& AUtilisateur,
                                            const std::string& AMotDePasse) {
  const TRef<IServiceASAuthentification> service = Proxy<IServiceASAuthentification>();
  if (!service) return false;
  try {
    // The same challenge serves both steps, first under a key made from the login, then under one
    // made from the login and the password.
    const std::vector<uint8_t> defi = service->GetValeurAChiffrer();
    TypeLoginChiffre login;
    login.Creer(AUtilisateur);
    const std::vector<uint8_t> chiffreLogin =
        ChiffreurDeTexteAS(TexteCleLoginAS(login)).Chiffrer(defi);
    uint32_t modeLogin = 0, modeMotDePasse = 0;
    const uint32_t numero =
        service->GetNumeroUtilisateur(defi, chiffreLogin, modeLogin, modeMotDePasse);
    // Zero is not a user number: the server did not recognise the login, and the password step is
    // skipped.
    if (numero == 0) return false;
    // The comparison modes come from the server's answer. Both are set before the key text is made
    // from the login and the password.
    login.FModeComparaison = modeLogin;
    TypeMotDePasseChiffre motDePasse;
    motDePasse.Creer(AMotDePasse);
    motDePasse.FModeComparaison = modeMotDePasse;
    const TChiffreurAES128 chiffreur =
        ChiffreurDeTexteAS(TexteCleLoginMotDePasseAS(login, motDePasse));
    const std::vector<uint8_t> enveloppe =
        service->GetCleChiffrement(numero, defi, chiffreur.Chiffrer(defi));
    TChiffreurAES128::TypeCle cle{};
    // The envelope is opened with the cipher that answered the challenge, so a key is accepted
    // only if both sides derived the same one.
    if (!CleDepuis(chiffreur, enveloppe, cle)) return false;
    FInterlocuteurLocal->SetCleChiffrement(cle);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Gate of the commands that need the super user. Already unlocked, it answers at once; otherwise
// it tries without a password, then prompts a limited number of times. On success the link holds a
// session key if the server offers authentication.
bool TGestionServeurAdministre::AuthentifierSuperUtilisateur() {
  if (!FEstVerrouille) return true;
  bool reussi = CleSansMotDePasse();
  // The loop is not entered when the key came without a password. A cancelled prompt, or no prompt
  // installed, ends it immediately and without an error message.
  for (int tentative = 0; !reussi && tentative < KTentativesAuthentification; ++tentative) {
    std::string motDePasse;
    if (!FSaisieMotDePasse || !FSaisieMotDePasse(KUtilisateurSPR, motDePasse)) return false;
    reussi = EchangerCle(KUtilisateurSPR, motDePasse);
    if (!reussi) MessageErreur(ChaineRessource(kRSIdentifiantIncorrect), "");
  }
  if (!reussi) return false;
  if (FVerrouillageAdmin) FVerrouillageAdmin->SetVerrouille(false);
  // The lock speaks for the current server, which may be another: this one is open now.
  FEstVerrouille = false;
  return true;
}

// Locking also drops the session key, so the next protected command has to authenticate again.
// Unlocking only sets the flag, as the key is put in place by the exchange itself.
void TGestionServeurAdministre::SetEstVerrouille(bool AVerrouille) {
  FEstVerrouille = AVerrouille;
  if (AVerrouille && FInterlocuteurLocal) FInterlocuteurLocal->OublierCle();
}

void TGestionServeurAdministre::SetActualisationActive(bool AActive) {
  FServiceQuelmActualisation->SetActif(AActive);
}

bool TGestionServeurAdministre::ActualisationActive() const {
  return FServiceQuelmActualisation->GetActif();
}

void TGestionServeurAdministre::AjouterProgression(const TGUID& AIdentifiant,
                                                   const TRef<IProgression>& AProgression) {
  // A repeated identifier replaces the window recorded under it.
  FDictProgression[AIdentifiant] = AProgression;
}

// An unknown identifier is accepted and changes nothing.
void TGestionServeurAdministre::LibererProgression(const TGUID& AIdentifiant) {
  FDictProgression.erase(AIdentifiant);
}

// AProgression is written only when the answer is true. The caller gets a reference of its own,
// which stays usable if the entry is erased afterwards.
bool TGestionServeurAdministre::TryGetProgression(const TGUID& AIdentifiant,
                                                  TRef<IProgression>& AProgression) const {
  const auto trouve = FDictProgression.find(AIdentifiant);
  if (trouve == FDictProgression.end()) return false;
  AProgression = trouve->second;
  return true;
}

// False for an empty dictionary. The entries are dereferenced without a test, so a null
// progression must not be added.
bool TGestionServeurAdministre::AuMoinsUneProgressionEstVisible() const {
  return std::any_of(FDictProgression.begin(), FDictProgression.end(),
                     [](const auto& AEntree) { return AEntree.second->GetVisible(); });
}

void TGestionServeurAdministre::MasquerProgressions() {
  // Walks the dictionary itself and not a copy, so hiding a window must not add or remove entries.
  for (const auto& [identifiant, progression] : FDictProgression) progression->Masquer();
}

// A creation function supplied from outside takes precedence. Otherwise the pictures are looked
// for in the folder of the executable.
TRef<IProgression> TGestionServeurAdministre::CreerProgression(const std::string& ACaption,
                                                               TQSPatienceOptions AOptions) {
  if (FCreationProgression) return FCreationProgression(ACaption, AOptions);
  // Without its pictures the window cannot be made: the progress goes unseen.
  return Creer<TInstanciateurPatienceSkin>(
             TModuleRessources(std::filesystem::path(CheminExecutable()).parent_path().string()))
      ->CreerProgression(ACaption, AOptions);
}

// A handler, when installed, replaces the default, which is to quit the main loop. With neither a
// handler nor a loop nothing happens.
void TGestionServeurAdministre::SurArretPourMiseAJour() {
  if (FSurArretPourMiseAJour) {
    FSurArretPourMiseAJour();
  } else if (TBouclePrincipale* boucle = TServicesApplication::Boucle()) {
    boucle->Quitter();
  }
}

void TGestionServeurAdministre::AjouterActualisable(const TRef<IActualisable>& AObjet,
                                                    bool ACache) {
  FServiceQuelmActualisation->Ajouter(AObjet, ACache);
}

void TGestionServeurAdministre::EnleverActualisable(const TRef<IActualisable>& AObjet,
                                                    bool ACache) {
  FServiceQuelmActualisation->Enlever(AObjet, ACache);
}

// Does nothing while the refresh is off. After a disconnection this keeps a late request, for
// instance from a message, from calling a server that is no longer there.
void TGestionServeurAdministre::ForcerActualisation(bool AAvecCaches) {
  if (FServiceQuelmActualisation->GetActif()) FServiceQuelmActualisation->Actualiser(AAvecCaches);
}

// Refreshes repeatedly for ADuree milliseconds, to follow a change that is under way on the
// server.
void TGestionServeurAdministre::ActualisationAcceleree(uint32_t ADuree, uint32_t AAttente) {
  // The wait runs the main loop, and an event handled there may destroy this manager. The flag,
  // the clock and the wait function are therefore copied first, and the loop's own conditions use
  // only these copies.
  const std::shared_ptr<bool> vivant = FVivant;
  const TypeHorlogeAdmin horloge = FHorloge;
  const std::function<void(uint32_t)> attente = FAttenteMessages;
  const uint32_t debut = horloge();
  // Bounded by its steps too, so that a clock that does not move cannot hold the loop.
  const uint32_t pas = std::max<uint32_t>(AAttente, 1);
  // With ADuree 1000 and AAttente 300 the steps run from 0 to 3, so at most four waits even if the
  // clock stands still. An AAttente of 0 counts as a step of 1, which avoids a division by zero.
  for (uint32_t etape = 0; etape <= ADuree / pas && horloge() - debut < ADuree; ++etape) {
    // The main loop's wait, not a Qt event loop of its own: that one cannot end its wait
    // without the Qt application object, and the main loop runs Qt's events as well.
    if (attente)
      attente(AAttente);
    else
      TServicesApplication::Patienter(std::chrono::milliseconds(AAttente));
    // Checked right after the wait and before any member is touched: the destructor sets the
    // shared flag to false.
    if (!*vivant) return;
    ForcerActualisation(true);
  }
}

// Stops the server in a fixed order: authenticate, stop refreshing, let the deferred work finish,
// send the stop, then lock again.
void TGestionServeurAdministre::StopperApplication() {
  try {
    if (!AuthentifierSuperUtilisateur()) return;
    // Periodic calls must not reach a server that is about to stop.
    SetActualisationActive(false);
    const TRef<IGestionTraitementDiffere> differes =
        TSingletonDictionnaireExtensions::Extension<IGestionTraitementDiffere>();
    const uint32_t debut = FHorloge();
    // The wait keeps the main loop running so that the deferred work can progress. It ends when
    // none is left or when the time is up, whichever comes first, and is skipped if the extension
    // is absent.
    while (differes && differes->EnAttente() &&
           FHorloge() - debut < KAttenteMaxTraitementsDifferesMs)
      TServicesApplication::Patienter(std::chrono::milliseconds(50));
    // The proxy is fetched after the wait, during which the connection may have been lost; it is
    // then null and no stop is sent.
    if (const TRef<IServiceAdministrationApplicatifServeur> service =
            Proxy<IServiceAdministrationApplicatifServeur>())
      service->StopperApplication();
    if (FVerrouillageAdmin) FVerrouillageAdmin->SetVerrouille(true);
    // Only after the stop command, because locking forgets the session key of the link.
    SetEstVerrouille(true);
  } catch (const std::exception&) {
    // The command ends silently; the next refresh shows the server's state.
  }
}

// Called with 2 for a running service, 1 for an installed one that does not run, and 0 when none
// is installed. The text is empty here.
std::string TGestionServeurAdministre::GetLibelleActionServiceWindows(int32_t /*ACas*/) {
  return {};
}

TRef<IInformationApplication> TGestionServeurAdministre::InformationApplication() {
  // A null answer is not kept as final: the next call asks again. Once obtained, the information
  // is kept and not read again.
  if (!FInformationApplication) FInformationApplication = GetInformationApplication();
  return FInformationApplication;
}

// Without a service identifier the answer is false and the system is not queried.
bool TGestionServeurAdministre::LanceServiceWindows() const {
  return !FIdentifiantServiceWindows.empty() &&
         TServiceControlManager::EtatDuServiceNT(FIdentifiantServiceWindows) == 4;
}

bool TGestionServeurAdministre::ServiceWindowsInstalle() const {
  return !FIdentifiantServiceWindows.empty() &&
         TServiceControlManager::ServiceNTEstInstalle(FIdentifiantServiceWindows);
}

// Picks the label from the service's situation, testing the running case first because a running
// service is also an installed one.
TGestionServeurAdministre::TypeEtatActionServiceWindows
TGestionServeurAdministre::MettreAJourActionGererServiceWindows() {
  if (LanceServiceWindows()) {
    // GetEtat may notify the subscribers, so this update can reach the screens before it returns.
    FEtatActionServiceWindows = {GetLibelleActionServiceWindows(2), GetEtat() == ESA_Arrete};
  } else if (ServiceWindowsInstalle()) {
    // The service is installed but not running; an active link then means that a server answers
    // all the same, and the second value is false.
    FEtatActionServiceWindows = {GetLibelleActionServiceWindows(1), !Lance()};
  } else {
    FEtatActionServiceWindows.Libelle = GetLibelleActionServiceWindows(0);
  }
  return FEtatActionServiceWindows;
}

// Uses the launcher supplied from outside when there is one, and LancerConfigAdminWindows
// otherwise.
void TGestionServeurAdministre::DemanderConfigAdminWindows(
    const TypeParamConfigAdminWindows& AParam) {
  (FLancerConfigAdminWindows ? FLancerConfigAdminWindows : LancerConfigAdminWindows)(AParam);
}

// One button, three actions: start an installed service, install a missing one, or stop a running
// one. Only the stop asks for the super user's password, and a refused password skips it.
void TGestionServeurAdministre::ExecuterActionGererServiceWindows() {
  const auto lancer = [this](const TypeParamConfigAdminWindows& AParam) {
    (FLancerConfigAdminWindows ? FLancerConfigAdminWindows : LancerConfigAdminWindows)(AParam);
  };
  if (!LanceServiceWindows()) {
    if (ServiceWindowsInstalle())
      lancer(RequeteServiceWindows(GASW_Demarrage, FIdentifiantServiceWindows, false));
    else
      InstallerServiceWindows(false, false);
  } else if (AuthentifierSuperUtilisateur()) {
    // The refresh is switched off and the lock closed before the request is launched, so that no
    // periodic call meets the server while it stops.
    SetActualisationActive(false);
    if (FVerrouillageAdmin) FVerrouillageAdmin->SetVerrouille(true);
    lancer(RequeteServiceWindows(GASW_Arret, FIdentifiantServiceWindows, false));
  }
  ForcerActualisation(true);
}

// Nothing is launched without service parameters. A missing description of the server is tolerated
// and gives an empty product name.
void TGestionServeurAdministre::InstallerServiceWindows(bool ADemarrer, bool ASilencieux) {
  const TRef<IParametresServicesNT> parametres = GetParametresServicesNT();
  if (!parametres) return;
  const TRef<IInformationApplication> information = InformationApplication();
  // ASilencieux is passed before ADemarrer, the reverse of this method's own order. Both are bool,
  // so the compiler would not notice a swap.
  const TypeParamConfigAdminWindows requete = RequeteInstallationServiceWindows(
      *parametres, information ? information->NomComplet() : std::string(), ASilencieux, ADemarrer);
  (FLancerConfigAdminWindows ? FLancerConfigAdminWindows : LancerConfigAdminWindows)(requete);
}

// Duplicates are not filtered: a subscriber added twice is notified twice, and a single Desabonner
// removes both entries.
void TGestionServeurAdministre::Abonner(const TRef<IAbonneGestionServeurAdministre>& AAbonne) {
  FNotifications.push_back(AAbonne);
}

void TGestionServeurAdministre::Desabonner(const TRef<IAbonneGestionServeurAdministre>& AAbonne) {
  std::erase(FNotifications, AAbonne);
}

void TGestionServeurAdministre::NotifierSignalement() {
  Notifier(&IAbonneGestionServeurAdministre::SurSignalement);
}

void TGestionServeurAdministre::Notifier(
    void (IAbonneGestionServeurAdministre::*AEvenement)(TGestionServeurAdministre&)) {
  // Works on a copy, because a subscriber may add or remove subscribers from inside its event,
  // which would invalidate the iteration. One removed during the round can still receive this
  // event, and the copy keeps it referenced until then.
  const std::vector<TRef<IAbonneGestionServeurAdministre>> abonnes = FNotifications;
  for (const auto& abonne : abonnes) (abonne.get()->*AEvenement)(*this);
}

}  // namespace calvane
