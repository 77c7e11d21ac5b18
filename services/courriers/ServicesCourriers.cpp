/*
 * Defines the invocable tables of the sent-letter and e-mail-template interfaces and registers
 * them together with the letter-template services, so that an interface added here needs both its
 * macro, which defines the table, and an entry in the loop, which makes the registry know it.
 */
#include "services/courriers/ServicesCourriers.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "services/courriers/ImplServiceCP_LettreType.h"
#include "services/courriers/ServiceMrv_MailType.h"
#include "services/interfaces/courriers/ServiceLettreEnvoyee.h"

namespace calvane {

// Reading a file hands it to the client side, which the invocation layer authorises apart.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeServeur,
                                        CALVANE_METHODES_IServiceLettreEnvoyeeServeur,
                                        (RecupererStreamFichier, 12))
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeCP,
                                        CALVANE_METHODES_IServiceLettreEnvoyeeCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreEnvoyee,
                                        CALVANE_METHODES_COMPLETES_IServiceLettreEnvoyee)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceLettreEnvoyeeLocal,
                                        CALVANE_METHODES_IServiceLettreEnvoyeeLocal)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMailTypeCP, CALVANE_METHODES_IServiceMailTypeCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMailType,
                                        CALVANE_METHODES_COMPLETES_IServiceMailType)

void EnregistrerServicesCourriers() {
  EnregistrerServicesLettreType();
  EnregistrerResultatsLettreType();
  // The list holds addresses because an initializer list cannot hold references; each one is
  // dereferenced again on its way to the registry. The letter-template interfaces do not appear in
  // it, since the two calls above deal with them.
  for (const TTableServiceInvocable* table :
       {&IServiceLettreEnvoyeeServeur::Table(), &IServiceLettreEnvoyeeCP::Table(),
        &IServiceLettreEnvoyee::Table(), &IServiceLettreEnvoyeeLocal::Table(),
        &IServiceMailTypeCP::Table(), &IServiceMailType::Table()})
    TRegistreInterfacesInvocables::Enregistrer(*table);
}

}  // namespace calvane
