/*
 * Supplies the invocation code of the teacher-to-pole link interface by expanding its method list
 * a second time.
 */
#include "services/viescolaire/ServiceMrv_RelationProfPoleDisciplinaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationProfPoleDisciplinaire,
                                        CALVANE_METHODES_IServiceRelationProfPoleDisciplinaire)

}  // namespace calvane
