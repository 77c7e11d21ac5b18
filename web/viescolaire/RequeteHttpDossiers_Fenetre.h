#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageDossiers_Fenetre": the choice lists of the teacher's file-entry window: the file
// reasons by category, the staff, the places, the file actors, the default medium of each kind
// and, when a pupil ("Eleve") is given, his guardians. No state between calls; main thread only.
class TRequeteHttpDossiers_Fenetre : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpDossiers_Fenetre, TRequeteHttpConsultation)

 public:
  TRequeteHttpDossiers_Fenetre(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
