/*
 * Builds the unique label index of the council opinions and looks up an opinion's number by its
 * label.
 */
#include "schooldata/orientation/TableMrv_AvisOrientation.h"

namespace calvane {

TXiAvisOrientation::TXiAvisOrientation() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

uint32_t TXiAvisOrientation::NumeroDeLibelle(const std::string& ALibelle) {
  TypeAvisOrientationConseil cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle, 1);
}

}  // namespace calvane
