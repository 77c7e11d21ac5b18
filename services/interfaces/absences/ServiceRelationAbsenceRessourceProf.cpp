#include "services/interfaces/absences/ServiceRelationAbsenceRessourceProf.h"

#include "foundation/invocation/InterfaceInvocableImpl.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceRelationAbsenceRessourceProf,
                                        CALVANE_METHODES_IServiceRelationAbsenceRessourceProf)

}  // namespace calvane
