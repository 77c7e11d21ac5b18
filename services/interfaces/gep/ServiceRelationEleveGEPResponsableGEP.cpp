/*
 * Expands the header's method list into the implementation side of
 * IServiceRelationEleveGEPResponsableGEP, and gives the registry the interface's table once the
 * registration function is called.
 */
#include "services/interfaces/gep/ServiceRelationEleveGEPResponsableGEP.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationEleveGEPResponsableGEP,
                                        CALVANE_METHODES_IServiceRelationEleveGEPResponsableGEP)

void EnregistrerServiceRelationEleveGEPResponsableGEP() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationEleveGEPResponsableGEP::Table());
}

}  // namespace calvane
