#pragma once

// The grade of a pupil in an assessment.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_Devoir.h"

namespace calvane {

struct TypeNoteDEleve {
  uint32_t Ident = 0;
  uint16_t Note = 0;
  uint32_t NumeroEleve = 0;
  uint32_t NumeroDevoir = 0;
};
BOOST_DESCRIBE_STRUCT(TypeNoteDEleve, (), (Ident, Note, NumeroEleve, NumeroDevoir))

class TXiNoteDEleve : public TXiMrv<TypeNoteDEleve> {
  CALVANE_CLASSE(TXiNoteDEleve, TXiMrv<TypeNoteDEleve>)

 public:
  // Grades by assessment then pupil. Not unique: two grades whose references
  // were lost on reading both keep (0, 0) and must still load.
  TXiNoteDEleve(TXiEleve& AEleves, TXiDevoir& ADevoirs) : FEleves(AEleves), FDevoirs(ADevoirs) {
    FIndexDevoirEleve = CreerIndex(false, {"NumeroDevoir", "NumeroEleve"});
  }

  // A grade whose pupil or assessment could not be found when read keeps 0.
  void DeclarerReferencements() override {
    DeclarerReferencement("NumeroEleve", &FEleves, true);
    DeclarerReferencement("NumeroDevoir", &FDevoirs, true);
  }

  TIndex& IndexDevoirEleve() const { return *FIndexDevoirEleve; }

 private:
  TXiEleve& FEleves;
  TXiDevoir& FDevoirs;
  TIndex* FIndexDevoirEleve;
};

void EnregistrerTableMrv_NoteDEleve(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
