#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListeServices": the teaching services of a class or group that the screen of a tab may show
// to the connected teacher or staff member, under "Liste": the services with competences for
// the competence tabs, the graded subject services for the assessments tab, otherwise those he
// teaches or supervises, parent lines before their sub-lines. Main thread.
class TRequeteHttpListeServices : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListeServices, TRequeteHttpConsultation)

 public:
  TRequeteHttpListeServices(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
