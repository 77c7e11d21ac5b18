#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationServicePrevisionnelMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroServicePrev", &FServicePrevisionnels, false);
  DeclarerReferencement("NumeroRelationMatiereMEF", &FRelationMatiereMEFs, false);
}

void EnregistrerTableMrv_RelationServicePrevisionnelMatiereMEF(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationServicePrevisionnelMatiereMEF>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationServicePrevisionnelMatiereMEF>(
        TableDeBase<TXiServicePrevisionnel>(ABase), TableDeBase<TXiRelationMatiereMEF>(ABase));
  });
}

}  // namespace calvane
