#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeMatieres": the subjects taught to a class or group over the year, each marked when it
// is not one of the connected teacher's own there. A teacher who may not read every homework
// book, and an inspector, see only the subjects of his own courses. The member must be a
// teacher. No state; main thread only.
class TRequeteHttpListeMatieres : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeMatieres, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeMatieres(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
