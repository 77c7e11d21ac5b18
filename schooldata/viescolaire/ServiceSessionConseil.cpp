/*
 * Expands the interface's method list into its implementation and gives the resulting table to the
 * registry through EnregistrerServiceSessionConseil.
 */
#include "schooldata/viescolaire/ServiceSessionConseil.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSessionConseil,
                                        CALVANE_METHODES_IServiceSessionConseil)

void EnregistrerServiceSessionConseil() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSessionConseil::Table());
}

}  // namespace calvane
