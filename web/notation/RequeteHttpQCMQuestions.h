#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeQCMQuestions": a quiz, or a quiz run (genre 56), with its questions in the order its
// respondent sees them: the pupil herself in the pupils' spaces, the followed pupil in the
// parents' and companies' spaces, nobody for a teacher or an inspector (who gets the answers
// only when he names a question). "Veuillez patienter ..." while the quiz cannot be read yet.
// No state; main thread only.
class TRequeteHttpQCMQuestions : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpQCMQuestions, TRequeteHttpConsultation)

 public:
  TRequeteHttpQCMQuestions(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
