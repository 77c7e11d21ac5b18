#pragma once

#include <string>

#include "sessions/requetes/RequeteHttpConsultation.h"

namespace calvane {

class TListeUtilitaires;

// "ListePiliers": the competence pillars a teacher or staff member may work on, for an
// evaluation of an earlier year (its own stage and pillars) or at a stage: a teacher's by his
// service, a staff member's by his class or group. The user named must be the connected one.
// No state; main thread only.
class TRequeteHttpListePiliers : public TRequeteHttpConsultation {
  CALVANE_CLASSE(TRequeteHttpListePiliers, TRequeteHttpConsultation)

 public:
  TRequeteHttpListePiliers(IBaseScolaireEspaces* ABase, TListeUtilitaires& AUtilitaires)
      : TRequeteHttpConsultation(ABase), FUtilitaires(AUtilitaires) {}

  void Traiter(TParametresHttpConsultation& AParametres) override;

 private:
  // The consultation error of the reply, journalled.
  void Echouer(TParametresHttpConsultation& AParametres, const std::string& AMessage) const;

  TListeUtilitaires& FUtilitaires;
};

}  // namespace calvane
