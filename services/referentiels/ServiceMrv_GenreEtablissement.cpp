/*
 * Implements the invocable side of IServiceGenreEtablissement, whose method list arrives through
 * the included header.
 */
#include "services/referentiels/ServiceMrv_GenreEtablissement.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGenreEtablissement,
                                        CALVANE_METHODES_IServiceGenreEtablissement)

}  // namespace calvane
