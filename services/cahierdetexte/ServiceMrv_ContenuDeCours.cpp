/*
 * Generates the invocable side of IServiceContenuDeCours from the method list in its header, and
 * registers the resulting table when EnregistrerServiceContenuDeCours is called.
 */
#include "services/cahierdetexte/ServiceMrv_ContenuDeCours.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceContenuDeCours,
                                        CALVANE_METHODES_IServiceContenuDeCours)

void EnregistrerServiceContenuDeCours() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceContenuDeCours::Table());
}

}  // namespace calvane
