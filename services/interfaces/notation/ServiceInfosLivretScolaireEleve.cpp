/*
 * Generates the invocation code of IServiceInfosLivretScolaireEleve from its method list and
 * registers its table when the function below is called at start-up.
 */
#include "services/interfaces/notation/ServiceInfosLivretScolaireEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInfosLivretScolaireEleve,
                                        CALVANE_METHODES_IServiceInfosLivretScolaireEleve)

void EnregistrerServiceInfosLivretScolaireEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceInfosLivretScolaireEleve::Table());
}

}  // namespace calvane
