#include "services/interfaces/contacts/ServiceCoordonneesMemoire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoordonneesMemoire,
                                        CALVANE_METHODES_IServiceCoordonneesMemoire)

void EnregistrerServiceCoordonneesMemoire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoordonneesMemoire::Table());
}

}  // namespace calvane
