/*
 * Expands the header's method list a second time to implement the guardian-invitation interface,
 * then hands its table to the registry, so both sides rest on one list.
 */
#include "services/interfaces/rencontres/ServiceRelationRencontreResponsable.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationRencontreResponsable,
                                        CALVANE_METHODES_IServiceRelationRencontreResponsable)

void EnregistrerServiceRelationRencontreResponsable() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationRencontreResponsable::Table());
}

}  // namespace calvane
