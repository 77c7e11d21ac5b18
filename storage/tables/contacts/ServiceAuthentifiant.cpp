#include "storage/tables/contacts/ServiceAuthentifiant.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAuthentifiant,
                                        CALVANE_METHODES_IServiceAuthentifiant)

void EnregistrerServiceAuthentifiant() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAuthentifiant::Table());
}

}  // namespace calvane
