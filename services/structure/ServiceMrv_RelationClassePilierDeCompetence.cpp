/*
 * Expands the implementation of the interface that gives a class its pillars, from the method list
 * in its header, and hands the resulting table to the registry of invocable interfaces.
 */
#include "services/structure/ServiceMrv_RelationClassePilierDeCompetence.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationClassePilierDeCompetence,
                                        CALVANE_METHODES_IServiceRelationClassePilierDeCompetence)

void EnregistrerServiceRelationClassePilierDeCompetence() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationClassePilierDeCompetence::Table());
}

}  // namespace calvane
