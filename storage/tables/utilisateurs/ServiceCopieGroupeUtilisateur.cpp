/*
 * Builds the invocable descriptions of the two copy services from the same method lists that
 * declare them in the header, then registers both. A method added to a list therefore reaches
 * declaration and description together.
 */
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCopieGroupeUtilisateur,
                                        CALVANE_METHODES_IServiceCopieGroupeUtilisateur)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCopieUtilisateur,
                                        CALVANE_METHODES_IServiceCopieUtilisateur)

void EnregistrerServicesCopieUtilisateur() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCopieGroupeUtilisateur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceCopieUtilisateur::Table());
}

}  // namespace calvane
