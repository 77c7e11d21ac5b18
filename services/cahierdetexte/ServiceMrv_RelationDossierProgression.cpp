/*
 * Makes IServiceRelationDossierProgression invocable by expanding its method list, and registers
 * the resulting table when the function below is called by the program.
 */
#include "services/cahierdetexte/ServiceMrv_RelationDossierProgression.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDossierProgression,
                                        CALVANE_METHODES_IServiceRelationDossierProgression)

void EnregistrerServiceRelationDossierProgression() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDossierProgression::Table());
}

}  // namespace calvane
