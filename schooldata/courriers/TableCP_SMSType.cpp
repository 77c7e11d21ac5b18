/*
 * Builds the indexes of the SMS templates and searches through two of them. A search fills the key
 * fields of a blank row and hands it to the index, which answers with a row number, or 0 when
 * nothing matches.
 */
#include "schooldata/courriers/TableCP_SMSType.h"

namespace calvane {

TXiSMSTypeCP::TXiSMSTypeCP() {
  FIndexGenreLibelle = CreerIndex(false, {"_GenreDestinataire", "Libelle"});
  FIndexGenreLibelleProduits =
      CreerIndex(true, {"_GenreDestinataire", "Libelle", "ProduitsUtilisateurs"});
  FIndexCategorieLibelle = CreerIndex(false, {"_Categorie", "Libelle"});
  FIndexCategorieLibelleProduits =
      CreerIndex(true, {"_Categorie", "Libelle", "ProduitsUtilisateurs"});
  FIndexGenreCategorieLibelle = CreerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"});
  FIndexOrigine = CreerIndex(false, {"_OrigineCreation"});
}

void TXiSMSTypeCP::Vider() {
  TXiMrv<TypeSMSTypeCP>::Vider();
  // Numbers left here would block both changes and deletion of later rows that bear them.
  FProteges.clear();
}

uint32_t TXiSMSTypeCP::SMSTypeDeGenreLibelleProduits(int32_t AGenreDestinataire,
                                                     const std::string& ALibelle,
                                                     TypeProduitsMessage AProduitsUtilisateurs) {
  // All three index fields must be set. One left out would be searched at its default: a forgotten
  // kind would mean 0, which is a real kind, GI_Professeur, for the school.
  TypeSMSTypeCP cle;
  cle._GenreDestinataire = AGenreDestinataire;
  cle.Libelle = ALibelle;
  cle.ProduitsUtilisateurs = AProduitsUtilisateurs;
  return FIndexGenreLibelleProduits->ChercherNumero(cle);
}

uint32_t TXiSMSTypeCP::SMSTypeDOrigine(int32_t AOrigine) {
  TypeSMSTypeCP cle;
  cle._OrigineCreation = AOrigine;
  // Origins are not distinct in this index, so several templates may match and the result names
  // just one.
  return FIndexOrigine->ChercherNumero(cle);
}

}  // namespace calvane
