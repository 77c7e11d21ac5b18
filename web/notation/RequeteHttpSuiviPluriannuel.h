#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageSuiviPluriannuel": a pupil's classes and averages per exam discipline over the school
// years, the past ones from the history table, the current one computed. A parent or pupil
// gets only the signature's member, up to today. Main thread.
class TRequeteHttpSuiviPluriannuel : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpSuiviPluriannuel, TRequeteHttpConsultation)

 public:
  TRequeteHttpSuiviPluriannuel(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
