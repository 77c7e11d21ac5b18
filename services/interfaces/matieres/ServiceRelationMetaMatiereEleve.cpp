/*
 * Implements IServiceRelationMetaMatiereEleve by expanding the method list that its header
 * declares it with.
 */
#include "services/interfaces/matieres/ServiceRelationMetaMatiereEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMetaMatiereEleve,
                                        CALVANE_METHODES_IServiceRelationMetaMatiereEleve)

}  // namespace calvane
