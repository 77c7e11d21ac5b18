/*
 * Gives IServiceVisaCahierDeTexte its invocable implementation from the header's method list, and
 * registers the table once EnregistrerServiceVisaCahierDeTexte is called.
 */
#include "services/cahierdetexte/ServiceMrv_VisaCahierDeTexte.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceVisaCahierDeTexte,
                                        CALVANE_METHODES_IServiceVisaCahierDeTexte)

void EnregistrerServiceVisaCahierDeTexte() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceVisaCahierDeTexte::Table());
}

}  // namespace calvane
