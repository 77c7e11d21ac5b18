/*
 * Builds the invocable side of IServiceInfoMedicale from the header's method list and gives its
 * table to the shared registry on request.
 */
#include "services/interfaces/viescolaire/ServiceInfoMedicale.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInfoMedicale, CALVANE_METHODES_IServiceInfoMedicale)

void EnregistrerServiceInfoMedicale() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInfoMedicale::Table());
}

}  // namespace calvane
