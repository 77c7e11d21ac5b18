/*
 * Expands the method list of IServiceContrainteMatiereClasse into its invocation support, and
 * provides the start-up function that adds the interface's table to the registry.
 */
#include "services/rencontres/ServiceMrv_ContrainteMatiereClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceContrainteMatiereClasse,
                                        CALVANE_METHODES_IServiceContrainteMatiereClasse)

void EnregistrerServiceContrainteMatiereClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceContrainteMatiereClasse::Table());
}

}  // namespace calvane
