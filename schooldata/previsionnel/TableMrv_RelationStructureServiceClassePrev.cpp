#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationStructureServiceClassePrev::DeclarerReferencements() {
  DeclarerReferencement("NumeroService", &FServicePrevisionnels, false);
}

void EnregistrerTableMrv_RelationStructureServiceClassePrev(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationStructureServiceClassePrev>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationStructureServiceClassePrev>(
        TableDeBase<TXiServicePrevisionnel>(ABase));
  });
}

}  // namespace calvane
