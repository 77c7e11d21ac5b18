#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/objet/Interface.h"
#include "shared/systeme/ImplParametresServiceNT.h"
#include "shared/systeme/Type_ParamConfigAdminWindows.h"

namespace calvane {

enum TypeRaisonArretServiceNT : uint8_t {
  RA_NonSpecifiee,
  RA_MiseAJour,
  RA_TropInstancesLancees,
  RA_ServeurMemeContexteExecution,
  RA_FichierControleIncorrect,
};

// The service-specific exit code reported for a stop reason (0, then 1000 to 1003).
uint32_t CodeSortieRaisonArret(TypeRaisonArretServiceNT ARaison);

// True when one of the words, after the program's path, is "-svc" or "/svc" in
// any case; words after "--" count too.
bool CommutateurServicePresent(const std::vector<std::string>& AMots);

// The service side of a program started with the switch svc: the dispatcher runs
// on a thread of its own; a stop request reports stop-pending and asks the main
// thread to end (the action given to Demarrer, which any thread may call).
// Reports: start-pending (dispatcher), running, stop-pending, stopped.
class TServiceNTQuelm;

class TSingletonServiceNTQuelm {
 public:
  TSingletonServiceNTQuelm() = delete;

  // Creates the process's service object. With the switch, starts the dispatcher
  // and raises "Erreur d'initialisation du service." when the service manager has
  // not called the service within one second (the process was not started by it).
  // AQuitter asks the main thread to end; it is called from the dispatcher's thread.
  static void Demarrer(TRef<IParametresServicesNT> AParametresServiceNT,
                       uint32_t AEstimationTempsArret, std::function<void()> AQuitter);
  // The switch svc; before Demarrer, read from the process's command line.
  static bool EstLance();
  static bool EstInstalle();
  static uint32_t Etat();
  static void SetStatutDemarre();
  static void SetStatutArretEnCours(uint32_t AWaitHint);
  static void SignalerRaisonArret(TypeRaisonArretServiceNT ARaison);
  static void SignalerFinApplicationAuServiceControlManager();
  static void ResetParametresServiceNT();
  // Frees the service object (after stopped was reported).
  static void Finaliser();

  // For tests: the command-line words used instead of the process's.
  static void DefinirMotsLigneDeCommande(std::vector<std::string> AMots);

  // For tests: the dispatcher and its end used instead of the platform's, and how long the
  // stop waits for the dispatcher's thread to end.
  struct TypeDispatcheur {
    std::function<uint32_t(const std::string&, const std::function<void()>&,
                           const std::function<void(uint32_t)>&)>
        Lancer;
    std::function<void()> Terminer;
    std::chrono::milliseconds AttenteFin{5000};
  };
  static void DefinirDispatcheur(std::optional<TypeDispatcheur> ADispatcheur);
};

// The Windows-settings requests that manage a service (to be applied by the
// administration program in its elevated mode): title "Gestion des services
// Windows", no page, no proxy, no address; the action, the application name and
// the description's seven values.
TypeParamConfigAdminWindows RequeteGestionServiceWindows(TypeGenreActionServiceWindows AAction,
                                                         IParametresServicesNT& AParametres,
                                                         const std::string& ANomApplication,
                                                         bool ASilencieux);
TypeParamConfigAdminWindows RequeteInstallationServiceWindows(IParametresServicesNT& AParametres,
                                                              const std::string& ANomApplication,
                                                              bool ASilencieux, bool ADemarrer);
// GASW_Suppression, GASW_Demarrage or GASW_Arret of the service named alone.
TypeParamConfigAdminWindows RequeteServiceWindows(TypeGenreActionServiceWindows AAction,
                                                  const std::string& AIdentifiant,
                                                  bool ASilencieux);

}  // namespace calvane
