/*
 * Generates the invocation code of the homework service from its header's method list and
 * registers the resulting table.
 */
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// No method is named after the list, so none receives a special authorisation here.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceTravailAFaire,
                                        CALVANE_METHODES_IServiceTravailAFaire)

void EnregistrerServiceTravailAFaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceTravailAFaire::Table());
}

}  // namespace calvane
