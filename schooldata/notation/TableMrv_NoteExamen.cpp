#include "schooldata/notation/TableMrv_NoteExamen.h"

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiNoteExamen::TXiNoteExamen(TXiEleve& AEleves, TXiPeriodeNotation& APeriodes,
                             TXiMetaMatiere& AMetaMatieres)
    : FEleves(AEleves), FPeriodes(APeriodes), FMetaMatieres(AMetaMatieres) {
  CreerIndex(true, {"NumeroEleve", "NumeroMetaMatiere"});
  CreerIndex(false, {"NumeroMetaMatiere"});
  CreerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiNoteExamen::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
}

void EnregistrerTableMrv_NoteExamen(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiNoteExamen>([](TBaseXi& ABase) {
    return CreerPossede<TXiNoteExamen>(TableDeBase<TXiEleve>(ABase),
                                       TableDeBase<TXiPeriodeNotation>(ABase),
                                       TableDeBase<TXiMetaMatiere>(ABase));
  });
}

}  // namespace calvane
