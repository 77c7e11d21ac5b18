#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageMenus": the canteen menus of the asked week, with the meal kinds and weekdays the school
// publishes and the weeks that hold a published menu. No state; main thread only.
class TRequeteHttpMenus : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpMenus, TRequeteHttpConsultation)

 public:
  TRequeteHttpMenus(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
