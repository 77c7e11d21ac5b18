/*
 * Implements the narrower interface on the mirror pupils, whose creation takes a pupil row without
 * an address row, and registers its table separately.
 */
#include "services/interfaces/gep/ServiceEleveGEPDirect.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEleveGEPDirect,
                                        CALVANE_METHODES_IServiceEleveGEPDirect)

void EnregistrerServiceEleveGEPDirect() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceEleveGEPDirect::Table());
}

}  // namespace calvane
