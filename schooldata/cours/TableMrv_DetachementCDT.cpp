#include "schooldata/cours/TableMrv_DetachementCDT.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiDetachementCDT::TXiDetachementCDT(TXiMatiere& AMatieres) : FMatieres(AMatieres) {
  FIndexMatierePlace = CreerIndex(false, {"NumeroMatiere", "Place"});
}

void TXiDetachementCDT::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void EnregistrerTableMrv_DetachementCDT(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiDetachementCDT>([](TBaseXi& ABase) {
    return CreerPossede<TXiDetachementCDT>(TableDeBase<TXiMatiere>(ABase));
  });
}

}  // namespace calvane
