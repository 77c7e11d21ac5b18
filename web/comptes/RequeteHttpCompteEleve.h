#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompteEleve": a parent's view of the account of the pupil of the parameter node
// "Eleve", who must be the one he follows: the login and, unless the account hides it, the
// password, both in clear. The reply stays out of the debug copies. No state; main thread only.
class TRequeteHttpCompteEleve : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCompteEleve, TRequeteHttpConsultation)

 public:
  TRequeteHttpCompteEleve(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
