#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageDispenses": the exemptions of the base that meet the period ("DateDebut", "DateFin" of
// the parameter node), for a staff member whose web rights let him consult them; nothing
// otherwise. No state between calls; main thread only.
class TRequeteHttpDispenses : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpDispenses, TRequeteHttpConsultation)

 public:
  TRequeteHttpDispenses(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
