#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageInfosPerso": the connected guardian's, staff member's, teacher's or internship tutor's
// own contact details and consents, and whether he may change them. Nothing in other spaces.
// No state; main thread only.
class TRequeteHttpInformationsPersonnelles : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpInformationsPersonnelles, TRequeteHttpConsultation)

 public:
  TRequeteHttpInformationsPersonnelles(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  void Responsable(TParametresHttpConsultation& AParametres, uint32_t AResponsable);
  void Personnel(TParametresHttpConsultation& AParametres, uint32_t APersonnel);
  void Professeur(TParametresHttpConsultation& AParametres, uint32_t AProfesseur);
  void MaitreDeStage(TParametresHttpConsultation& AParametres, uint32_t AMaitre);

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
