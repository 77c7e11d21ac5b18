/*
 * Implements the invocable interface of the orientation comments from its method list and gives
 * the resulting table to the registry of invocable interfaces when asked.
 */
#include "services/conseils/ServiceMrv_CommentaireOrientation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCommentaireOrientation,
                                        CALVANE_METHODES_IServiceCommentaireOrientation)

void EnregistrerServiceCommentaireOrientation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCommentaireOrientation::Table());
}

}  // namespace calvane
