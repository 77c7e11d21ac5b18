/*
 * Implements IServiceRelationItemNiveauProfesseur by expanding the list its header declares it
 * from, and makes the interface known to the registry through a function called at start-up.
 */
#include "services/interfaces/professeurs/ServiceRelationItemNiveauProfesseur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationItemNiveauProfesseur,
                                        CALVANE_METHODES_IServiceRelationItemNiveauProfesseur)

void EnregistrerServiceRelationItemNiveauProfesseur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationItemNiveauProfesseur::Table());
}

}  // namespace calvane
