#include "services/previsionnel/ServicesPrevisionnel.h"

#include "services/previsionnel/ServiceMrv_StructurePRV.h"

namespace calvane {

void EnregistrerServicesPrevisionnel() {
  EnregistrerServicesReferentiels();
  EnregistrerServicesDeListe<TServicesPrevisionnelMrv>();
  EnregistrerServiceStructurePRV();
}

}  // namespace calvane
