/*
 * Indexes the groups by name and by original number; each lookup probes its index with a blank row
 * in which only the key field is set.
 */
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCopieGroupeUtilisateur::TXiCopieGroupeUtilisateur() {
  FIndexNom = CreerIndex(false, {"Nom"});
  FIndexOriginal = CreerIndexFiltre({"NumeroOriginal"}, &TXiCopieGroupeUtilisateur::PredicatIndex);
}

int32_t TXiCopieGroupeUtilisateur::PredicatIndex(const TypeCopieGroupeUtilisateur& AGroupe) const {
  // Rows with original number 0 stay out of this index, so many may hold 0, while a non-zero
  // number is indexed as unique.
  return AGroupe.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieGroupeUtilisateur::GroupeDOriginal(uint32_t ANumeroOriginal) {
  if (ANumeroOriginal == 0) return 0;
  TypeCopieGroupeUtilisateur cle;
  cle.NumeroOriginal = ANumeroOriginal;
  return FIndexOriginal->ChercherNumero(cle);
}

uint32_t TXiCopieGroupeUtilisateur::GroupeDeNom(const std::string& ANom) {
  TypeCopieGroupeUtilisateur cle;
  cle.Nom = ANom;
  return CopieParmiHomonymes(*this, FIndexNom->NumerosPourCle(cle, 1));
}

}  // namespace calvane
