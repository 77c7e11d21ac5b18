/*
 * Builds the invocable side of IServiceObjetDossier from the header's method list; its table
 * reaches the registry once EnregistrerServiceObjetDossier runs.
 */
#include "services/interfaces/viescolaire/ServiceObjetDossier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceObjetDossier, CALVANE_METHODES_IServiceObjetDossier)

void EnregistrerServiceObjetDossier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceObjetDossier::Table());
}

}  // namespace calvane
