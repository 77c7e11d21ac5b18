#include "shared/systeme/ServiceNTQuelm.h"

#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>
#include <utility>

#include "foundation/objet/ClasseFinalisable.h"
#include "platform/processus/Processus.h"
#include "platform/services/DispatcheurService.h"
#include "platform/services/TableServices.h"
#include "platform/threads/Mutex.h"
#include "shared/systeme/ServiceControlManager.h"

namespace calvane {

namespace {

constexpr uint32_t KControleArret = 1;
constexpr uint32_t KAccepteArret = 1;

std::optional<std::vector<std::string>>& MotsDEssai() {
  static std::optional<std::vector<std::string>> mots;
  return mots;
}

std::optional<TSingletonServiceNTQuelm::TypeDispatcheur>& DispatcheurDEssai() {
  static std::optional<TSingletonServiceNTQuelm::TypeDispatcheur> dispatcheur;
  return dispatcheur;
}

TSingletonServiceNTQuelm::TypeDispatcheur Dispatcheur() {
  if (DispatcheurDEssai()) return *DispatcheurDEssai();
  return {&LancerDispatcheurService, &TerminerDispatcheurService, std::chrono::milliseconds(5000)};
}

std::vector<std::string> Mots() {
  return MotsDEssai() ? *MotsDEssai() : ArgumentsProcessus();
}

}  // namespace

uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison) {
  switch (ARaison) {
    case RA_MiseAJour:
      return 1000;
    case RA_TropInstancesLancees:
      return 1001;
    case RA_ServeurMemeContexteExecution:
      return 1002;
    case RA_FichierControleIncorrect:
      return 1003;
    case RA_NonSpecifiee:
      break;
  }
  return 0;
}

bool CommutateurServicePresent(const std::vector<std::string>& AMots) {
  for (size_t i = 1; i < AMots.size(); ++i) {
    const std::string& mot = AMots[i];
    if (mot.size() != 4 || (mot[0] != '-' && mot[0] != '/')) continue;
    std::string nom = mot.substr(1);
    for (char& c : nom) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (nom == "svc") return true;
  }
  return false;
}

// What the dispatcher's thread uses. The thread owns it with the service, so that a thread
// that did not end when told to (it is then let go) never reaches a freed service; once let
// go, it reports nothing and asks nobody to quit.
class TEtatDispatcheurNT {
 public:
  TEtatDispatcheurNT(std::string AIdentifiant, uint32_t AEstimation, std::function<void()> AQuitter)
      : FIdentifiant(std::move(AIdentifiant)),
        FEstimationTempsArret(AEstimation),
        FQuitter(std::move(AQuitter)) {}

  // On the dispatcher's thread.
  void Executer(const TSingletonServiceNTQuelm::TypeDispatcheur& ADispatcheur) {
    const uint32_t retour = ADispatcheur.Lancer(
        FIdentifiant, [this] { RoutinePrincipale(); },
        [this](uint32_t AControle) { GestionnaireControle(AControle); });
    TVerrouMutex verrou(FVerrou);
    FReturnValue = retour;
    FDispatcheurTermine = true;
    FSignal.notify_all();
  }

  void PreparerDemarrage() {
    TVerrouMutex verrou(FVerrou);
    FEvenementThreadDemarre = false;
  }

  // False when the service manager has not called the service by AEcheance.
  template <class Instant>
  bool AttendreDemarrage(const Instant& AEcheance) {
    TVerrouMutex verrou(FVerrou);
    while (!FEvenementThreadDemarre)
      if (!verrou.AttendreJusque(FSignal, AEcheance) && !FEvenementThreadDemarre) return false;
    return true;
  }

  template <class Instant>
  bool AttendreFin(const Instant& AEcheance) {
    TVerrouMutex verrou(FVerrou);
    while (!FDispatcheurTermine && verrou.AttendreJusque(FSignal, AEcheance)) {
    }
    return FDispatcheurTermine;
  }

  // The thread is let go: the main thread's action goes here, before the service does.
  void Abandonner() {
    std::function<void()> quitter;
    {
      TVerrouMutex verrouQuitter(FVerrouQuitter);
      quitter = std::move(FQuitter);
      FQuitter = nullptr;
    }
    TVerrouMutex verrou(FVerrou);
    FAbandonne = true;
  }

  void SetStatutDemarre() {
    TVerrouMutex verrou(FVerrou);
    if (!FStatutEnregistre || FStatut.Etat == SERVICE_ARRETE ||
        FStatut.Etat == SERVICE_ARRET_EN_COURS)
      return;
    FStatut.Etat = SERVICE_DEMARRE;
    FStatut.CodeSortie = 0;
    FStatut.PointDeControle = 0;
    FStatut.IndicationAttente = 0;
    Signaler();
  }

  void SetStatutArretEnCours(uint32_t AIndication) {
    TVerrouMutex verrou(FVerrou);
    if (!FStatutEnregistre || FStatut.Etat == SERVICE_ARRETE ||
        FStatut.Etat == SERVICE_ARRET_EN_COURS)
      return;
    FStatut.Etat = SERVICE_ARRET_EN_COURS;
    FStatut.CodeSortie = 0;
    FStatut.CodeSortieSpecifique = CodeSortieRaisonArret(FRaisonArret);
    FStatut.PointDeControle = 0;
    FStatut.IndicationAttente =
        AIndication == 0 && FEstimationTempsArret != 0 ? FEstimationTempsArret : AIndication;
    Signaler();
  }

  // False when no status was ever reported (the service manager never called the service).
  bool SignalerArrete() {
    TVerrouMutex verrou(FVerrou);
    if (!FStatutEnregistre) return false;
    FStatut.Etat = SERVICE_ARRETE;
    FStatut.CodeSortieSpecifique = CodeSortieRaisonArret(FRaisonArret);
    Signaler();
    return true;
  }

  void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
    TVerrouMutex verrou(FVerrou);
    FRaisonArret = ARaison;
  }

  TypeStatutService Statut() {
    TVerrouMutex verrou(FVerrou);
    return FStatut;
  }

  const std::string& Identifiant() const { return FIdentifiant; }

 private:
  // On the dispatcher's thread, when the service manager calls the service.
  void RoutinePrincipale() {
    TVerrouMutex verrou(FVerrou);
    if (FAbandonne) return;
    FStatut = {};
    FStatut.Type = 48;
    FStatut.Etat = SERVICE_DEMARRAGE_EN_COURS;
    FStatut.ControlesAcceptes = KAccepteArret;
    FStatutEnregistre = true;
    Signaler();
    FEvenementThreadDemarre = true;
    FSignal.notify_all();
  }

  void GestionnaireControle(uint32_t AControle) {
    if (AControle != KControleArret) return;
    // Held while asking, so that the action is not dropped (with what it refers to) meanwhile.
    TVerrouMutex verrouQuitter(FVerrouQuitter);
    {
      TVerrouMutex verrou(FVerrou);
      if (FAbandonne) return;
      if (FStatut.Etat != SERVICE_ARRETE && FStatut.Etat != SERVICE_ARRET_EN_COURS) {
        FStatut.Etat = SERVICE_ARRET_EN_COURS;
        FStatut.CodeSortieSpecifique = CodeSortieRaisonArret(FRaisonArret);
        FStatut.IndicationAttente = FEstimationTempsArret;
        Signaler();
      }
    }
    if (FQuitter) FQuitter();
  }

  // Under the lock, so that the states are written in the order they are taken.
  void Signaler() CALVANE_EXIGE(FVerrou) { SignalerStatutService(FIdentifiant, FStatut); }

  const std::string FIdentifiant;
  const uint32_t FEstimationTempsArret;

  // Taken before FVerrou when both are.
  TMutex FVerrouQuitter;
  std::function<void()> FQuitter CALVANE_GARDE_PAR(FVerrouQuitter);

  TMutex FVerrou;
  std::condition_variable FSignal;
  TypeStatutService FStatut CALVANE_GARDE_PAR(FVerrou);
  bool FStatutEnregistre CALVANE_GARDE_PAR(FVerrou) = false;
  TypeRaisonArretServiceNT FRaisonArret CALVANE_GARDE_PAR(FVerrou) = RA_NonSpecifiee;
  bool FEvenementThreadDemarre CALVANE_GARDE_PAR(FVerrou) = false;
  bool FDispatcheurTermine CALVANE_GARDE_PAR(FVerrou) = false;
  bool FAbandonne CALVANE_GARDE_PAR(FVerrou) = false;
  uint32_t FReturnValue CALVANE_GARDE_PAR(FVerrou) = 0;
};

class TServiceNTQuelm {
 public:
  TServiceNTQuelm(TRef<IParametresServicesNT> AParametres, uint32_t AEstimation,
                  std::function<void()> AQuitter)
      : FEstLance(CommutateurServicePresent(Mots())),
        FParametresServiceNT(std::move(AParametres)),
        FDispatcheur(Dispatcheur()),
        FEtat(std::make_shared<TEtatDispatcheurNT>(
            FParametresServiceNT ? FParametresServiceNT->Identifiant() : std::string(), AEstimation,
            std::move(AQuitter))) {}

  ~TServiceNTQuelm() { AttendreFinDispatcheur(); }

  void DemarrerDispatcheur() {
    FEtat->PreparerDemarrage();
    FStartThread =
        std::thread([etat = FEtat, dispatcheur = FDispatcheur] { etat->Executer(dispatcheur); });
    if (!FEtat->AttendreDemarrage(std::chrono::steady_clock::now() +
                                  std::chrono::milliseconds(1000)))
      throw Exception("Erreur d'initialisation du service.");
  }

  void SetStatutDemarre() { FEtat->SetStatutDemarre(); }
  void SetStatutArretEnCours(uint32_t AIndication) { FEtat->SetStatutArretEnCours(AIndication); }

  void SignalerFin() {
    if (!FEtat->SignalerArrete()) return;
    FDispatcheur.Terminer();
    AttendreFinDispatcheur();
  }

  void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
    FEtat->SignalerRaisonArret(ARaison);
  }

  bool EstLance() const { return FEstLance; }
  const std::string& Identifiant() const { return FEtat->Identifiant(); }
  void ResetParametres() { FParametresServiceNT = nullptr; }
  TypeStatutService Statut() { return FEtat->Statut(); }

 private:
  void AttendreFinDispatcheur() {
    if (!FStartThread.joinable()) return;
    if (FEtat->AttendreFin(std::chrono::steady_clock::now() + FDispatcheur.AttenteFin)) {
      FStartThread.join();
    } else {
      FEtat->Abandonner();
      FStartThread.detach();
    }
  }

  const bool FEstLance;
  TRef<IParametresServicesNT> FParametresServiceNT;
  const TSingletonServiceNTQuelm::TypeDispatcheur FDispatcheur;
  const std::shared_ptr<TEtatDispatcheurNT> FEtat;
  std::thread FStartThread;
};

namespace {

// A plain pointer, never destroyed by the statics' end: the finalisation, which may run
// after that end, ends and frees the service once.
TServiceNTQuelm*& Instance() {
  static TServiceNTQuelm* instance = nullptr;
  return instance;
}

}  // namespace

void TSingletonServiceNTQuelm::Demarrer(TRef<IParametresServicesNT> AParametresServiceNT,
                                        uint32_t AEstimationTempsArret,
                                        std::function<void()> AQuitter) {
  Finaliser();
  Instance() = new TServiceNTQuelm(std::move(AParametresServiceNT), AEstimationTempsArret,
                                   std::move(AQuitter));
  TClasseFinalisable::EnregistrerPourFinalisation(&TSingletonServiceNTQuelm::Finaliser);
  if (Instance()->EstLance()) Instance()->DemarrerDispatcheur();
}

bool TSingletonServiceNTQuelm::EstLance() {
  return Instance() ? Instance()->EstLance() : CommutateurServicePresent(Mots());
}

bool TSingletonServiceNTQuelm::EstInstalle() {
  return Instance() && TServiceControlManager::ServiceNTEstInstalle(Instance()->Identifiant());
}

uint32_t TSingletonServiceNTQuelm::Etat() {
  return Instance() ? TServiceControlManager::EtatDuServiceNT(Instance()->Identifiant()) : 0;
}

void TSingletonServiceNTQuelm::SetStatutDemarre() {
  if (Instance()) Instance()->SetStatutDemarre();
}

void TSingletonServiceNTQuelm::SetStatutArretEnCours(uint32_t AWaitHint) {
  if (Instance()) Instance()->SetStatutArretEnCours(AWaitHint);
}

void TSingletonServiceNTQuelm::SignalerRaisonArret(TypeRaisonArretServiceNT ARaison) {
  if (Instance()) Instance()->SignalerRaisonArret(ARaison);
}

void TSingletonServiceNTQuelm::SignalerFinApplicationAuServiceControlManager() {
  if (Instance()) Instance()->SignalerFin();
}

void TSingletonServiceNTQuelm::ResetParametresServiceNT() {
  if (Instance()) Instance()->ResetParametres();
}

void TSingletonServiceNTQuelm::Finaliser() {
  if (Instance()) Instance()->SignalerFin();
  delete std::exchange(Instance(), nullptr);
}

void TSingletonServiceNTQuelm::DefinirMotsLigneDeCommande(std::vector<std::string> AMots) {
  MotsDEssai() = std::move(AMots);
}

void TSingletonServiceNTQuelm::DefinirDispatcheur(std::optional<TypeDispatcheur> ADispatcheur) {
  DispatcheurDEssai() = std::move(ADispatcheur);
}

TypeParamConfigAdminWindows RequeteGestionServiceWindows(TypeGenreActionServiceWindows AAction,
                                                         IParametresServicesNT& AParametres,
                                                         const std::string& ANomApplication,
                                                         bool ASilencieux) {
  TypeParamConfigAdminWindows requete;
  requete.Titre = "Gestion des services Windows";
  requete.ModeSilencieux = ASilencieux;
  auto& service = requete.ServiceWindows;
  service.Action = AAction;
  service.NomApplication = ANomApplication;
  service.Identifiant = AParametres.Identifiant();
  service.Titre = AParametres.Titre();
  service.Description = AParametres.Description();
  service.Executable = AParametres.Executable();
  service.LigneDeCommande = AParametres.LigneDeCommande();
  service.Groupe = AParametres.Groupe();
  service.Dependances = AParametres.Dependances();
  return requete;
}

TypeParamConfigAdminWindows RequeteInstallationServiceWindows(IParametresServicesNT& AParametres,
                                                              const std::string& ANomApplication,
                                                              bool ASilencieux, bool ADemarrer) {
  return RequeteGestionServiceWindows(ADemarrer ? GASW_CreationDemarrage : GASW_Creation,
                                      AParametres, ANomApplication, ASilencieux);
}

TypeParamConfigAdminWindows RequeteServiceWindows(TypeGenreActionServiceWindows AAction,
                                                  const std::string& AIdentifiant,
                                                  bool ASilencieux) {
  const auto parametres =
      Creer<TParametresServiceNTStd>(AIdentifiant, "", "", "", "", "", std::vector<std::string>{});
  return RequeteGestionServiceWindows(AAction, *parametres, "", ASilencieux);
}

}  // namespace calvane
