/*
 * Implements the interface of infirmary outcomes from the list that also declares it, so both keep
 * the same methods in the same order, and registers its table.
 */
#include "services/interfaces/eleves/ServiceIssueInterventionInfirmerie.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceIssueInterventionInfirmerie,
                                        CALVANE_METHODES_IServiceIssueInterventionInfirmerie)

void EnregistrerServiceIssueInterventionInfirmerie() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceIssueInterventionInfirmerie::Table());
}

}  // namespace calvane
