/*
 * Maintains the table of staff functions and answers questions about them by number or by name.
 * ProtegerFonction records rows that then refuse changes and deletion, and remembers the teacher
 * function on the way. The readers by number give an empty name or FP_Aucune for a missing row
 * instead of failing.
 */
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"

namespace calvane {

TXiFonctionPersonnel::TXiFonctionPersonnel() {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiFonctionPersonnel::PredicatIndex);
}

void TXiFonctionPersonnel::InitialiserNouvelArticle(TypeFonctionPersonnel& AArticle) const {
  TXiMrv<TypeFonctionPersonnel>::InitialiserNouvelArticle(AArticle);
  AArticle.GenreFonction = FP_Autre;
}

void TXiFonctionPersonnel::Vider() {
  TXiMrv<TypeFonctionPersonnel>::Vider();
  // Both values hold row numbers of the emptied table; left in place, they would lock or misreport
  // a later row given the same number.
  FProtegees.Clear();
  FFonctionProfesseur = 0;
}

void TXiFonctionPersonnel::ProtegerFonction(uint32_t ANumero) {
  if (!ArticleExiste(ANumero)) return;
  FProtegees.Add(ANumero);
  if (Donnees(ANumero).OrigineCreation == TypeOrigineCreationFonctionPersonnel::OCFP_Professeur)
    FFonctionProfesseur = ANumero;
}

uint32_t TXiFonctionPersonnel::FonctionDeNom(const std::string& ANom) {
  TypeFonctionPersonnel cle;
  cle.Nom = ANom;
  return FIndexNom->ChercherNumero(cle);
}

std::string TXiFonctionPersonnel::Nom(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).Nom : std::string();
}

TypeGenreFonctionPersonnel TXiFonctionPersonnel::GenreFonction(uint32_t ANumero) const {
  return ArticleExiste(ANumero) ? Donnees(ANumero).GenreFonction : FP_Aucune;
}

bool TXiFonctionPersonnel::PeutRecevoirInfosParent(uint32_t ANumero) const {
  const TypeGenreFonctionPersonnel genre = GenreFonction(ANumero);
  // A missing function comes back as FP_Aucune, so it is refused here without a separate existence
  // test.
  return genre != FP_Aucune && genre != FP_Encadrement;
}

}  // namespace calvane
