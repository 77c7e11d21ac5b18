// The load tests' servers run their main loop until SIGINT or SIGTERM: the handler only sets
// a flag, which a timer of the loop reads.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>

#include "platform/mainloop/BouclePrincipale.h"

namespace calvane::banc {

inline std::atomic<bool> GArretDemande{false};

inline void ServirJusquAuSignal(TBouclePrincipale& ABoucle) {
  std::signal(SIGINT, [](int) { GArretDemande = true; });
  std::signal(SIGTERM, [](int) { GArretDemande = true; });
  ABoucle.DemarrerMinuterie(std::chrono::milliseconds(100), true, [&ABoucle] {
    if (GArretDemande) ABoucle.Quitter();
  });
  ABoucle.Executer();
}

}  // namespace calvane::banc
