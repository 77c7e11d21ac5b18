/*
 * Generates the invocation support of the course-writing interface from its header's method list
 * and gives the registry its table.
 */
#include "services/interfaces/cours/ServiceCoursBasNiveau.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursBasNiveau,
                                        CALVANE_METHODES_IServiceCoursBasNiveau)

void EnregistrerServiceCoursBasNiveau() {
  // Table() is called on the type, so no service object has to exist yet.
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursBasNiveau::Table());
}

}  // namespace calvane
