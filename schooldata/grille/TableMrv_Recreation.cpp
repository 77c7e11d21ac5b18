#include "schooldata/grille/TableMrv_Recreation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRecreation::TXiRecreation() {
  FIndexPlace = CreerIndex(true, {"Place"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiRecreation::PredicatIndexOrigine);
}

void TXiRecreation::Vider() {
  TXiMrv<TypeRecreation>::Vider();
  FArticlesInitiaux.Clear();
}

uint32_t TXiRecreation::RecreationAutomatique(TypeOrigineCreationRecre AOrigine) {
  TypeRecreation cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatIndexOrigine(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

void EnregistrerTableMrv_Recreation(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiRecreation>();
}

}  // namespace calvane
