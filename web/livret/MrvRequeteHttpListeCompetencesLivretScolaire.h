#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

// "ListeCompetencesLivretScolaire": the levels a teacher may give to a booklet competence item,
// for the ordinary teachings and for the modern languages; the same whatever the session. No
// state; main thread only.
class TRequeteHttpListeCompetencesLivretScolaire : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeCompetencesLivretScolaire, TRequeteHttpConsultation)

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
