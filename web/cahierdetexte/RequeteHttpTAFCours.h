#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "TAFCours": the homework already due for a lesson ("Cours") on its date of the week
// ("NumeroSemaine"), as HTML, with the documents its links point to. No state between calls;
// main thread only.
class TRequeteHttpTAFCours : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpTAFCours, TRequeteHttpConsultation)

 public:
  TRequeteHttpTAFCours(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
