#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfAHE::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

void EnregistrerTableMrv_RelationProfAHE(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfAHE>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfAHE>(TableDeBase<TXiProfesseur>(ABase));
  });
}

}  // namespace calvane
