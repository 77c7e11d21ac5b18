#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiNiveauDAcquisition::TXiNiveauDAcquisition() {
  FIndexOrdre = CreerIndex(true, {"Ordre"});
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiNiveauDAcquisition::PredicatIndex);
}

uint32_t TXiNiveauDAcquisition::NiveauDOrigineCreation(
    TypeOrigineCreationNiveauDAcquisition AOrigine) {
  TypeNiveauDAcquisition cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

}  // namespace calvane
