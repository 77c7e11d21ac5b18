#include "services/internet/ServiceMrv_StatsPageInternet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStatsPageInternet,
                                        CALVANE_METHODES_IServiceStatsPageInternet)

}  // namespace calvane
