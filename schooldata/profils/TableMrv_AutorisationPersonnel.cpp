#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAutorisationPersonnel::TXiAutorisationPersonnel() {
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiAutorisationPersonnel::PredicatIndex);
}

int32_t TXiAutorisationPersonnel::PredicatIndex(const TypeAutorisationPersonnel& AProfil) const {
  return AProfil.OrigineCreation == OCAPe_Utilisateur ? modeNonIndexe : modeUnique;
}

uint32_t TXiAutorisationPersonnel::ProfilDOrigine(
    TypeOrigineCreationAutorisationPersonnel AOrigine) {
  TypeAutorisationPersonnel cle;
  cle.OrigineCreation = AOrigine;
  if (PredicatIndex(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiAutorisationPersonnel::ProfilDeLibelle(const std::string& ALibelle) {
  TypeAutorisationPersonnel cle;
  cle.Libelle = ALibelle;
  for (uint32_t numero : FIndexLibelle->NumerosPourCle(cle, 1)) return numero;
  return 0;
}

void EnregistrerTableMrv_AutorisationPersonnel(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiAutorisationPersonnel>();
}

}  // namespace calvane
