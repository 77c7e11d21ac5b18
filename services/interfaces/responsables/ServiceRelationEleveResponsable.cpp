/*
 * Implements the pupil-to-responsible interface from the method list in its header, setter pairs
 * included, and submits its table to the registry on request.
 */
#include "services/interfaces/responsables/ServiceRelationEleveResponsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveResponsable,
                                        CALVANE_METHODES_IServiceRelationEleveResponsable)

void EnregistrerServiceRelationEleveResponsable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveResponsable::Table());
}

}  // namespace calvane
