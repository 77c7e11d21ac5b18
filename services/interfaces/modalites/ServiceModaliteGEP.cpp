/*
 * Generates the invocation code of IServiceModaliteGEP from its method list and registers its
 * table when the function below is called.
 */
#include "services/interfaces/modalites/ServiceModaliteGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModaliteGEP, CALVANE_METHODES_IServiceModaliteGEP)

void EnregistrerServiceModaliteGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModaliteGEP::Table());
}

}  // namespace calvane
