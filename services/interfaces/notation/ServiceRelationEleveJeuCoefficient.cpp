/*
 * Turns the header's method list into the implementation of the interface, then lets start-up code
 * add the resulting table to the registry through one function.
 */
#include "services/interfaces/notation/ServiceRelationEleveJeuCoefficient.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveJeuCoefficient,
                                        CALVANE_METHODES_IServiceRelationEleveJeuCoefficient)

void EnregistrerServiceRelationEleveJeuCoefficient() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveJeuCoefficient::Table());
}

}  // namespace calvane
