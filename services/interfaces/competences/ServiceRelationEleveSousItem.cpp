#include "services/interfaces/competences/ServiceRelationEleveSousItem.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveSousItem,
                                        CALVANE_METHODES_IServiceRelationEleveSousItem)

void EnregistrerServiceRelationEleveSousItem() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveSousItem::Table());
}

}  // namespace calvane
