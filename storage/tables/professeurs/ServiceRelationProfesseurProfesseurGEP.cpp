/*
 * Generates the invocation code of the teacher to GEP record link service from the list in its
 * header.
 */
#include "storage/tables/professeurs/ServiceRelationProfesseurProfesseurGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfesseurProfesseurGEP,
                                        CALVANE_METHODES_IServiceRelationProfesseurProfesseurGEP)

}  // namespace calvane
