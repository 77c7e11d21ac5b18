/*
 * Generates the invocation code of IServiceCoefficientGeneral from its method list and adds its
 * table to the registry when the function below is called.
 */
#include "services/interfaces/notation/ServiceCoefficientGeneral.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoefficientGeneral,
                                        CALVANE_METHODES_IServiceCoefficientGeneral)

void EnregistrerServiceCoefficientGeneral() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoefficientGeneral::Table());
}

}  // namespace calvane
