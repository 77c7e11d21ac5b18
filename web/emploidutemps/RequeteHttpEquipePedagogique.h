#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageEquipePedagogique": the teaching team of the pupil of the parameter node "Eleve", each
// teacher with his address when he takes the parents' messages, whether he is a main teacher of
// the pupil's class, and the services the pupil follows with him (a sub-subject's under its
// subject's). A family names its own pupil only. No state between calls; main thread only.
class TRequeteHttpEquipePedagogique : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpEquipePedagogique, TRequeteHttpConsultation)

 public:
  TRequeteHttpEquipePedagogique(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
