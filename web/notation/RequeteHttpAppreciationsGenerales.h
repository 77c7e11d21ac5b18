#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "PageAppreciationsGenerales": a class's pupils with their general average and their general
// appraisals of the report card for a period, for one slot or for a heading's slots that the
// class's template shows, with whether the council's appraisals are closed and the mentions.
// No reply without a known class and period. No state; main thread only.
class TRequeteHttpAppreciationsGenerales : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpAppreciationsGenerales, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
