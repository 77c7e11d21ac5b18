#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"

#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfesseurPrevisionnel::DeclarerReferencements() {
  DeclarerReferencement("NumeroPere", &FProfesseurPrevisionnels, false);
  DeclarerReferencement("NumeroFils", &FProfesseurPrevisionnels, false);
}

void EnregistrerTableMrv_RelationProfesseurPrevisionnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfesseurPrevisionnel>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfesseurPrevisionnel>(
        TableDeBase<TXiProfesseurPrevisionnel>(ABase));
  });
}

}  // namespace calvane
