/*
 * Generates the invocable implementation of the interface that assigns teachers to a level's
 * sub-item, and adds its table to the registry of invocable interfaces.
 */
#include "services/competences/ServiceMrv_RelationSousItemNiveauProfesseur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationSousItemNiveauProfesseur,
                                        CALVANE_METHODES_IServiceRelationSousItemNiveauProfesseur)

void EnregistrerServiceRelationSousItemNiveauProfesseur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceRelationSousItemNiveauProfesseur::Table());
}

}  // namespace calvane
