/*
 * Generates the invocable implementation of the acquisition level interface from the list in its
 * header and adds the interface's table to the registry.
 */
#include "services/competences/ServiceMrv_NiveauDAcquisition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceNiveauDAcquisition,
                                        CALVANE_METHODES_IServiceNiveauDAcquisition)

void EnregistrerServiceNiveauDAcquisition() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceNiveauDAcquisition::Table());
}

}  // namespace calvane
