/*
 * Registers the import interface and passes the removal of orphan rows straight to the base, with
 * no state of its own.
 */
#include "services/administration/ImplServiceMrv_GestionImportation.h"

#include "foundation/base/BaseXi.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionImportation,
                                        CALVANE_METHODES_IServiceGestionImportation)

void EnregistrerServiceGestionImportation() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGestionImportation::Table());
}

// No transaction is opened here, and an exception from the base reaches the caller as it is.
void TServiceGestionImportation::SupprimerLesArticlesOrphelins() {
  Base().SupprimerArticlesOrphelins();
}

void TServiceGestionImportation::DeclarerProxies() {
  RecenserInterface<IServiceGestionImportation>(false, 10);
}

}  // namespace calvane
