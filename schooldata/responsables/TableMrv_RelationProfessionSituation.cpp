#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"

#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfessionSituation::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfession", &FProfessions, false);
  DeclarerReferencement("NumeroSituation", &FSituations, false);
}

void EnregistrerTableMrv_RelationProfessionSituation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfessionSituation>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfessionSituation>(TableDeBase<TXiProfession>(ABase),
                                                        TableDeBase<TXiSituation>(ABase));
  });
}

}  // namespace calvane
