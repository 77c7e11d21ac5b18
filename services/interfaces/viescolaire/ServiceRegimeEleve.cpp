/*
 * Implements two independent interfaces, IServiceRegimeEleve and IServiceRegimeSortie, from their
 * method lists, and gives each a registration function of its own.
 */
#include "services/interfaces/viescolaire/ServiceRegimeEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRegimeEleve, CALVANE_METHODES_IServiceRegimeEleve)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRegimeSortie, CALVANE_METHODES_IServiceRegimeSortie)

void EnregistrerServiceRegimeEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRegimeEleve::Table());
}

// Start-up must call this as well, because EnregistrerServiceRegimeEleve registers the other table
// alone.
void EnregistrerServiceRegimeSortie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRegimeSortie::Table());
}

}  // namespace calvane
