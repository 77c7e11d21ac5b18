/*
 * Builds the contract service's method table from the list in its header and puts it in the
 * registry of invocable interfaces.
 */
#include "schooldata/etablissements/ServiceContrat.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceContrat, CALVANE_METHODES_IServiceContrat)

void EnregistrerServiceContrat() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceContrat::Table());
}

}  // namespace calvane
