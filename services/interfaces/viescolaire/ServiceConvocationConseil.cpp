/*
 * Generates the invocation support for IServiceConvocationConseil from the header's method list,
 * and gives its table to the registry when the registration function is called.
 */
#include "services/interfaces/viescolaire/ServiceConvocationConseil.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceConvocationConseil,
                                        CALVANE_METHODES_IServiceConvocationConseil)

void EnregistrerServiceConvocationConseil() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceConvocationConseil::Table());
}

}  // namespace calvane
