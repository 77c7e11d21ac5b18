/*
 * Generates the invocation support of the course label interface from its header's method list and
 * gives the registry its table.
 */
#include "services/interfaces/cours/ServiceRelationCoursEtiquette.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationCoursEtiquette,
                                        CALVANE_METHODES_IServiceRelationCoursEtiquette)

void EnregistrerServiceRelationCoursEtiquette() {
  // Registration passes the table alone, so it needs no open base or service object.
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationCoursEtiquette::Table());
}

}  // namespace calvane
