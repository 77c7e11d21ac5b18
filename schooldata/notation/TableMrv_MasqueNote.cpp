#include "schooldata/notation/TableMrv_MasqueNote.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_MasqueNote(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMasqueNote>([](TBaseXi& ABase) {
    return CreerPossede<TXiMasqueNote>(TableDeBase<TXiNoteDEleve>(ABase));
  });
}

}  // namespace calvane
