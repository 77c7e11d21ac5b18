#include "services/referentiels/ServiceMrv_Simulation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSimulation, CALVANE_METHODES_IServiceSimulation)

}  // namespace calvane
