/*
 * Generates the invocation code of IServiceCorrectionCoursDirect from the method list in its
 * header, and hands the resulting table to the registry of invocable interfaces.
 */
#include "storage/tables/cours/ServiceCorrectionCoursDirect.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCorrectionCoursDirect,
                                        CALVANE_METHODES_IServiceCorrectionCoursDirect)

void EnregistrerServiceCorrectionCoursDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCorrectionCoursDirect::Table());
}

}  // namespace calvane
