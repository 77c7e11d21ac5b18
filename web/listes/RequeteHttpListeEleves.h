#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeEleves": the pupils of the class, group or other resource of the call, as the list
// helper writes them for the call's space and tab. No state; main thread only.
class TRequeteHttpListeEleves : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeEleves, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeEleves(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
