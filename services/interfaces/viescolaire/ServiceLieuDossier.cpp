/*
 * Builds the invocable side of IServiceLieuDossier from the header's method list; its table
 * reaches the registry once EnregistrerServiceLieuDossier runs.
 */
#include "services/interfaces/viescolaire/ServiceLieuDossier.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLieuDossier, CALVANE_METHODES_IServiceLieuDossier)

void EnregistrerServiceLieuDossier() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceLieuDossier::Table());
}

}  // namespace calvane
