#pragma once

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "CreneauxLibres": the places of one week where the requested teachers, groups, classes and
// rooms are free together for a course of the given length, from the free-slot search over the
// base's substitutes' constraint set (the base is left as it was). Rooms are named by their index
// in "salles", diagnosed resources by their index in their genre's list. The same request answers
// the lists the form chooses from and the cancelled course to put back. No state between calls;
// main thread only.
class TRequeteHttpCreneauxLibres : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpCreneauxLibres, TRequeteHttpConsultation)

 public:
  TRequeteHttpCreneauxLibres(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  void Chercher(TParametresHttpConsultation& AParametres, uint32_t ACoursAnnule);
  // What the search form offers to choose from.
  void AjouterRessources(TParametresHttpConsultation& AParametres);
  // The cancelled course to put back, with its resources in its week.
  void AjouterCoursAnnule(TParametresHttpConsultation& AParametres, uint32_t ACours,
                          uint32_t ASemaine);

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
