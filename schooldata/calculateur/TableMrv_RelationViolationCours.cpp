#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationViolationCours::DeclarerReferencements() {
  DeclarerReferencement("FNumeroCours", &FCours, false);
  DeclarerReferencement("FNumeroViolation", &FViolations, false);
}

void EnregistrerTableMrv_RelationViolationCours(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationViolationCours>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationViolationCours>(TableDeBase<TXiCours>(ABase),
                                                   TableDeBase<TXiViolation>(ABase));
  });
}

}  // namespace calvane
