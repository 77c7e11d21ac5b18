#pragma once

#include <cstdint>

#include "platform/xml/DocumentXml.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageAppreciationFinDeStage": one internship of the given pupil with its company, tutors,
// teachers and their appraisals, and its follow-up events as the space may see them. An
// internship of another pupil writes nothing. The teachers and the tutors also get the documents
// attached to the internship, to each follow-up and the pupil's documents as follow-up documents.
// No state; main thread only.
class TRequeteHttpStageSuivi : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpStageSuivi, TRequeteHttpConsultation)

 public:
  TRequeteHttpStageSuivi(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The follow-up events of the internship under its node, each with its documents when asked.
  void AjouterSuivis(TParametresHttpConsultation& AParametres, const TNoeudXml& AStage,
                     uint32_t AStageNumero, uint32_t AEleve, bool AAvecDocuments) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
