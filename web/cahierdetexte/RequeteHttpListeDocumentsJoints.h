#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeDocumentsJoints": the connected teacher's attached documents already given elsewhere
// for the entry "cahierDeTextes" (or the lesson "cours" in "numeroSemaine"), filtered by the
// same subject ("memeMatiere"), the same classes and groups ("memeMatiereClasseGroupe") and
// the dates "dateDebut" to "dateFin". No state between calls; main thread only.
class TRequeteHttpListeDocumentsJoints : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeDocumentsJoints, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeDocumentsJoints(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
