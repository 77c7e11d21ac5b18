#include "schooldata/stages/TableMrv_RelationSessionDeStageRessource.h"

#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationSessionDeStageRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroSessionDeStage", &FSessionDeStages, false);
}

void EnregistrerTableMrv_RelationSessionDeStageRessource(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationSessionDeStageRessource>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationSessionDeStageRessource>(TableDeBase<TXiSessionDeStage>(ABase));
  });
}

}  // namespace calvane
