#pragma once

#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageReleve": a pupil's transcript of grades for a period, driven by the class's transcript
// template: the class, the display parameters, one line per service with its assessments and
// grades, the general appraisal and the general line. Families' and pupils' averages stop at
// today; the mobile spaces get neither annual, period nor extreme averages nor appraisals. A
// teacher may ask any period kind; before its publication date a family gets only its message.
// No state; main thread only.
class TRequeteHttpReleve : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpReleve, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
