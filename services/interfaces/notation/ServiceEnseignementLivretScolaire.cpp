/*
 * Generates the invocation code of IServiceEnseignementLivretScolaire from its method list; the
 * function below must run for its table to be in the registry.
 */
#include "services/interfaces/notation/ServiceEnseignementLivretScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEnseignementLivretScolaire,
                                        CALVANE_METHODES_IServiceEnseignementLivretScolaire)

void EnregistrerServiceEnseignementLivretScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEnseignementLivretScolaire::Table());
}

}  // namespace calvane
