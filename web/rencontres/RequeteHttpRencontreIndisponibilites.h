#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "RencontreIndisponibilites": the five-minute slots of a meeting session in which the user (a
// teacher or a guardian) and the session itself are unavailable, with the wish-entry window.
// Slots count from the whole hour at or before the session's start. No state; main thread only.
class TRequeteHttpRencontreIndisponibilites : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRencontreIndisponibilites, TRequeteHttpConsultation)

 public:
  TRequeteHttpRencontreIndisponibilites(IBaseScolaireEspaces* ABase,
                                        TListeUtilitaires& AUtilitaires,
                                        const THorlogeSessions& AHorloge)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // The slot of the minute of the day in a session starting at ADebutSession.
  static uint32_t IndicePlace(uint32_t AMinute, uint32_t ADebutSession) {
    return (AMinute - (ADebutSession - ADebutSession % 60)) / 5;
  }

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
