/*
 * Generates the implementation of IServiceDisponibiliteRencontre from the header's method list and
 * adds its Table() to the registry when the start-up function runs.
 */
#include "services/interfaces/rencontres/ServiceDisponibiliteRencontre.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDisponibiliteRencontre,
                                        CALVANE_METHODES_IServiceDisponibiliteRencontre)

void EnregistrerServiceDisponibiliteRencontre() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceDisponibiliteRencontre::Table());
}

}  // namespace calvane
