/*
 * Implements IServiceServiceGEP by expanding the same method list that declares it.
 */
#include "services/interfaces/gep/ServiceServiceGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceServiceGEP, CALVANE_METHODES_IServiceServiceGEP)

}  // namespace calvane
