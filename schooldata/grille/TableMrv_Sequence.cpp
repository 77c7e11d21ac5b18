/*
 * Finds a sequence's row number by its code, searching a unique index with a record that holds
 * just that code.
 */
#include "schooldata/grille/TableMrv_Sequence.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiSequence::SequenceDeCode(const std::string& ACode) {
  TypeSequence cle;
  cle.CodeSequence = ACode;
  return FIndexCode->ChercherNumero(cle);
}

TXiSequence::TXiSequence() {
  FIndexCode = CreerIndex(true, {"CodeSequence"});
}

}  // namespace calvane
