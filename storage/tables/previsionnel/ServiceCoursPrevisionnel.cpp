/*
 * Expands the forecast course method list into the interface's invocable implementation; the table
 * it yields reaches the registry once EnregistrerServiceCoursPrevisionnel has been called.
 */
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursPrevisionnel,
                                        CALVANE_METHODES_IServiceCoursPrevisionnel)

void EnregistrerServiceCoursPrevisionnel() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursPrevisionnel::Table());
}

}  // namespace calvane
