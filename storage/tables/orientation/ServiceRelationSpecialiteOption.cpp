#include "storage/tables/orientation/ServiceRelationSpecialiteOption.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSpecialiteOption,
                                        CALVANE_METHODES_IServiceRelationSpecialiteOption)

}  // namespace calvane
