#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"

#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationProfesseurProfesseurGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroProfesseurGEP", &FProfesseurGEPs, false);
}

void EnregistrerTableMrv_RelationProfesseurProfesseurGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationProfesseurProfesseurGEP>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationProfesseurProfesseurGEP>(TableDeBase<TXiProfesseur>(ABase),
                                                            TableDeBase<TXiProfesseurGEP>(ABase));
  });
}

}  // namespace calvane
