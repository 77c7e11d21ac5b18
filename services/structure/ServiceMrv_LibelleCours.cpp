/*
 * Expands the course title method list into its implementation and hands the resulting description
 * to the registry of invocable interfaces.
 */
#include "services/structure/ServiceMrv_LibelleCours.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLibelleCours, CALVANE_METHODES_IServiceLibelleCours)

void EnregistrerServiceLibelleCours() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLibelleCours::Table());
}

}  // namespace calvane
