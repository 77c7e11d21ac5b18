/*
 * Builds the implementation of the interface from the header's method list and gives start-up code
 * one function that hands the interface's table to the registry.
 */
#include "services/interfaces/notation/ServiceRelationPeriodeNotationEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationPeriodeNotationEleve,
                                        CALVANE_METHODES_IServiceRelationPeriodeNotationEleve)

void EnregistrerServiceRelationPeriodeNotationEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationPeriodeNotationEleve::Table());
}

}  // namespace calvane
