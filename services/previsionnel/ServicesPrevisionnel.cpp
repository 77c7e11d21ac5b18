#include "services/previsionnel/ServicesPrevisionnel.h"

#include "services/previsionnel/ServiceMrv_AlignementPrevisionnel.h"
#include "services/previsionnel/ServiceMrv_ProfesseurPrevisionnel.h"
#include "services/previsionnel/ServiceMrv_StructureClassePrev.h"
#include "storage/tables/previsionnel/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructurePRV.h"

namespace calvane {

void EnregistrerServicesPrevisionnel() {
  EnregistrerServicesReferentiels();
  EnregistrerServicesDeListe<TServicesPrevisionnelMrv>();
  EnregistrerServiceStructurePRV();
  EnregistrerServiceStructureClassePrev();
  EnregistrerServiceServicePrevisionnel();
  EnregistrerServicesAlignementPrevisionnel();
  EnregistrerServiceProfesseurPrevisionnel();
  EnregistrerServiceRelationMatiereMEF();
}

}  // namespace calvane
