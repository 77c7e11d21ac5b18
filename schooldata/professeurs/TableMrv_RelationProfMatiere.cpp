#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf", &FProfesseurs, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void EnregistrerTableMrv_RelationProfMatiere(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfMatiere>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfMatiere>(TableDeBase<TXiProfesseur>(ABase),
                                                TableDeBase<TXiMatiere>(ABase));
  });
}

}  // namespace calvane
