#include "services/previsionnel/ServicesPrevisionnel.h"

#include "services/interfaces/previsionnel/ServiceAlignementPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceProfesseurPrevisionnel.h"
#include "services/interfaces/previsionnel/ServiceRelationClassePrevMEF.h"
#include "services/interfaces/previsionnel/ServiceStructurePRV.h"
#include "storage/tables/niveaux/ServiceRelationMatiereMEF.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceServicePrevisionnel.h"
#include "storage/tables/previsionnel/ServiceStructureClassePrev.h"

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
