#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "RessourcesSaisieCours": the teachers ("genreRessource" 3) or rooms (17) that could take one
// of the teacher's lessons ("cours") in a week ("numeroSemaine"), in addition or in place of
// "ressourceRemplacee": those whose only reasons against are preferences. Rooms the teacher may
// not book come marked. No state between calls; main thread only.
class TRequeteHttpRessourcesSaisieCours : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpRessourcesSaisieCours, TRequeteHttpConsultation)

 public:
  TRequeteHttpRessourcesSaisieCours(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
