/*
 * Generates the invocation code of IServiceModaliteAffectation from its method list; its table
 * enters the registry only when the function below is called.
 */
#include "services/interfaces/modalites/ServiceModaliteAffectation.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceModaliteAffectation,
                                        CALVANE_METHODES_IServiceModaliteAffectation)

void EnregistrerServiceModaliteAffectation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceModaliteAffectation::Table());
}

}  // namespace calvane
