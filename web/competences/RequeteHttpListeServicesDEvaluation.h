#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeServicesDEvaluation": to what the user may give one of his evaluations: a teacher, the
// subject services concerned by its pillars at its stage (language services for a language
// evaluation); a staff member, the language services of his classes for a language
// evaluation, else the classes and groups the evaluation concerns. No state; main thread only.
class TRequeteHttpListeServicesDEvaluation : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeServicesDEvaluation, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeServicesDEvaluation(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The reply; raises the consultation error of a missing or refused evaluation.
  void Ecrire(TParametresHttpConsultation& AParametres) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
