#pragma once

// The exam grade of a pupil in a meta-subject, for a grading period or the
// whole year.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"

namespace calvane {

struct TypeNoteExamen {
  uint32_t Ident = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroMetaMatiere = 0;
  uint32_t NumeroPeriodeNotation = 0;
  uint16_t Note = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNoteExamen, (),
                      (Ident, NumeroEleve, NumeroMetaMatiere, NumeroPeriodeNotation, Note))

class TXiNoteExamen : public TXiMrv<TypeNoteExamen> {
  CALVANE_CLASSE(TXiNoteExamen, TXiMrv<TypeNoteExamen>)

 public:
  TXiNoteExamen(TXiEleve& AEleves, TXiMetaMatiere& AMetaMatieres)
      : FEleves(AEleves), FMetaMatieres(AMetaMatieres) {}

  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroEleve", &FEleves, true);
    DeclarerReferencement("NumeroMetaMatiere", &FMetaMatieres, true);
  }

 private:
  TXiEleve& FEleves;
  TXiMetaMatiere& FMetaMatieres;
};

void EnregistrerTableMrv_NoteExamen(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
