#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"

#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/orientation/TableMrv_Nature.h"
#include "schooldata/orientation/TableMrv_Orientation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiRelationOrientationNiveau::DeclarerReferencements() {
  DeclarerReferencement("NumeroNiveau", &FNiveaux, false);
  DeclarerReferencement("NumeroOrientation", &FOrientations, false);
  DeclarerReferencement("NumeroNature", &FNatures, true);
}

void EnregistrerTableMrv_RelationOrientationNiveau(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRelationOrientationNiveau>([](TBaseXi& ABase) {
    return CreerPossede<TXiRelationOrientationNiveau>(TableDeBase<TXiNiveau>(ABase),
                                                      TableDeBase<TXiOrientation>(ABase),
                                                      TableDeBase<TXiNature>(ABase));
  });
}

}  // namespace calvane
