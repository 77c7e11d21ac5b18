#pragma once

// The national divisions' link services made from a descriptor.

#include "services/referentiels/ImplServiceMrv_RelationDivisionMEFGEP.h"
#include "services/relations/ServicesLiens.h"

namespace calvane {

using TServicesDivisionsGEPMrv = TListeServicesLiens<TServiceRelationDivisionMEFGEP>;

}  // namespace calvane
