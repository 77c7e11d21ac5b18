/*
 * Implements the invocable side of the interface by expanding the method list its header defines,
 * without restating any signature.
 */
#include "services/relations/ServiceMrv_RelationProfesseurGEPDisciplineGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfesseurGEPDisciplineGEP,
                                        CALVANE_METHODES_IServiceRelationProfesseurGEPDisciplineGEP)

}  // namespace calvane
