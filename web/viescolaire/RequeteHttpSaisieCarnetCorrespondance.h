#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSaisieCarnetCorrespondance": a pupil's ("Eleve") correspondence book over the school
// year: his observations to the parents in the order of their display table, then the days he
// came without the book. No state between calls; main thread only.
class TRequeteHttpSaisieCarnetCorrespondance : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpSaisieCarnetCorrespondance, TRequeteHttpConsultation)

 public:
  TRequeteHttpSaisieCarnetCorrespondance(IBaseScolaireEspaces* ABase,
                                         TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
