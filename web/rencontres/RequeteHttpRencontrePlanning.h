#pragma once

#include <string>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "RencontrePlanning": the user's meetings of a meeting session, as wishes on the wishes tab
// (those the other side refused left out, with the wish labels and what the user may enter)
// or as the published planning on the planning tab. A teacher sees his meetings; a guardian
// those of the session that concern him and the pupil of the call. No state; main thread only.
class TRequeteHttpRencontrePlanning : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRencontrePlanning, TRequeteHttpConsultation)

 public:
  TRequeteHttpRencontrePlanning(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                                const THorlogeSessions& AHorloge)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

  // "Non Placée" for a meeting not placed (minute 1440), else its time of day ("17:30").
  static std::string TexteDebut(uint32_t APlace);

 private:
  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
