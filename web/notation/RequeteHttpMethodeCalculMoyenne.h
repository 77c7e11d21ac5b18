#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "MethodeCalculMoyenne": how a pupil's average in a service was computed, as the HTML of its
// formula (grades, coefficients, bonuses, rounding), up to today in the families' and pupils'
// spaces. No reply without a known period; the formula of an empty computation without a
// service. No state; main thread only.
class TRequeteHttpMethodeCalculMoyenne : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpMethodeCalculMoyenne, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
