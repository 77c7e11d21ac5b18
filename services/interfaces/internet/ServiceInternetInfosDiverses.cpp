/*
 * Expands the news items' method list into the implementation of IServiceInternetInfosDiverses,
 * and supplies the registration function that puts its table in the registry.
 */
#include "services/interfaces/internet/ServiceInternetInfosDiverses.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetInfosDiverses,
                                        CALVANE_METHODES_IServiceInternetInfosDiverses)

void EnregistrerServiceInternetInfosDiverses() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInternetInfosDiverses::Table());
}

}  // namespace calvane
