#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationStructureMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationMatiereMEF", &FRelationMatiereMEFs, false);
}

void EnregistrerTableMrv_RelationStructureMatiereMEF(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationStructureMatiereMEF>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationStructureMatiereMEF>(TableDeBase<TXiRelationMatiereMEF>(ABase));
  });
}

}  // namespace calvane
