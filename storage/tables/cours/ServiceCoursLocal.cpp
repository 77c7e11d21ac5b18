#include "storage/tables/cours/ServiceCoursLocal.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

// The course records travel as plain records: no row-number serialiser.
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursLocal, CALVANE_METHODES_IServiceCoursLocal)

void EnregistrerServiceCoursLocal() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursLocal::Table());
}

}  // namespace calvane
