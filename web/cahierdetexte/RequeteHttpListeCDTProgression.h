#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeCDTProgressions": the connected teacher's progressions (every one linked to him, or
// those he may use for a lesson's subject and levels) with their folders and items, and as
// asked the levels and subjects he teaches with his colleagues by subject, the homework-book
// categories and his attached documents, and the official programmes. "AvecMatiereNiveau" and
// "ProgressionsDeCours" must be given. No state between calls; main thread only.
class TRequeteHttpListeCDTProgression : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeCDTProgression, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeCDTProgression(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
