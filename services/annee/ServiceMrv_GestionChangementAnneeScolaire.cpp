/*
 * Expands the header's method list of the year-change interface into its implementation, and adds
 * the interface's table to the registry when the registration function is called; nothing here
 * changes a base.
 */
#include "services/annee/ServiceMrv_GestionChangementAnneeScolaire.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionChangementAnneeScolaire,
                                        CALVANE_METHODES_IServiceGestionChangementAnneeScolaire)

void EnregistrerServiceGestionChangementAnneeScolaire() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionChangementAnneeScolaire::Table());
}

}  // namespace calvane
