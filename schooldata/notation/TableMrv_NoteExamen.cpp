/*
 * Keeps exam grades tied to their pupil, meta-subject and grading period tables, which the
 * constructor receives and which must outlive this one.
 */
#include "schooldata/notation/TableMrv_NoteExamen.h"

#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiNoteExamen::TXiNoteExamen(TXiEleve& AEleves, TXiPeriodeNotation& APeriodes,
                             TXiMetaMatiere& AMetaMatieres)
    : FEleves(AEleves), FPeriodes(APeriodes), FMetaMatieres(AMetaMatieres) {
  // The period is left out of this unique key, so a second grade for the same pair in another
  // period is a duplicate too.
  CreerIndex(true, {"NumeroEleve", "NumeroMetaMatiere"});
  CreerIndex(false, {"NumeroMetaMatiere"});
  CreerIndex(false, {"NumeroPeriodeNotation"});
}

void TXiNoteExamen::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, false);
  // A grade for the whole year has no period, hence true here where the two other references take
  // false.
  DeclarerReferencement("NumeroPeriodeNotation", &FPeriodes, true);
}

std::unique_ptr<TXiNoteExamen> TXiNoteExamen::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiNoteExamen>(TableDeBase<TXiEleve>(ABase),
                                     TableDeBase<TXiPeriodeNotation>(ABase),
                                     TableDeBase<TXiMetaMatiere>(ABase));
}

}  // namespace calvane
