#include "schooldata/etablissements/TableMrv_Contrat.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void TXiContrat::Vider() {
  TXiMrv<TypeContrat>::Vider();
  FContratVide = 0;
}

uint32_t TXiContrat::ContratDeCode(const std::string& ACode) {
  TypeContrat cle;
  cle.Code = ACode;
  return FIndexCode->ChercherNumero(cle);
}

TXiContrat::TXiContrat() {
  FIndexCode = CreerIndex(true, {"Code"});
}

}  // namespace calvane
