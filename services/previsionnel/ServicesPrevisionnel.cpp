#include "services/previsionnel/ServicesPrevisionnel.h"

#include "services/previsionnel/ServiceMrv_AlignementPrevisionnel.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "storage/tables/previsionnel/ServiceRelationClassePrevMEF.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"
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
  EnregistrerServiceClassePrev();
  EnregistrerServiceRelationClassePrevMEF();
}

}  // namespace calvane
