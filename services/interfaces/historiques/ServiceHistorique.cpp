/*
 * Implements IServiceHistorique from the list that declares it and, when asked, enters its table
 * in the registry.
 */
#include "services/interfaces/historiques/ServiceHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceHistorique, CALVANE_METHODES_IServiceHistorique)

void EnregistrerServiceHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceHistorique::Table());
}

}  // namespace calvane
