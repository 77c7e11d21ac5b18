#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCahierDeTexte": the homework-book page of the space, as the homework helper writes it
// (a class's or group's entries in the staff spaces, the member pupil's homework and entries
// elsewhere). No state between calls; main thread only.
class TRequeteHttpCahierDeTextes : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCahierDeTextes, TRequeteHttpConsultation)

 public:
  TRequeteHttpCahierDeTextes(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
