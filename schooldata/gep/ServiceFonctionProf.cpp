/*
 * Generates the invocable implementation of IServiceFonctionProf from its method list and provides
 * the function that puts its table in the registry.
 */
#include "schooldata/gep/ServiceFonctionProf.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceFonctionProf, CALVANE_METHODES_IServiceFonctionProf)

void EnregistrerServiceFonctionProf() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceFonctionProf::Table());
}

}  // namespace calvane
