#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"

#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationMatiereEleveGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleveGEP", &FEleveGEPs, false);
  DeclarerReferencement("NumeroMatiereGEP", &FMatiereGEPs, false);
}

void EnregistrerTableMrv_RelationMatiereEleveGEP(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationMatiereEleveGEP>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationMatiereEleveGEP>(TableDeBase<TXiEleveGEP>(ABase),
                                                    TableDeBase<TXiMatiereGEP>(ABase));
  });
}

}  // namespace calvane
