/*
 * Implements the interface on the grants of mirror pupils out of the header's list, with a
 * function that adds its table to the registry at start-up.
 */
#include "services/interfaces/gep/ServiceRelationBourseEleveGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationBourseEleveGEP,
                                        CALVANE_METHODES_IServiceRelationBourseEleveGEP)

void EnregistrerServiceRelationBourseEleveGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationBourseEleveGEP::Table());
}

}  // namespace calvane
