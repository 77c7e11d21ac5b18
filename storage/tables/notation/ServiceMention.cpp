/*
 * Expands the method list of IServiceMention into the code its calls are invoked through, and
 * hands the resulting table to the registry.
 */
#include "storage/tables/notation/ServiceMention.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMention, CALVANE_METHODES_IServiceMention)

void EnregistrerServiceMention() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMention::Table());
}

}  // namespace calvane
