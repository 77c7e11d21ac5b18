/*
 * Builds the implementation of IServiceEleveHistorique from the header's method list, and passes
 * the interface's table to the registry in the registration function.
 */
#include "services/interfaces/historiques/ServiceEleveHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleveHistorique,
                                        CALVANE_METHODES_IServiceEleveHistorique)

void EnregistrerServiceEleveHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleveHistorique::Table());
}

}  // namespace calvane
