#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompetencesParEvaluation": each pupil's results in one evaluation of this year (of the
// class or group named) or of an earlier year (its pupils with results), competence by
// competence; the user must be its author. An evaluation being made has no results yet and
// answers only, when asked, the pupils and classes of the resource. No state; main thread only.
class TRequeteHttpCompetenceParEvaluation : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCompetenceParEvaluation, TRequeteHttpConsultation)

 public:
  TRequeteHttpCompetenceParEvaluation(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The page; raises the consultation error of a missing stage or a refused evaluation.
  void Ecrire(TParametresHttpConsultation& AParametres) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
