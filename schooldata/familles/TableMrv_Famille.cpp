#include "schooldata/familles/TableMrv_Famille.h"

namespace calvane {

uint32_t TXiFamille::FamilleDeNom(const std::string& ANom) {
  TypeFamille cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

TXiFamille::TXiFamille() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

}  // namespace calvane
