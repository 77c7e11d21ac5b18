#pragma once

#include <cstdint>
#include <vector>

#include "sessions/requetes/RequeteHttpConsultation.h"
#include "web/competences/UtilitaireHttpCompetences.h"

namespace calvane {

class TListeUtilitaires;

// "PageCompetencesEnGrille": the pupils of a class or group by row, for the competences or
// sub-items of a pillar, element pillar, competence or sub-item at a stage: each pupil the
// user may see with his pillar validation and one cell per row, then the rows (with, for a
// single row, its evaluations for the resource), the classes met with the user's entry rights,
// and the acquisition levels. Teachers only; no state; main thread only.
class TRequeteHttpCompetenceEnGrille : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCompetenceEnGrille, TRequeteHttpConsultation)

 public:
  TRequeteHttpCompetenceEnGrille(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  using TParametres = TUtilitaireHttpCompetences::TypeHttpParametresCompetence;

  // The rows shown for the element the call names ("Competence", by its kind): sub-items at a
  // stage with sub-items, else competences; true in ASousItems when they are sub-items.
  std::vector<uint32_t> Lignes(const TNoeudXml& AParametres, const TParametres& ARecord,
                               bool& ASousItems) const;
  void AjouterListeCompetences(const TNoeudXml& AReponse, const TParametres& ARecord,
                               const std::vector<uint32_t>& ALignes, bool ASousItems) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
