#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeAprrecioations": the general appraisals that the report card of a class shows for a
// period, under the headings of the class council, the comments and school life. No state; main
// thread only.
class TRequeteHttpListeAppreciations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeAppreciations, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeAppreciations(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
