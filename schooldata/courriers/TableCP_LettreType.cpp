/*
 * Sets up the indexes and references of the letter templates, and finds the templates that lead to
 * a given follow-up. Rows are known by number, but a follow-up is named by its Ident, and the two
 * must not be mixed.
 */
#include "schooldata/courriers/TableCP_LettreType.h"

#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"

namespace calvane {

TXiLettreTypeCP::TXiLettreTypeCP(TXiEntete& AEntetes, TXiFichierExterne& AFichiers)
    : FEntetes(AEntetes), FFichiers(AFichiers) {
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexLibelleGenre = CreerIndex(false, {"Libelle", "_GenreDestinataire"});
  // Distinct keys are required here alone: two templates may share a label if their recipient kind
  // or their products differ.
  FIndexLibelleGenreProduits =
      CreerIndex(true, {"Libelle", "_GenreDestinataire", "ProduitsUtilisateurs"});
  FIndexCategorieLibelle = CreerIndex(false, {"_Categorie", "Libelle"});
  FIndexGenreCategorieLibelle = CreerIndex(false, {"_GenreDestinataire", "_Categorie", "Libelle"});
  FIndexGenreOrigine = CreerIndex(false, {"_GenreDestinataire", "_OrigineCreation"});
  FIndexOrigine = CreerIndex(false, {"_OrigineCreation"});
  FIndexEntete = CreerIndex(false, {"NumeroEntete"});
  FIndexFichier = CreerIndex(false, {"NumeroFichierExterne"});
  FIndexSuivante = CreerIndex(false, {"IdentLettreTypeSuivante"});
}

void TXiLettreTypeCP::DeclarerReferencements() {
  DeclarerReferencement("NumeroEntete", &FEntetes, true);
  DeclarerReferencement("NumeroFichierExterne", &FFichiers, false);
  // Points back into this same table, by Ident, so templates can form a chain of reminders.
  DeclarerReferencementParIdent("IdentLettreTypeSuivante", this, true);
}

void TXiLettreTypeCP::Vider() {
  TXiMrv<TypeLettreTypeCP>::Vider();
  // Protection is held by row number; kept after emptying, it would apply to whichever row bears
  // that number next.
  FProteges.clear();
}

std::vector<uint32_t> TXiLettreTypeCP::LettresTypesPrecedentes(uint32_t AIdentSuivante) const {
  std::vector<uint32_t> lettres;
  // Compares Idents but collects row numbers. With 0 it gathers the templates that have no
  // follow-up, since 0 is the field's default.
  for (uint32_t numero : *this)
    if (Donnees(numero).IdentLettreTypeSuivante == AIdentSuivante) lettres.push_back(numero);
  return lettres;
}

}  // namespace calvane
