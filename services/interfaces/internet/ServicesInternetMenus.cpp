/*
 * Implements the three canteen menu interfaces from their method lists and registers their tables
 * together through one function.
 */
#include "services/interfaces/internet/ServicesInternetMenus.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetRepas,
                                        CALVANE_METHODES_IServiceInternetRepas)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetAliment,
                                        CALVANE_METHODES_IServiceInternetAliment)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInternetRelationRepasAliment,
                                        CALVANE_METHODES_IServiceInternetRelationRepasAliment)

void EnregistrerServicesInternetMenus() {
  // The loop goes over pointers because a braced list cannot hold references. A new interface of
  // this group needs its table added here as well as its implementing macro above.
  for (const TTableServiceInvocable* table :
       {&IServiceInternetRepas::Table(), &IServiceInternetAliment::Table(),
        &IServiceInternetRelationRepasAliment::Table()})
    TRegistreInterfacesInvocables::Enregistrer(*table);
}

}  // namespace calvane
