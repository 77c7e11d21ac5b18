#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

// "Presence": the page tells that its session is alive; the registry's common work (controls,
// notifications, the session's time) is all there is to do. No state; main thread only.
class TRequeteHttpPresenceUtilisateur : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpPresenceUtilisateur, TRequeteHttpConsultation)

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TParametresHttpConsultation&) override {}
};

}  // namespace calvane
