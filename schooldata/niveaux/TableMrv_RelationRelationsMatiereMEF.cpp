#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"

#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationRelationsMatiereMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroRelationMere", &FRelationMatiereMEFs, false);
  DeclarerReferencement("NumeroRelationFille", &FRelationMatiereMEFs, false);
}

void EnregistrerTableMrv_RelationRelationsMatiereMEF(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationRelationsMatiereMEF>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationRelationsMatiereMEF>(TableDeBase<TXiRelationMatiereMEF>(ABase));
  });
}

}  // namespace calvane
