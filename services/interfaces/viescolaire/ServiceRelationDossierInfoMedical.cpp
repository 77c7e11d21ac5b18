/*
 * Builds the invocable side of IServiceRelationDossierInfoMedical from its method list; its table
 * reaches the registry once EnregistrerServiceRelationDossierInfoMedical is called, not before.
 */
#include "services/interfaces/viescolaire/ServiceRelationDossierInfoMedical.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationDossierInfoMedical,
                                        CALVANE_METHODES_IServiceRelationDossierInfoMedical)

void EnregistrerServiceRelationDossierInfoMedical() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationDossierInfoMedical::Table());
}

}  // namespace calvane
