/*
 * Implements invocation support for IServiceCoursConseilDeClasse from the method list in its
 * header, and adds the resulting table to the registry on request.
 */
#include "services/rencontres/ServiceMrv_CoursConseilDeClasse.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceCoursConseilDeClasse,
                                        CALVANE_METHODES_IServiceCoursConseilDeClasse)

void EnregistrerServiceCoursConseilDeClasse() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceCoursConseilDeClasse::Table());
}

}  // namespace calvane
