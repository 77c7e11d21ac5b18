#include "services/notation/ServiceMrv_RelationExamenScolaireMetaMatiere.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationExamenScolaireMetaMatiere,
                                        CALVANE_METHODES_IServiceRelationExamenScolaireMetaMatiere)

void EnregistrerServiceRelationExamenScolaireMetaMatiere() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationExamenScolaireMetaMatiere::Table());
}

}  // namespace calvane
