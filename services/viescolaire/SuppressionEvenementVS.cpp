#include "services/viescolaire/SuppressionEvenementVS.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/viescolaire/ServiceDocJointEleve.h"
#include "transport/services/ServiceBase.h"

namespace calvane {

void AvantSuppressionEvenementVS(const TServiceBase& AService, TypeGenreEvenementVS AGenre,
                                 uint32_t ANumeroEvenement) {
  auto* liens = TableDeBaseSiPresente<TXiRelationDocJointEleveEvenementVS>(AService.Base());
  if (!liens || liens->RelationsDEvenement(AGenre, ANumeroEvenement).empty()) return;
  ServiceDe<IServiceDocJointEleve>(AService)->MAJSurSuppressionEvenementVS(AGenre,
                                                                           ANumeroEvenement);
}

}  // namespace calvane
