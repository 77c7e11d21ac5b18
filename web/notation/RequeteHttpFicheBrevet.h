#pragma once

#include "web/notation/UtilitaireHttpGlobalesCalvane.h"

namespace calvane {

// "PageFicheBrevet": one pupil's exam sheet: each discipline of his exam with his average, its
// points and his appraisal, the points' total and base, the head's opinion and his regional
// language evaluation. Families and pupils read only their own pupil's sheet, once the class
// publishes it. No state; main thread only.
class TRequeteHttpFicheBrevet : public TUtilitaireHttpGlobalesCalvane {
  CALVANE_CLASSE(TRequeteHttpFicheBrevet, TUtilitaireHttpGlobalesCalvane)

 public:
  using TUtilitaireHttpGlobalesCalvane::TUtilitaireHttpGlobalesCalvane;

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  bool EleveAccessible(uint32_t AEleve, const TParametresHttpConsultation& AParametres) const;
};

}  // namespace calvane
