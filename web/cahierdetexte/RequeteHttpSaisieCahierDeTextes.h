#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSaisieCahierDeTextes": what the teacher's homework-book form holds for one lesson
// ("Cours") in one week ("NumeroSemaine"): its dates, its pupils by class, the dates of the
// teacher's neighbouring lessons of the same teaching, the days of the following ones, his
// documents with where he already gave them, and the lesson's entry. The teacher is the
// session's user. No state between calls; main thread only.
class TRequeteHttpSaisieCahierDeTextes : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpSaisieCahierDeTextes, TRequeteHttpConsultation)

 public:
  TRequeteHttpSaisieCahierDeTextes(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
