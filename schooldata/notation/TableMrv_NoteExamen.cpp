#include "schooldata/notation/TableMrv_NoteExamen.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_NoteExamen(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNoteExamen>([](TBaseXi& ABase) {
    return CreerPossede<TXiNoteExamen>(TableDeBase<TXiEleve>(ABase),
                                       TableDeBase<TXiMetaMatiere>(ABase));
  });
}

}  // namespace calvane
