#include "services/interfaces/viescolaire/ServiceReportPunition.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceReportPunition,
                                        CALVANE_METHODES_IServiceReportPunition)

void EnregistrerServiceReportPunition() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceReportPunition::Table());
}

}  // namespace calvane
