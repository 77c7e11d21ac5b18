#include "storage/tables/contacts/ServiceCivilite.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCivilite, CALVANE_METHODES_IServiceCivilite)

void EnregistrerServiceCivilite() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCivilite::Table());
}

}  // namespace calvane
