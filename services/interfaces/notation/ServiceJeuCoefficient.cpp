/*
 * Generates the invocation code of IServiceJeuCoefficient from its method list and enters its
 * table in the registry when the function below runs.
 */
#include "services/interfaces/notation/ServiceJeuCoefficient.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceJeuCoefficient,
                                        CALVANE_METHODES_IServiceJeuCoefficient)

void EnregistrerServiceJeuCoefficient() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceJeuCoefficient::Table());
}

}  // namespace calvane
