/*
 * Implements the invocation table of the content categories' interface from its method list and
 * hands it to the registry; there is no refusing class here.
 */
#include "schooldata/cahierdetexte/ServiceMrv_CategorieCahierDeTexte.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCategorieCahierDeTexte,
                                        CALVANE_METHODES_IServiceCategorieCahierDeTexte)

void EnregistrerServiceCategorieCahierDeTexte() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCategorieCahierDeTexte::Table());
}

}  // namespace calvane
