#pragma once

// The classes of a simulation: a link needs its simulation, and its class unless the class is 0.
// Main thread only.

#include "services/structure/ServiceMrv_RelationClasseSimulation.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

class TServiceRelationClasseSimulation : public TServiceMorvex,
                                         public virtual IServiceRelationClasseSimulation {
  CALVANE_CLASSE(TServiceRelationClasseSimulation, TServiceMorvex)
  CALVANE_INTERFACES(TServiceMorvex, IServiceRelationClasseSimulation)

 public:
  using TServiceMorvex::TServiceMorvex;

  void Creer(uint32_t ANumeroCLasse, uint32_t ANumeroSimulation, uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroRelationClasseSimulation) override;

 protected:
  void DeclarerProxies() override;
};

}  // namespace calvane
