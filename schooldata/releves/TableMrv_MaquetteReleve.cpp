#include "schooldata/releves/TableMrv_MaquetteReleve.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMaquetteReleve::TXiMaquetteReleve() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndex(false, {"OrigineCreation"});
  FIndexEntete = CreerIndex(false, {"NumeroEntete"});
}

uint32_t TXiMaquetteReleve::ChercherParOrigine(TypeOrigineCreationMaquetteReleve AOrigine) {
  TypeMaquetteReleve cle;
  cle.OrigineCreation = AOrigine;
  const std::vector<uint32_t> numeros = FIndexOrigine->NumerosPourCle(cle);
  return numeros.empty() ? 0 : numeros.front();
}

uint32_t TXiMaquetteReleve::ChercherParLibelle(const std::string& ALibelle) {
  TypeMaquetteReleve cle;
  cle.Libelle = ALibelle;
  return FIndexLibelle->ChercherNumero(cle);
}

void EnregistrerTableMrv_MaquetteReleve(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiMaquetteReleve>();
}

}  // namespace calvane
