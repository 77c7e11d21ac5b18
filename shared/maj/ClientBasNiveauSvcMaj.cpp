/*
 * Keeps a program in touch with the update service over a message pipe. When the channel opens,
 * the client takes the service's proxy, but it counts as connected only once the service has
 * called PretAServir; outgoing calls are refused until both have happened. Calls from the service
 * arrive through two small invocable objects that forward to the client, which also describes the
 * program to the service and stops it when a version is to be installed. An idle service restarts
 * the channel after a loss. The settings live in an XML file and are loaded before the description
 * that depends on them.
 */
#include "shared/maj/ClientBasNiveauSvcMaj.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/texte/ChaineRessource.h"
#include "platform/fichiers/Arborescence.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/processus/Processus.h"
#include "shared/administration/TypesConnexionApplicative.h"
#include "shared/application/I_ContexteExecution.h"
#include "shared/application/LigneDeCommande.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/internet/SessionWinHttp.h"
#include "shared/options/OptionsWrapperCommunProduits.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/ServiceNTQuelm.h"

namespace calvane {

namespace {

// Text of the EAbort thrown by Service() when a call is made without a ready service.
constexpr TChaineRessource KSConnexionNonEtablieSvcMaj{
    "ImplClientBasNiveauSvcMaj_SConnexionNonEtablie", 92000,
    "La connexion avec le service de mise à jour n'est pas établie."};

// The channel's identifier, the same for every client of the update service.
constexpr TGUID KIdentifiantCanalSvcMaj = TGUID::Depuis("{5C1D6A0E-3F47-4B8A-9E21-7D0C4B6F2A93}");

// Follows the channel: takes the service's proxy when it opens, forgets it when it closes,
// and hands the synchronous waits to the client's wait manager.
class TAbonneSvcMaj : public TObjetInterfacable,
                      public virtual IAbonneInterlocuteurServiceCommunication {
  CALVANE_CLASSE(TAbonneSvcMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneInterlocuteurServiceCommunication)

 public:
  explicit TAbonneSvcMaj(TClientBasNiveauSvcMaj& AClient) : FClient(AClient) {}
  void SurConnexion(TRef<IInterlocuteur> AInterlocuteur) override {
    FClient.SurCanalOuvert(AInterlocuteur);
  }
  void SurDeconnexion(TRef<IInterlocuteur>) override { FClient.SurCanalFerme(); }
  void SurTrace(const std::string&) override {}
  void SurErreur(TRef<IInterlocuteur>, const std::string&) override {}
  void SurDebutAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                     int32_t ANumeroAppel) override {
    // A client built without a wait manager has none to tell, so the notification is dropped.
    if (auto* gestion = FClient.GestionAttente())
      gestion->DebutAttente(AInterlocuteur, ANumeroAppel);
  }
  void SurFinAttenteAppelSynchrone(TRef<IInterlocuteur> AInterlocuteur,
                                   int32_t ANumeroAppel) override {
    if (auto* gestion = FClient.GestionAttente()) gestion->FinAttente(AInterlocuteur, ANumeroAppel);
  }

 private:
  // A plain reference: the client owns this object and unsubscribes it in its destructor, so it
  // must not stay subscribed any longer than that.
  TClientBasNiveauSvcMaj& FClient;
};

// Hands a change of the process's outgoing-HTTP settings on to the service.
class TAbonneReinitWinhttpClientSvcMaj : public TObjetInterfacable,
                                         public virtual IAbonneReinitWinhttp {
  CALVANE_CLASSE(TAbonneReinitWinhttpClientSvcMaj, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAbonneReinitWinhttp)

 public:
  explicit TAbonneReinitWinhttpClientSvcMaj(TClientBasNiveauSvcMaj& AClient) : FClient(AClient) {}
  // Has no effect while the service is not ready, since ValiderParametresWinhttp tests that
  // itself.
  void SurReinitParamWinhttp() override { FClient.ValiderParametresWinhttp(); }

 private:
  TClientBasNiveauSvcMaj& FClient;
};

// The wait of Connecter: ends on PretAServir, or when the communication stops.
class TParamAppelSynchroneAttenteSvcMaj : public TAbonneServiceCommunication,
                                          public virtual IParamAppelSynchroneServiceCommunication {
  CALVANE_CLASSE(TParamAppelSynchroneAttenteSvcMaj, TAbonneServiceCommunication)
  CALVANE_INTERFACES(TAbonneServiceCommunication, IParamAppelSynchroneServiceCommunication)

 public:
  explicit TParamAppelSynchroneAttenteSvcMaj(TClientBasNiveauSvcMaj& AClient) : FClient(AClient) {}
  void DeclPtrAttenteTerminee(bool* APtr) override {
    FPtr = APtr;
    // The client gets the same pointer because PretAServir arrives there, not here; SurPretAServir
    // then raises the flag.
    FClient.DeclarerAttente(APtr);
  }
  // Both copies of the pointer are dropped, otherwise a later PretAServir would write to the flag
  // of a wait that is over.
  void AttenteTerminee() override {
    FPtr = nullptr;
    FClient.DeclarerAttente(nullptr);
  }
  void SurArret() override {
    // Raising the flag ends the wait without making the client ready, so the end of a wait does
    // not prove that there is a connection; EstConnecte tells.
    if (FPtr) *FPtr = true;
    FPtr = nullptr;
    FClient.DeclarerAttente(nullptr);
  }

 private:
  TClientBasNiveauSvcMaj& FClient;
  bool* FPtr = nullptr;
};

// The service's notifications, which expect no answer; each goes straight to the client, where
// derived classes can override the version and progress ones.
class TNotifClientSvcMaj : public TServiceInvocable, public virtual INotifClientSvcMaj {
  CALVANE_CLASSE(TNotifClientSvcMaj, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, INotifClientSvcMaj)

 public:
  TNotifClientSvcMaj(TListeProxiesServicesInvocables& AListe, TClientBasNiveauSvcMaj& AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}
  void PretAServir() override { FClient.SurPretAServir(); }
  void NouvelleVersionDisponible(const TypeVersion& AVersion) override {
    FClient.NouvelleVersionDisponible(AVersion);
  }
  void ProgressionTelechargement(int32_t ATelecharge, int32_t ATailleTotale) override {
    FClient.ProgressionTelechargement(ATelecharge, ATailleTotale);
  }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<INotifClientSvcMaj>(false, KMasqueServicesClientSvcMaj);
  }

 private:
  TClientBasNiveauSvcMaj& FClient;
};

// The service's questions to the program: its description, whether it may be stopped, and the
// order to stop.
class TServiceClientSvcMaj : public TServiceInvocable, public virtual IServiceClientSvcMaj {
  CALVANE_CLASSE(TServiceClientSvcMaj, TServiceInvocable)
  CALVANE_INTERFACES(TServiceInvocable, IServiceClientSvcMaj)

 public:
  TServiceClientSvcMaj(TListeProxiesServicesInvocables& AListe, TClientBasNiveauSvcMaj& AClient)
      : TServiceInvocable(AListe), FClient(AClient) {}
  TypeInfoMajSvcMaj GetInfoMaj() override { return FClient.GetInfoMaj(); }
  bool ArretPossiblePourMaj(std::string& ARaisonRefus) override {
    // Emptied first so that an accepted stop does not send back whatever text the caller had in
    // the variable.
    ARaisonRefus.clear();
    return FClient.ArretPossible(ARaisonRefus);
  }
  void ArretPourMaj(bool& ARelancer) override { FClient.ArretPourMaj(ARelancer); }

 protected:
  void DeclarerProxies() override {
    RecenserInterface<IServiceClientSvcMaj>(false, KMasqueServicesClientSvcMaj);
  }

 private:
  TClientBasNiveauSvcMaj& FClient;
};

bool LanceAvecMajSvcMaj() {
  const TLigneDeCommande& ligne = TLigneDeCommande::Processus();
  return ligne.ParametrePresent("maj") || ligne.ParametrePresent("testmaj");
}

std::string CheminParametresMajParDefaut() {
  TRef<IContexteExecution> contexte = ContexteExecution();
  // Without an execution context the folder is empty and the path becomes the bare file name,
  // relative to the current folder.
  const std::string dossier = contexte ? contexte->GetDossier() : std::string();
  return (std::filesystem::path(dossier) / "ParametresMaj.xcfg").string();
}

}  // namespace

// --- the client ---

TClientBasNiveauSvcMaj::TClientBasNiveauSvcMaj(
    TRef<IInformationApplication> AInformationApplication, bool ADemarrer,
    TRef<IGestionAttenteMaxInterlocuteurServiceCommunication> AGestionAttente,
    const TypeParamClientSvcMaj& AParamDefaut, TypeEnvironnementClientSvcMaj AEnvironnement)
    : FIdProcessus(static_cast<uint32_t>(IdentifiantProcessus())),
      FLancePourMaj(false),
      FGestionAttente(std::move(AGestionAttente)),
      FInformation(std::move(AInformationApplication)),
      FEnvironnement(std::move(AEnvironnement)) {
  // FEnvironnement is already filled by the initialiser list, so its overrides can be used from
  // here on.
  const std::string chemin = FEnvironnement.CheminParametres.empty()
                                 ? CheminParametresMajParDefaut()
                                 : FEnvironnement.CheminParametres;
  FParametres = Creer<TPersistanceParametresApplicatif>(chemin, TRef<IRecuperateurConfiguration>(),
                                                        FEnvironnement.DossierVerrous);
  // Must come before RemplirDescription, which copies the update options out of FParam.
  ChargerParametres(AParamDefaut);
  // A value that is set wins even when it is false: with false here and maj on the command line,
  // the program does not count as launched for update.
  FLancePourMaj = FEnvironnement.LancePourMaj ? *FEnvironnement.LancePourMaj : LanceAvecMajSvcMaj();
  RemplirDescription();
  FInterlocuteur = Creer<TInterlocuteurLocalServiceCommunication>(
      0, KIdentifiantCanalSvcMaj, KTypeClientSvcMaj,
      std::shared_ptr<TPointDAttacheTubes>(
          CreerPointDAttacheClientTube(FEnvironnement.NomTube, TypeModeCanal::Messages)));
  FAbonne = Creer<TAbonneSvcMaj>(*this);
  FInterlocuteur->Abonnes()->Abonner(TRef<IInterface>(FAbonne.get()));
  // Both services are placed in the channel's proxy list before any start, so they are there for
  // the service's first call.
  TServiceInvocable::CreerService<TNotifClientSvcMaj>(*FInterlocuteur->ListeProxies(), *this);
  TServiceInvocable::CreerService<TServiceClientSvcMaj>(*FInterlocuteur->ListeProxies(), *this);
  FAbonneWinhttp = Creer<TAbonneReinitWinhttpClientSvcMaj>(*this);
  TSingletonSessionWinHttp::AbonnerPourReinit(FAbonneWinhttp);
  // Last, because the start can bring calls back into this object, which needs its settings,
  // description and services by then.
  if (ADemarrer) Demarrer();
}

TClientBasNiveauSvcMaj::~TClientBasNiveauSvcMaj() {
  // Done first, so that no settings change is passed to a client being taken apart.
  TSingletonSessionWinHttp::DesabonnerPourReinit(FAbonneWinhttp);
  // The reconnection service goes before the channel is stopped; left in place, it could start the
  // channel again.
  if (FReconnexion) {
    TServicesApplication::Enlever(FReconnexion.get());
    FReconnexion.Reset();
  }
  if (FInterlocuteur) {
    // An exception leaving a destructor would end the program, so a failed stop is ignored and the
    // clean-up below still runs.
    try {
      FInterlocuteur->SetActif(false);
    } catch (...) {
    }
    FInterlocuteur->Abonnes()->Desabonner(TRef<IInterface>(FAbonne.get()));
    // The services hold this client by reference: they go with the list.
    FInterlocuteur->ListeProxies()->Vider();
  }
}

namespace {

const TLancementADistance& LancementSvcMaj(const TypeEnvironnementClientSvcMaj& AEnvironnement) {
  return AEnvironnement.Lancement ? *AEnvironnement.Lancement
                                  : TSingletonLancementADistance::GetLancementADistance();
}

// Whether the user can really write in the folder: a file made there and removed again.
bool DroitEcritureReelSvcMaj(const std::string& ADossier) {
  // The right is tried out, not read from permissions. An empty path, a missing folder, a file
  // that cannot be created and one that cannot be removed again all count as no right.
  if (ADossier.empty() || !arborescence::EstDossier(ADossier)) return false;
  const std::string essai = arborescence::CreerFichierUnique(ADossier, ".ecriture-maj-");
  return !essai.empty() && arborescence::Supprimer(essai);
}

// The distribution country as the update service names it.
std::string NomPaysDistributionSvcMaj(uint8_t APays) {
  // The top bit is masked off before the comparison, so 0x81 and 0x01 name the same country. A
  // value outside the list falls to the default and gives FRANCE.
  switch (static_cast<TypePaysDistribution>(APays & 0x7F)) {
    case TypePaysDistribution::ITALIE:
      return "ITALIE";
    case TypePaysDistribution::BELGIQUE:
      return "BELGIQUE";
    case TypePaysDistribution::SUISSE:
      return "SUISSE";
    case TypePaysDistribution::PAYSBAS:
      return "PAYSBAS";
    case TypePaysDistribution::ALLEMAGNE:
      return "ALLEMAGNE";
    case TypePaysDistribution::ANGLETERRE:
      return "ANGLETERRE";
    case TypePaysDistribution::MAROC:
      return "MAROC";
    case TypePaysDistribution::FRANCE:
    default:
      return "FRANCE";
  }
}

}  // namespace

void TClientBasNiveauSvcMaj::ChargerParametres(const TypeParamClientSvcMaj& AParamDefaut) {
  // The defaults go in first, so FParam is usable even when the settings file gives no root node.
  FParam = AParamDefaut;
  TNoeudXml racine = FParametres->GetRacine();
  // Settings read from the file are taken as they are: the restrictions below shape only the first
  // defaults and never undo a stored choice.
  if (racine && DeserialiserDepuisXml(racine, FParam)) return;
  // Automatic updates are off by default unless the products allow them, and for a local copy
  // of a program whose remote folder its user cannot write in: the update could not replace it.
  const TLancementADistance& lancement = LancementSvcMaj(FEnvironnement);
  // The tests stop at the first that decides: the trial write is made only when the products allow
  // automatic updates and the program came from a remote disk. A locally launched program whose
  // products allow them keeps the defaults unchanged.
  if (!OptionsCommunProduits().ActiverMajAutomatiqueParDefaut ||
      (lancement.EstInitialementLanceSurDisqueDistant() &&
       !DroitEcritureReelSvcMaj(
           std::filesystem::path(lancement.ExeOriginalDistant()).parent_path().string()))) {
    FParam.OptionsMaj.Exclure(osmMajAutomatique);
    FParam.MajDemarrage = false;
  }
  // The adjusted defaults are saved at once, so a later start that can read them back does not
  // repeat the tests above.
  if (racine) {
    SerialiserDansXml(FParam, racine);
    FParametres->Sauver();
  }
}

void TClientBasNiveauSvcMaj::RemplirDescription() {
  FInfo.IdProcessus = FIdProcessus;
  // Without application information the product, component, trade name and version keep their
  // initial values.
  if (FInformation) {
    FInfo.NomProduit = NomProduitSvcMaj(static_cast<uint32_t>(FInformation->ProduitQuelm()));
    FInfo.NomComposant = NomComposantSvcMaj(FInformation->Genre());
    FInfo.NomCommercial = FInformation->NomComplet();
    FInfo.Version = FInformation->Version();
  }
  FInfo.PaysDistrib = NomPaysDistributionSvcMaj(PaysDistribution());
  // Passing an error code makes the two filesystem calls below return an empty path on failure
  // instead of throwing, so the field ends up empty.
  std::error_code erreur;
  // The local copy of a remote program is described as that program, started as it first was:
  // the update service updates the remote one.
  const TLancementADistance& lancement = LancementSvcMaj(FEnvironnement);
  if (lancement.EstInitialementLanceSurDisqueDistant() && !lancement.ExeOriginalDistant().empty()) {
    FInfo.NomExecutable = lancement.ExeOriginalDistant();
    FInfo.LigneDeCommande = lancement.LigneDeCommandeOriginale();
  } else {
    // On Linux this link leads to the running executable, whatever name or relative path it was
    // started with.
    FInfo.NomExecutable = std::filesystem::read_symlink("/proc/self/exe", erreur).string();
    FInfo.LigneDeCommande.clear();
    for (const std::string& mot : TLigneDeCommande::Processus().Mots()) {
      if (!FInfo.LigneDeCommande.empty()) FInfo.LigneDeCommande += ' ';
      FInfo.LigneDeCommande += mot;
    }
  }
  FInfo.CheminDemarrage = std::filesystem::current_path(erreur).string();
  // The service's name, for a program that runs as a service and knows its service settings.
  FInfo.NomServiceNT.clear();
  // The name stays empty unless the program runs as a service and the extension dictionary also
  // has its service settings.
  if (TSingletonServiceNTQuelm::EstLance())
    if (TRef<IParametresServicesNT> service =
            TSingletonDictionnaireExtensions::Extension<IParametresServicesNT>())
      FInfo.NomServiceNT = service->Identifiant();
  // The result can be ignored, as nothing has been sent to the service at this point.
  CalculerOptions();
}

bool TClientBasNiveauSvcMaj::CalculerOptions() {
  TypeOptionsSvcMaj options;
  int32_t heure = 0;
  // With automatic updates off, the service is told of no options and hour 0, whatever else the
  // settings hold. With HeureMaj at 3, excluding osmMajAutomatique publishes 0; including it again
  // publishes 3 and counts as a change.
  if (FParam.OptionsMaj.Contient(osmMajAutomatique)) {
    options = FParam.OptionsMaj;
    heure = FParam.HeureMaj;
  }
  // Compared before the two assignments below, which overwrite the values last published.
  const bool change = !(options == FInfo.OptionsMaj) || heure != FInfo.HeureMaj;
  FInfo.OptionsMaj = options;
  FInfo.HeureMaj = heure;
  return change;
}

TypeInfoMajSvcMaj TClientBasNiveauSvcMaj::GetInfoMaj() {
  CalculerOptions();
  return FInfo;
}

void TClientBasNiveauSvcMaj::SetParam(const TypeParamClientSvcMaj& AParam) {
  FParam = AParam;
  // Without a root node the new settings still apply, but only in memory for this run.
  if (TNoeudXml racine = FParametres->GetRacine()) {
    SerialiserDansXml(FParam, racine);
    FParametres->Sauver();
  }
  // CalculerOptions stands first so that it runs even when disconnected: the description stays
  // current, and the service gets it when it next calls GetInfoMaj. A new hour set while automatic
  // updates are off changes nothing published, so nothing is sent.
  if (CalculerOptions() && FPret && FService)
    FService->ChangerOptionsMaj(FIdProcessus, FInfo.OptionsMaj, FInfo.HeureMaj);
}

IServiceServeurSvcMaj& TClientBasNiveauSvcMaj::Service() {
  // Both tests matter: the proxy exists as soon as the channel opens, while FPret waits for the
  // service's own signal. The calls below that go through Service() therefore throw EAbort in
  // between, and after a loss.
  if (!FPret || !FService) throw EAbort(ChaineRessource(KSConnexionNonEtablieSvcMaj));
  return *FService;
}

TypeVersion TClientBasNiveauSvcMaj::ChercherDerniereVersion(bool AForcerInterrogation) {
  TypeVersion version;
  // The process identifier tells the service which of its clients is asking; the answer comes back
  // through the last argument.
  Service().ChercherDerniereVersionEx(FIdProcessus, AForcerInterrogation, version);
  return version;
}

bool TClientBasNiveauSvcMaj::VersionDisponible(const TypeVersion& AVersion) {
  return Service().VersionDisponible(FIdProcessus, AVersion);
}

void TClientBasNiveauSvcMaj::TelechargerVersion(const TypeVersion& AVersion) {
  Service().TelechargerVersion(FIdProcessus, AVersion);
}

int32_t TClientBasNiveauSvcMaj::NombreAutresClientsDeMemeExecutable() {
  return Service().NombreAutresClientsDeMemeExecutable(FIdProcessus);
}

void TClientBasNiveauSvcMaj::InstallerVersion(const TypeVersion& AVersion) {
  Service().InstallerVersion(FIdProcessus, AVersion);
}

bool TClientBasNiveauSvcMaj::ServiceTelechargementAccessible() {
  return Service().ServiceTelechargementAccessible();
}

bool TClientBasNiveauSvcMaj::DroitDEcrireDans(const std::string& ACheminUnc) {
  return Service().DroitDEcrireDans(ACheminUnc);
}

std::string TClientBasNiveauSvcMaj::GetJournal(const std::string& ACategories,
                                               int32_t AIndiceJournal) {
  return Service().GetJournal(ACategories, AIndiceJournal);
}

bool TClientBasNiveauSvcMaj::InstallerVersionAEchoue(const TypeVersion& AVersion,
                                                     int32_t AIntervalle) {
  return Service().InstallerVersionAEchoue(FIdProcessus, AVersion, AIntervalle);
}

void TClientBasNiveauSvcMaj::ValiderParametresWinhttp() {
  // Skipped silently when not connected, unlike the calls through Service(): it is also reached
  // from a settings notification, where an exception would land in the notifier.
  if (FPret && FService) FService->ValiderParametresWinhttp();
}

void TClientBasNiveauSvcMaj::Demarrer() {
  // A second call keeps the existing reconnection service, so two of them never compete for the
  // channel.
  if (!FReconnexion) {
    // Created and added before the first connection, so that retries go on even if that connection
    // fails or times out.
    FReconnexion = Creer<TServiceReconnexionServeurSvcMaj>(FInterlocuteur);
    TServicesApplication::Ajouter(FReconnexion.get(), dsiIdle, psiIndifferent, true);
  }
  Connecter();
}

void TClientBasNiveauSvcMaj::Connecter() {
  // Starts the channel, then waits; AttendreConnexionServiceMaj only waits for a start made
  // elsewhere.
  AttendrePret(true);
}

void TClientBasNiveauSvcMaj::AttendreConnexionServiceMaj() {
  AttendrePret(false);
}

void TClientBasNiveauSvcMaj::AttendrePret(bool ADemarrerCanal) {
  // Already ready: no wait, and the channel is not started again.
  if (FPret) return;
  TRef<IParamAppelSynchroneServiceCommunication> attente =
      Creer<TParamAppelSynchroneAttenteSvcMaj>(*this);
  // Subscribed before the start, so that a stop of the communication during it reaches SurArret
  // and ends the wait early.
  FInterlocuteur->AbonnerServiceCommunication(attente);
  try {
    if (ADemarrerCanal) FInterlocuteur->Demarrer();
    // Waits for DelaiConnexionMs, 3000 ms unless the environment says otherwise. A return does not
    // mean success, so callers check EstConnecte.
    FInterlocuteur->Attendre(attente, FEnvironnement.DelaiConnexionMs, false);
  } catch (...) {
    // The wait object must be unsubscribed on the failing path too, or it would go on receiving
    // the events of the channel.
    FInterlocuteur->DesabonnerServiceCommunication(attente);
    throw;
  }
  FInterlocuteur->DesabonnerServiceCommunication(attente);
}

void TClientBasNiveauSvcMaj::Abonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) {
  // Null references and subscribers already in the list are ignored, so one removal is enough and
  // nobody is notified twice.
  if (AAbonne && std::find(FAbonnes.begin(), FAbonnes.end(), AAbonne) == FAbonnes.end())
    FAbonnes.push_back(AAbonne);
}

void TClientBasNiveauSvcMaj::Desabonner(const TRef<IAbonneClientBasNiveauSvcMaj>& AAbonne) {
  std::erase(FAbonnes, AAbonne);
}

// The base client agrees to every stop and leaves the reason empty; a derived class overrides this
// to refuse and explain why.
bool TClientBasNiveauSvcMaj::ArretPossible(std::string&) {
  return true;
}

void TClientBasNiveauSvcMaj::ArretPourMaj(bool& ARelancer) {
  // A program started for the update itself is not started again.
  ARelancer = !FLancePourMaj;
  // Cleared before the subscribers are told, so any call they make through Service() is refused,
  // although the proxy is still held.
  FPret = false;
  // A program may have no main loop; then only the subscribers learn of the stop.
  if (TBouclePrincipale* boucle = TServicesApplication::Boucle()) boucle->Quitter();
  // The loop runs over a copy, so a subscriber may unsubscribe itself while being notified without
  // upsetting the iteration.
  const auto abonnes = FAbonnes;
  for (const auto& abonne : abonnes) abonne->SurArretPourMaj();
}

void TClientBasNiveauSvcMaj::SurPretAServir() {
  // Set before the flag is raised, so that whoever wakes from the wait already finds the client
  // ready.
  FPret = true;
  // Null when nobody is waiting, as after a reconnection made by the idle service.
  if (FPtrAttenteTerminee) {
    *FPtrAttenteTerminee = true;
    FPtrAttenteTerminee = nullptr;
  }
}

void TClientBasNiveauSvcMaj::SurCanalOuvert(const TRef<IInterlocuteur>& AInterlocuteur) {
  // Only the proxy is taken here; FPret stays as it is until the service announces itself.
  FService = AInterlocuteur->ListeProxies()->GetProxyParInterface<IServiceServeurSvcMaj>();
}

void TClientBasNiveauSvcMaj::SurCanalFerme() {
  // With FPret cleared, AttendrePret waits again instead of returning at once. A wait in progress
  // is not ended here; SurArret does that.
  FPret = false;
  FService.Reset();
}

void TClientBasNiveauSvcMaj::TerminerAttente() {
  // Ends a wait in progress without marking the client ready; with no wait it does nothing.
  if (FPtrAttenteTerminee) *FPtrAttenteTerminee = true;
  FPtrAttenteTerminee = nullptr;
}

// --- reconnection ---

TServiceReconnexionServeurSvcMaj::TServiceReconnexionServeurSvcMaj(
    TRef<IInterlocuteurLocalServiceCommunication> AInterlocuteur)
    : FInterlocuteur(std::move(AInterlocuteur)) {}

uint32_t TServiceReconnexionServeurSvcMaj::TickCount() {
  // A monotonic clock, so changing the system time neither hurries nor delays a retry. Cut to 32
  // bits, the count wraps after about 49.7 days.
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::steady_clock::now().time_since_epoch())
                                   .count());
}

bool TServiceReconnexionServeurSvcMaj::Executer() {
  const uint32_t maintenant = TickCount();
  // The first pass only notes the time, so the first restart comes more than 30 s later and not on
  // top of the start made by Demarrer.
  if (FPremiere) {
    // The creation counts as the first attempt.
    FPremiere = false;
    FDerniereTentative = maintenant;
    return true;
  }
  // Unsigned subtraction stays right across the wrap: from 0xFFFFF000 to 0x00007000 it gives
  // 0x8000, or 32768 ms, which is over 30000 and allows a try. A gap of exactly 30000 still waits.
  if (static_cast<uint32_t>(maintenant - FDerniereTentative) <=
      TClientBasNiveauSvcMaj::KDelaiReconnexionMs)
    return true;
  // Noted before the attempt, so a start that fails or throws is also followed by a full delay.
  FDerniereTentative = maintenant;
  FInterlocuteur->Demarrer();
  return true;
}

// --- variants ---

TClientBasNiveauSvcMajNonGraphique::TClientBasNiveauSvcMajNonGraphique(
    TRef<IInformationApplication> AInformationApplication, bool ADemarrer,
    const TypeParamClientSvcMaj& AParamDefaut, TypeEnvironnementClientSvcMaj AEnvironnement)
    : TClientBasNiveauSvcMaj(std::move(AInformationApplication), false,
                             Creer<TTimeoutInterlocuteurServiceCommunication>(KDureeMaxAppelMs),
                             AParamDefaut, std::move(AEnvironnement)) {
  // The base class is given false and the start is made here: during the base constructor, virtual
  // calls would not yet reach this class's overrides.
  if (ADemarrer) Demarrer();
}

void EnregistrerClientBasNiveauSvcMajCommun() {
  // The size is written out, so a text added to this file needs both an entry here and a larger
  // count.
  static constexpr std::array<TChaineRessource, 1> chaines = {KSConnexionNonEtablieSvcMaj};
  DeclarerChainesRessources(chaines);
  EnregistrerIntfSvcMaj();
}

}  // namespace calvane
