#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "FicheCDT": the homework-book sheet of a lesson ("cours" in "numeroSemaine", or the entry
// "cahierDeTextes") when the user may see it, and in the families' spaces the homework of a
// subject due on a day: the lesson's subject on its day (when the school publishes the homework
// book) or the "matiere" on the "date" asked. No state between calls; main thread only.
class TRequeteHttpFicheCDT : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpFicheCDT, TRequeteHttpConsultation)

 public:
  TRequeteHttpFicheCDT(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
