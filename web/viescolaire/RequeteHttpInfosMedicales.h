#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageInfoMedicales": the doctor, canteen and recorded allergies and restrictions of the pupil
// of the parameter node "Eleve", with every allergy and restriction the base knows. A family
// names its own pupil only. No state between calls; main thread only.
class TRequeteHttpInfosMedicales : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpInfosMedicales, TRequeteHttpConsultation)

 public:
  TRequeteHttpInfosMedicales(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
