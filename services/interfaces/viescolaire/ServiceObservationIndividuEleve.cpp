/*
 * Builds the invocable side of IServiceObservationIndividuEleve from the header's method list; its
 * table reaches the registry once EnregistrerServiceObservationIndividuEleve is called, and not
 * merely by linking this code.
 */
#include "services/interfaces/viescolaire/ServiceObservationIndividuEleve.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceObservationIndividuEleve,
                                        CALVANE_METHODES_IServiceObservationIndividuEleve)

void EnregistrerServiceObservationIndividuEleve() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceObservationIndividuEleve::Table());
}

}  // namespace calvane
