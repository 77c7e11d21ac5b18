/*
 * Implements IServiceHorsEquipePedagogiqueRestreinte from the same method list that declares it,
 * so a changed signature is edited in one place, and registers its Table() at start-up.
 */
#include "services/interfaces/professeurs/ServiceHorsEquipePedagogiqueRestreinte.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceHorsEquipePedagogiqueRestreinte,
                                        CALVANE_METHODES_IServiceHorsEquipePedagogiqueRestreinte)

void EnregistrerServiceHorsEquipePedagogiqueRestreinte() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceHorsEquipePedagogiqueRestreinte::Table());
}

}  // namespace calvane
