#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ChargeDeTravail": for each class of the lesson "Cours", the homework the class already has
// for "Date" (without one, the lesson's date in "NumeroSemaine"), as HTML, with the documents
// those texts link to. No state between calls; main thread only.
class TRequeteHttpChargeDeTravail : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpChargeDeTravail, TRequeteHttpConsultation)

 public:
  TRequeteHttpChargeDeTravail(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
