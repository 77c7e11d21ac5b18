#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"

#include <cmath>

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

uint32_t TXiControleDemiPension::ControleDuJour(TDateTime ADate) {
  TypeControleDemiPension cle;
  cle.Date = std::floor(ADate);
  return FIndexDate->ChercherNumero(cle);
}

bool TXiControleDemiPension::EstVerrouille(TypeGenreRepasEleve ARepas, TDateTime ADate) {
  const uint32_t numero = ControleDuJour(ADate);
  return numero != 0 && Donnees(numero).Verrouille[ARepas];
}

bool TXiControleDemiPension::RepasOrganise(TypeGenreRepasEleve ARepas, TDateTime ADate,
                                           uint32_t& ANumero) {
  ANumero = ControleDuJour(ADate);
  if (ANumero == 0) return false;
  const TypeControleDemiPension& controle = Donnees(ANumero);
  return controle.NombreRepasAPreparer[ARepas] > 0 || controle.NombreInscrits[ARepas] > 0;
}

TXiControleDemiPension::TXiControleDemiPension() {
  FIndexDate = CreerIndex(true, {"Date"});
}

}  // namespace calvane
