#pragma once

#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageAppreciationsBulletin": for one service of a class or a group and a period, each pupil
// following it with his figures and his report-card appraisals of the service, then the class's
// figures, the appraisal titles and the class appraisal. No state; main thread only.
class TRequeteHttpAppreciationsBulletin : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpAppreciationsBulletin, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
