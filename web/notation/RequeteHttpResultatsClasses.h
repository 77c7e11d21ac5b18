#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "ResultatsClasses": a class's results for a period or the year, as JSON members of the
// reply: each pupil's average in each service and his general average, each service with its
// coefficient and class averages, and the class's general averages. A principal teacher sees
// every service of the class and may show the general averages; another teacher only the
// services he teaches. For the year, every figure is followed by one per period of the
// class's grading cycle, joined by "#|#". No reply without a known class and period. No
// state; main thread only.
class TRequeteHttpResultatsClasses : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpResultatsClasses, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
