#pragma once

#include "application/connexion/EtatsConnexionClientQuelm.h"
#include "application/connexion/MachineAEtatsClientPourMaj.h"

namespace calvane {

// Connects to the stored data server on the first idle step.
class TEtatClientPourMaJRechercheDeServeursSuspendue : public TEtatRechercheDeServeursSuspendue {
  CALVANE_CLASSE(TEtatClientPourMaJRechercheDeServeursSuspendue, TEtatRechercheDeServeursSuspendue)

 public:
  explicit TEtatClientPourMaJRechercheDeServeursSuspendue(TMachineAEtatsClientPourMaj& AMachine)
      : FMachine(AMachine) {}
  bool SurIdle() override;

 private:
  TMachineAEtatsClientPourMaj& FMachine;
};

class TEtatClientPourMaJEnCoursDeConnexion : public TEtatEnCoursDeConnexion {
  CALVANE_CLASSE(TEtatClientPourMaJEnCoursDeConnexion, TEtatEnCoursDeConnexion)
};

// The versions were compatible enough to stay: nothing left to do but disconnect.
class TEtatClientPourMaJConnecte : public TEtatConnecte {
  CALVANE_CLASSE(TEtatClientPourMaJConnecte, TEtatConnecte)

 public:
  explicit TEtatClientPourMaJConnecte(TMachineAEtatsClientPourMaj& AMachine) : FMachine(AMachine) {}
  bool SurIdle() override;

 private:
  TMachineAEtatsClientPourMaj& FMachine;
};

// Ends the program.
class TEtatClientPourMaJDeconnecte : public TEtatDeconnecte {
  CALVANE_CLASSE(TEtatClientPourMaJDeconnecte, TEtatDeconnecte)

 public:
  bool SurIdle() override;
};

}  // namespace calvane
