/*
 * Implements the interface by expanding the same method list that its header used to declare it.
 */
#include "services/interfaces/notation/ServiceRelationNiveauPeriodeNotation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationNiveauPeriodeNotation,
                                        CALVANE_METHODES_IServiceRelationNiveauPeriodeNotation)

}  // namespace calvane
