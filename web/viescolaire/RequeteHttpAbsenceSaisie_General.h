#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSaisieAbsences_General": the settings of the call sheets: the default lateness
// duration, whether teachers may delete the absences school life entered, the behaviour file
// subjects an exclusion may name, and, for a teacher who may enter punishments, the natures he
// may give. No state between calls; main thread only.
class TRequeteHttpAbsenceSaisie_General : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAbsenceSaisie_General, TRequeteHttpConsultation)

 public:
  TRequeteHttpAbsenceSaisie_General(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
