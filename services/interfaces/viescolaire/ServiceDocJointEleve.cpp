#include "services/interfaces/viescolaire/ServiceDocJointEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocJointEleve,
                                        CALVANE_METHODES_IServiceDocJointEleve)
// Like every operation that hands file content to a client, it carries the special
// authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDocJointEleveServeur,
                                        CALVANE_METHODES_IServiceDocJointEleveServeur,
                                        (RecupererContenuSurLeClient, 12))

void EnregistrerServiceDocJointEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocJointEleve::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceDocJointEleveServeur::Table());
}

}  // namespace calvane
