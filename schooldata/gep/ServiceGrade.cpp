/*
 * Generates the invocable implementation of IServiceGrade from its method list and provides the
 * function that registers its table.
 */
#include "schooldata/gep/ServiceGrade.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGrade, CALVANE_METHODES_IServiceGrade)

void EnregistrerServiceGrade() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceGrade::Table());
}

}  // namespace calvane
