/*
 * Generates the invocation support of the operations journal's interface from the header's method
 * list, and registers its table when EnregistrerServiceInformationBase is called.
 */
#include "storage/tables/journal/ServiceInformationBase.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInformationBase,
                                        CALVANE_METHODES_IServiceInformationBase)

void EnregistrerServiceInformationBase() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInformationBase::Table());
}

}  // namespace calvane
