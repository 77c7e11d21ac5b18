#include "services/previsionnel/ServicesPrevisionnel.h"

#include "services/previsionnel/ServiceMrv_StructurePRV.h"

namespace calvane {

void EnregistrerServicesPrevisionnel() {
  EnregistrerServicesSites();
  EnregistrerServicesDeListe<TServicesPrevisionnelMrv>();
  EnregistrerServiceStructurePRV();
}

}  // namespace calvane
