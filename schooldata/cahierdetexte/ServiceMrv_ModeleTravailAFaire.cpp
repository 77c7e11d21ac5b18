/*
 * Implements the invocation table of the homework models' interface from its method list and gives
 * it to the registry when the registration function is called.
 */
#include "schooldata/cahierdetexte/ServiceMrv_ModeleTravailAFaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModeleTravailAFaire,
                                        CALVANE_METHODES_IServiceModeleTravailAFaire)

void EnregistrerServiceModeleTravailAFaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModeleTravailAFaire::Table());
}

}  // namespace calvane
