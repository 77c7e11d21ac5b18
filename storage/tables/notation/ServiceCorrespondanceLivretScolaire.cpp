#include "storage/tables/notation/ServiceCorrespondanceLivretScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCorrespondanceLivretScolaire,
                                        CALVANE_METHODES_IServiceCorrespondanceLivretScolaire)

void EnregistrerServiceCorrespondanceLivretScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCorrespondanceLivretScolaire::Table());
}

}  // namespace calvane
