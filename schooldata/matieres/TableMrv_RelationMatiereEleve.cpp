#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationMatiereEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
}

void EnregistrerTableMrv_RelationMatiereEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationMatiereEleve>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationMatiereEleve>(TableDeBase<TXiMatiere>(ABase),
                                                 TableDeBase<TXiEleve>(ABase));
  });
}

}  // namespace calvane
