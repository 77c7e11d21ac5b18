/*
 * Implements the infirmary visits interface from its method list; a method added to that list in
 * the header needs no edit here.
 */
#include "services/interfaces/eleves/ServicePassageInfirmerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServicePassageInfirmerie,
                                        CALVANE_METHODES_IServicePassageInfirmerie)

void EnregistrerServicePassageInfirmerie() {
  TRegistreInterfacesInvocables::Enregistrer(IServicePassageInfirmerie::Table());
}

}  // namespace calvane
