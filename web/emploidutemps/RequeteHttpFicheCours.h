#pragma once

#include "sessions/horloge/HorlogeSessions.h"
#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "FicheCours": the sheet of one course in one week ("cours", "numeroSemaine") for a resource
// ("ressource", else the followed pupil in the families' spaces and the user elsewhere): the
// course it replaces, the course itself and its substitutes of the week, each with its place,
// hours, subject, resources and the rights the teacher has on it. In the families' spaces a
// week beyond the published horizon, a course the pupil does not follow that week, or another
// pupil than the followed one are refused. No state between calls; main thread only.
class TRequeteHttpFicheCours : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpFicheCours, TRequeteHttpConsultation)

 public:
  TRequeteHttpFicheCours(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires,
                         const THorlogeSessions& AHorloge = THorlogeSessions::Systeme())
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires), FHorloge(AHorloge) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  struct TFiche;

  void AjouterCours(TFiche& AFiche, uint32_t ACours, int32_t ASemaine);

  TListeUtilitaires& FUtilitaires;
  const THorlogeSessions& FHorloge;
};

}  // namespace calvane
