/*
 * Indexes the users by name and first name, by original number and by group copy, and answers
 * lookups by probing an index with a row in which only the key fields are set.
 */
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCopieUtilisateur::TXiCopieUtilisateur(TXiCopieGroupeUtilisateur& AGroupes) : FGroupes(AGroupes) {
  FIndexNomPrenom = CreerIndex(false, {"Nom", "Prenom"});
  FIndexOriginal = CreerIndexFiltre({"NumeroOriginal"}, &TXiCopieUtilisateur::PredicatIndex);
  FIndexGroupe = CreerIndex(false, {"NumeroCopieGroupe"});
}

void TXiCopieUtilisateur::DeclarerReferencements() {
  DeclarerReferencement("NumeroCopieGroupe", &FGroupes, true);
}

int32_t TXiCopieUtilisateur::PredicatIndex(const TypeCopieUtilisateur& AUtilisateur) const {
  // Number 0 is left out, so users without an original do not clash under the unique mode.
  return AUtilisateur.NumeroOriginal != 0 ? modeUnique : modeNonIndexe;
}

uint32_t TXiCopieUtilisateur::UtilisateurDOriginal(uint32_t ANumeroOriginal) {
  if (ANumeroOriginal == 0) return 0;
  TypeCopieUtilisateur cle;
  cle.NumeroOriginal = ANumeroOriginal;
  return FIndexOriginal->ChercherNumero(cle);
}

std::vector<uint32_t> TXiCopieUtilisateur::UtilisateursDeGroupe(uint32_t ACopieGroupe) {
  TypeCopieUtilisateur cle;
  cle.NumeroCopieGroupe = ACopieGroupe;
  return FIndexGroupe->NumerosPourCle(cle, 1);
}

uint32_t TXiCopieUtilisateur::UtilisateurDeNomPrenom(const std::string& ANom,
                                                     const std::string& APrenom) {
  TypeCopieUtilisateur cle;
  cle.Nom = ANom;
  cle.Prenom = APrenom;
  // Among homonyms a row with original number 0 wins: rows 4 (original 12) and 7 (original 0) give
  // 7.
  return CopieParmiHomonymes(*this, FIndexNomPrenom->NumerosPourCle(cle, 2));
}

std::unique_ptr<TXiCopieUtilisateur> TXiCopieUtilisateur::CreerDansBase(TBaseXi& ABase) {
  // The new table keeps a reference to the group table, which must therefore outlive it.
  return CreerPossede<TXiCopieUtilisateur>(TableDeBase<TXiCopieGroupeUtilisateur>(ABase));
}

}  // namespace calvane
