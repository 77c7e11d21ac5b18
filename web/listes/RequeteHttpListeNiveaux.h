#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeNiveaux": the levels of the base for a choice box: "Choix du niveau" first, then every
// level with a label, in number order. No state; main thread only.
class TRequeteHttpListeNiveaux : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeNiveaux, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeNiveaux(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
