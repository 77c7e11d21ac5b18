#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "InfosEntreprise": the company of the connected internship tutor, its responsible and its
// contacts, then the civilities to choose from. Nothing outside the company space or for a
// tutor whose row is missing. No state; main thread only.
class TRequeteHttpInformationsEntreprise : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpInformationsEntreprise, TRequeteHttpConsultation)

 public:
  TRequeteHttpInformationsEntreprise(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
