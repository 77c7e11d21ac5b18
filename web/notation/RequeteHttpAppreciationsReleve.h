#pragma once

#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageAppreciationsReleve": for one service of a class or a group and a period, each pupil
// following it with his figures and his transcript appraisal of the service, then the class's
// figures. No state; main thread only.
class TRequeteHttpAppreciationsReleve : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpAppreciationsReleve, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
