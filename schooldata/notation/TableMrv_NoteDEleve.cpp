#include "schooldata/notation/TableMrv_NoteDEleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_NoteDEleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNoteDEleve>([](TBaseXi& ABase) {
    return CreerPossede<TXiNoteDEleve>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiDevoir>(ABase));
  });
}

}  // namespace calvane
