/*
 * Implements the invocable side of both discipline interfaces and registers their descriptions
 * together, so one start-up call covers the pair.
 */
#include "services/referentiels/ServiceMrv_Discipline.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDiscipline, CALVANE_METHODES_IServiceDiscipline)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDisciplineGEP,
                                        CALVANE_METHODES_IServiceDisciplineGEP)

void EnregistrerServicesDiscipline() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDiscipline::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceDisciplineGEP::Table());
}

}  // namespace calvane
