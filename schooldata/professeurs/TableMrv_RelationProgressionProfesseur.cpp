#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProgressionProfesseur::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
}

void EnregistrerTableMrv_RelationProgressionProfesseur(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProgressionProfesseur>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProgressionProfesseur>(TableDeBase<TXiProfesseur>(ABase));
  });
}

}  // namespace calvane
