#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationOrientationEtablissement::DeclarerReferencements() {
  DeclarerReferencement("NumeroOrientation", &FOrientations, false);
  DeclarerReferencement("NumeroEtablissement", &FEtablissements, false);
}

void EnregistrerTableMrv_RelationOrientationEtablissement(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationOrientationEtablissement>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationOrientationEtablissement>(TableDeBase<TXiOrientation>(ABase),
                                                             TableDeBase<TXiEtablissement>(ABase));
  });
}

}  // namespace calvane
