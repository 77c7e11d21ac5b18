/*
 * Expands the method list for curriculum subjects into the interface's invocable implementation,
 * and gives its table to the registry when EnregistrerServiceRelationMatiereMEF is called.
 */
#include "storage/tables/previsionnel/ServiceRelationMatiereMEF.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationMatiereMEF,
                                        CALVANE_METHODES_IServiceRelationMatiereMEF)

void EnregistrerServiceRelationMatiereMEF() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationMatiereMEF::Table());
}

}  // namespace calvane
