/*
 * Expands the method list of the pillar element interface into its invocable implementation, and
 * gives start-up one function that hands the interface's table to the registry.
 */
#include "services/competences/ServiceMrv_ElementPilierDeCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceElementPilierDeCompetence,
                                        CALVANE_METHODES_IServiceElementPilierDeCompetence)

void EnregistrerServiceElementPilierDeCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceElementPilierDeCompetence::Table());
}

}  // namespace calvane
