#pragma once

#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageConseilDeClasse": the class council's view of a class for a period of its cycle or
// another grading period, from the class's report-card template: the council's date, the
// class's lines with their class averages and the class's appraisal of each service, the
// principal teacher's appraisal, how many pupils have each mention and the general line.
// Families see it in the class of the pupil's report card and only from its publication
// date. No state; main thread only.
class TRequeteHttpConseilDeClasse : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpConseilDeClasse, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;
};

}  // namespace calvane
