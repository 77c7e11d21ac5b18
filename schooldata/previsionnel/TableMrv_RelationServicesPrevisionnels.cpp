#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationServicesPrevisionnels::DeclarerReferencements() {
  DeclarerReferencement("NumeroServicePere", &FServicePrevisionnels, false);
  DeclarerReferencement("NumeroServiceFils", &FServicePrevisionnels, false);
}

void EnregistrerTableMrv_RelationServicesPrevisionnels(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationServicesPrevisionnels>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationServicesPrevisionnels>(
        TableDeBase<TXiServicePrevisionnel>(ABase));
  });
}

}  // namespace calvane
