#include "services/interfaces/absences/ServiceMotifAbsenceRessource.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceMotifAbsenceRessource,
                                        CALVANE_METHODES_IServiceMotifAbsenceRessource)

void EnregistrerServiceMotifAbsenceRessource() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceMotifAbsenceRessource::Table());
}

}  // namespace calvane
