/*
 * Turns the method list of the competence item interface into its invocable implementation and
 * puts the resulting table in the registry of invocable interfaces.
 */
#include "services/competences/ServiceMrv_Competence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCompetence, CALVANE_METHODES_IServiceCompetence)

void EnregistrerServiceCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCompetence::Table());
}

}  // namespace calvane
