#include "services/messages/ServicesMessages.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/interfaces/courriers/ServiceSMSEnvoye.h"
#include "services/messages/ServiceMrv_SMSType.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSMSEnvoyeCP, CALVANE_METHODES_IServiceSMSEnvoyeCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSMSEnvoye,
                                        CALVANE_METHODES_COMPLETES_IServiceSMSEnvoye)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSMSTypeCP, CALVANE_METHODES_IServiceSMSTypeCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSMSType, CALVANE_METHODES_COMPLETES_IServiceSMSType)

void EnregistrerServicesMessages() {
  for (const TTableServiceInvocable* table :
       {&IServiceSMSEnvoyeCP::Table(), &IServiceSMSEnvoye::Table(), &IServiceSMSTypeCP::Table(),
        &IServiceSMSType::Table()})
    TRegistreInterfacesInvocables::Enregistrer(*table);
}

}  // namespace calvane
