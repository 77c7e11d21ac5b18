#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSaisieCahierDeTextes_General": what the teacher's homework-book form needs whatever the
// lesson: his document rights, the look-back periods of the document search, the categories,
// his homework models and, when asked, the weeks he teaches (which is why it sits beside the
// timetable helper). The teacher is the session's user. No state between calls; main thread
// only.
class TRequeteHttpSaisieCahierDeTextes_General : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpSaisieCahierDeTextes_General, TRequeteHttpConsultation)

 public:
  TRequeteHttpSaisieCahierDeTextes_General(IBaseScolaireEspaces* ABase,
                                           TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
