#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompetencesB2IParEleve": the validation page of one pupil for the computing certificate,
// whatever pillar the call names. No state; main thread only.
class TRequeteHttpB2IParEleve : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpB2IParEleve, TRequeteHttpConsultation)

 public:
  TRequeteHttpB2IParEleve(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
