#pragma once

#include "foundation/collections/EnsembleCardinal.h"
#include "web/notation/UtilitaireHttpBulletinEtReleve.h"

namespace calvane {

// "PageConseilDeClasse": the class council's view of a class for a period of its cycle or
// another grading period, from the class's report-card template: the council's date, the
// class's lines with their class averages and the class's appraisal of each service, the
// principal teacher's appraisal, how many pupils have each mention, how the council judged the
// families' first wishes of each orientation and the general line.
// Families see it in the class of the pupil's report card and only from its publication
// date. No state; main thread only.
class TRequeteHttpConseilDeClasse : public TUtilitaireHttpBulletinEtReleve {
  CALVANE_CLASSE(TRequeteHttpConseilDeClasse, TUtilitaireHttpBulletinEtReleve)

 public:
  using TUtilitaireHttpBulletinEtReleve::TUtilitaireHttpBulletinEtReleve;

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // "ListeOrientations": per orientation that the first wish of some pupil of AEleves names,
  // for the wishes the template and the period show and that carry the council's opinion,
  // four "Nombre": how many were judged favourable, with reservations, unfavourable, very
  // favourable.
  void AjouterOrientationsConseil(const TNoeudXml& AReponse, const TPageBulletin& APage,
                                  const TypeEnsembleCardinal& AEleves);
};

}  // namespace calvane
