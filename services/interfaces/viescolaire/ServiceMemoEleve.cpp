/*
 * Builds the invocable side of IServiceMemoEleve from the header's method list; its table reaches
 * the registry once EnregistrerServiceMemoEleve runs.
 */
#include "services/interfaces/viescolaire/ServiceMemoEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMemoEleve, CALVANE_METHODES_IServiceMemoEleve)

void EnregistrerServiceMemoEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMemoEleve::Table());
}

}  // namespace calvane
