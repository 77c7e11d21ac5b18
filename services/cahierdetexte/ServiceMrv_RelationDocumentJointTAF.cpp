/*
 * Produces the invocable implementation of the document links from the list in the header, and
 * offers one function that enters its table in the registry of interfaces.
 */
#include "services/cahierdetexte/ServiceMrv_RelationDocumentJointTAF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDocumentJointTAF,
                                        CALVANE_METHODES_IServiceRelationDocumentJointTAF)

void EnregistrerServiceRelationDocumentJointTAF() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDocumentJointTAF::Table());
}

}  // namespace calvane
