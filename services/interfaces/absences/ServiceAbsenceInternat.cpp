#include "services/interfaces/absences/ServiceAbsenceInternat.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceAbsenceInternat,
                                        CALVANE_METHODES_IServiceAbsenceInternat)

void EnregistrerServiceAbsenceInternat() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceAbsenceInternat::Table());
}

}  // namespace calvane
