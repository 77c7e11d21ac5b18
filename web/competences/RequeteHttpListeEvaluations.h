#pragma once

#include <string>

#include "foundation/collections/EnsembleCardinal.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageListeEvaluations": the competence pillars, then the connected teacher's or staff
// member's evaluations of this year or, on the other tab, of earlier years, each with its
// competences on those pillars, and the acquisition levels. Any other tab fails. No state;
// main thread only.
class TRequeteHttpListeEvaluations : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeEvaluations, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeEvaluations(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  void AjouterEvaluationsHistoriques(const TNoeudXml& AReponse, uint32_t AUtilisateur,
                                     bool AProfesseur, const TypeEnsembleCardinal& APiliers) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
