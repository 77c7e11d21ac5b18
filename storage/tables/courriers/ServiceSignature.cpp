/*
 * Builds the descriptions of the two signature interfaces and enters both in the registry of
 * invocable interfaces. The second is given the complete method list, so Supprimer follows the
 * four inherited CP methods.
 */
#include "storage/tables/courriers/ServiceSignature.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSignatureCP, CALVANE_METHODES_IServiceSignatureCP)
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceSignature,
                                        CALVANE_METHODES_COMPLETES_IServiceSignature)

void EnregistrerServiceSignature() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceSignatureCP::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceSignature::Table());
}

}  // namespace calvane
