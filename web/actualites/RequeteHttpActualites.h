#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageActualites": the news categories ("Non lues" first, then each published one with
// whether it has a picture) and the items published today for the reader (the followed member
// in the family spaces) and the space's audience. No state; main thread only.
class TRequeteHttpActualites : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpActualites, TRequeteHttpConsultation)

 public:
  TRequeteHttpActualites(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
