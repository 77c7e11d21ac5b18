/*
 * Derives the invocation support for IServiceDossierMedical from its header's method list, and
 * adds the interface's table to the registry at start-up.
 */
#include "services/interfaces/viescolaire/ServiceDossierMedical.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDossierMedical,
                                        CALVANE_METHODES_IServiceDossierMedical)

void EnregistrerServiceDossierMedical() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDossierMedical::Table());
}

}  // namespace calvane
