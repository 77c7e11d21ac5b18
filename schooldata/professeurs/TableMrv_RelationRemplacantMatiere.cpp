#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationRemplacantMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroRemplacant", &FProfesseurs, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void EnregistrerTableMrv_RelationRemplacantMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationRemplacantMatiere>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationRemplacantMatiere>(TableDeBase<TXiProfesseur>(ABase),
                                                      TableDeBase<TXiMatiere>(ABase));
  });
}

}  // namespace calvane
