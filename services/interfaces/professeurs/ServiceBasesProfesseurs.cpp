/*
 * Turns the method list of IServiceBasesProfesseurs into the interface's implementation; the
 * start-up function then passes the resulting Table() to the registry of invocable interfaces.
 */
#include "services/interfaces/professeurs/ServiceBasesProfesseurs.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceBasesProfesseurs,
                                        CALVANE_METHODES_IServiceBasesProfesseurs)

void EnregistrerServiceBasesProfesseurs() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceBasesProfesseurs::Table());
}

}  // namespace calvane
