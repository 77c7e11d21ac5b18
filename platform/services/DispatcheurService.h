#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace calvane {

// The running side of a service, for the program started by TTableServices (or by
// systemd with CALVANE_SERVICE in its environment).

// Error answered when the process was not started as that service.
inline constexpr uint32_t ERREUR_CONNEXION_GESTIONNAIRE_SERVICES = 1063;

// The status a service reports.
struct TypeStatutService {
  uint32_t Type = 48;
  uint32_t Etat = 0;
  uint32_t ControlesAcceptes = 0;
  uint32_t CodeSortie = 0;
  uint32_t CodeSortieSpecifique = 0;
  uint32_t PointDeControle = 0;
  uint32_t IndicationAttente = 0;
};

// Runs the dispatcher on the calling thread. When the process was started as the
// service AIdent, calls ARoutinePrincipale, then hands each control (1: stop, on
// SIGTERM or SIGINT) to AGestionnaire until TerminerDispatcheurService; answers 0.
// Otherwise answers ERREUR_CONNEXION_GESTIONNAIRE_SERVICES at once.
uint32_t LancerDispatcheurService(const std::string& AIdent,
                                  const std::function<void()>& ARoutinePrincipale,
                                  const std::function<void(uint32_t)>& AGestionnaire);
// Ends the dispatcher (after the stopped status was reported). Any thread.
void TerminerDispatcheurService();

// Writes the status into the service table and, when NOTIFY_SOCKET is set, tells
// systemd (READY=1 when running, STOPPING=1 when stopping). Any thread.
void SignalerStatutService(const std::string& AIdent, const TypeStatutService& AStatut);

}  // namespace calvane
