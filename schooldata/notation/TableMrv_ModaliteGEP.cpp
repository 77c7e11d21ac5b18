/*
 * Builds the unique index on the code and finds a modality's row number through it, 0 when none.
 */
#include "schooldata/notation/TableMrv_ModaliteGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiModaliteGEP::ChercherParCode(const std::string& ACode) {
  TypeModaliteGEP cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

TXiModaliteGEP::TXiModaliteGEP() {
  FIndexCode = CreerIndex(true, {"Code"});
}

}  // namespace calvane
