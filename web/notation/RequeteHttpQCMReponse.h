#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageQCMReponse": the holidays of the school year that the quiz answering page shows, in
// start-date order. No state; main thread only.
class TRequeteHttpQCMReponse : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpQCMReponse, TRequeteHttpConsultation)

 public:
  TRequeteHttpQCMReponse(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
