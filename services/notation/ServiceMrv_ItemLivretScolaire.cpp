#include "services/notation/ServiceMrv_ItemLivretScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceItemLivretScolaire,
                                        CALVANE_METHODES_IServiceItemLivretScolaire)

void EnregistrerServiceItemLivretScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceItemLivretScolaire::Table());
}

}  // namespace calvane
