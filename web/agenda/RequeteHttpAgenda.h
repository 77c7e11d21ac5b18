#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "PageAgenda": the agenda events of the user (the followed member in the families' and
// company spaces) over the week "NumeroSemaine" or, without it, the whole year, the weeks that
// hold any of them, the calendar-export link, and for the staff spaces asking
// "AvecListeClasses" the classes and groups with their teaching teams. No state between
// calls; main thread only.
class TRequeteHttpAgenda : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpAgenda, TRequeteHttpConsultation)

 public:
  TRequeteHttpAgenda(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  void AjouterClassesGroupes(TParametresHttpConsultation& AParametres);

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
