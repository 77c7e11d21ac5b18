#pragma once

#include <string>

#include "transport/activation/ErreursActivationDesactivationServeur.h"

namespace calvane {

// A stop refused because clients are connected: the message counts the users, the web
// servers and the relays connected, and asks whether to stop all the same.
class EErreurArretMiseEnServiceClientsConnectesMrv
    : public EErreurArretMiseEnServiceClientsConnectes {
  CALVANE_EXCEPTION_SERIALISABLE(EErreurArretMiseEnServiceClientsConnectesMrv,
                                 EErreurArretMiseEnServiceClientsConnectes)

 public:
  EErreurArretMiseEnServiceClientsConnectesMrv() = default;
  EErreurArretMiseEnServiceClientsConnectesMrv(std::string ANomServeurDonnees,
                                               const TypeNbJetonsUtilises& ANbJetonsUtilises);

 protected:
  std::string ConstruireTitre(const std::string& ANomServeurDonnees) const override;
  std::string ConstruireMessage(const TypeNbJetonsUtilises& ANbJetonsUtilises) const override;
};

// The refusal's class, known to the pipe's deserialisation.
void EnregistrerErreursActivationDesactivationMrv();

}  // namespace calvane
