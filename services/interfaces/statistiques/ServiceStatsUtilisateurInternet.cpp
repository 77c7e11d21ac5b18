/*
 * Expands the header's method list into the implementation side of
 * IServiceStatsUtilisateurInternet.
 */
#include "services/interfaces/statistiques/ServiceStatsUtilisateurInternet.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceStatsUtilisateurInternet,
                                        CALVANE_METHODES_IServiceStatsUtilisateurInternet)

}  // namespace calvane
