/*
 * Implements the interface from the method list that its header defines, so both follow the same
 * rows.
 */
#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSpecialiteEtablissement,
                                        CALVANE_METHODES_IServiceRelationSpecialiteEtablissement)

}  // namespace calvane
