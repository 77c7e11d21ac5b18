#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeContenuTAFsEtContenus": the lesson contents and homework items the browser names, each
// written in full when it lies in a folder of a progression the teacher may see (one linked to
// him, or a public one). No state between calls; main thread only.
class TRequeteHttpHttpListeContenuTAFsEtContenus : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpHttpListeContenuTAFsEtContenus, TRequeteHttpConsultation)

 public:
  TRequeteHttpHttpListeContenuTAFsEtContenus(IBaseScolaireEspaces* ABase,
                                             TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
