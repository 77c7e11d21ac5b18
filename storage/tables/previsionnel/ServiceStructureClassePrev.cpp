/*
 * Expands the method list of forecast class structures into the interface's invocable
 * implementation, and passes its table to the registry when EnregistrerServiceStructureClassePrev
 * is called.
 */
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStructureClassePrev,
                                        CALVANE_METHODES_IServiceStructureClassePrev)

void EnregistrerServiceStructureClassePrev() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceStructureClassePrev::Table());
}

}  // namespace calvane
