#include "storage/tables/notation/ServiceDevoir.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDevoir, CALVANE_METHODES_IServiceDevoir)
// Like every operation that hands out a stored file, it carries the special authorisation 12.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDevoirServeur,
                                        CALVANE_METHODES_IServiceDevoirServeur,
                                        (RecupererCorrige, 12))

void EnregistrerServiceDevoir() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDevoir::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceDevoirServeur::Table());
}

}  // namespace calvane
