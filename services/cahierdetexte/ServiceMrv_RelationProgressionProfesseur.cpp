/*
 * Creates the invocable implementation of the teacher links of progressions from the header's
 * list, and gives the program a function to register its table.
 */
#include "services/cahierdetexte/ServiceMrv_RelationProgressionProfesseur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProgressionProfesseur,
                                        CALVANE_METHODES_IServiceRelationProgressionProfesseur)

void EnregistrerServiceRelationProgressionProfesseur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationProgressionProfesseur::Table());
}

}  // namespace calvane
