/*
 * Builds the implementation of IServiceProfesseurHistorique out of the header's method list and
 * gives the registry its Table() when the start-up function is called.
 */
#include "services/interfaces/professeurs/ServiceProfesseurHistorique.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceProfesseurHistorique,
                                        CALVANE_METHODES_IServiceProfesseurHistorique)

void EnregistrerServiceProfesseurHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceProfesseurHistorique::Table());
}

}  // namespace calvane
