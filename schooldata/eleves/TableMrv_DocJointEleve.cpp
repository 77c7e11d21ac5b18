/*
 * Ties documents to pupils, external files and owners. The constructor builds the indexes, and the
 * lookups fill part of a key row, then search on its leading columns.
 */
#include "schooldata/eleves/TableMrv_DocJointEleve.h"

#include "foundation/xi/XiClientServeur.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

// Both tables are held by reference and must outlive this one.
TXiDocJointEleve::TXiDocJointEleve(TXiEleve& AEleves, TXiFichierExterne& AFichiers)
    : FEleves(AEleves), FFichiers(AFichiers) {
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "LienExterne.LibellePublie"});
  CreerIndex(false, {"DateCreation"});
  CreerIndex(false, {"LienExterne.NumeroFichierExterne"});
  FIndexProprietaire = CreerIndex(false, {"GenreProprietaire", "NumeroProprietaire"});
}

void TXiDocJointEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("LienExterne.NumeroFichierExterne", &FFichiers, true);
  // The table NumeroProprietaire points into depends on GenreProprietaire, so no single target can
  // be given.
  DeclarerReferencementParGenre<TypeGenreProprietaireDocJointEleve>(
      false, true, "GenreProprietaire", "NumeroProprietaire");
}

std::vector<uint32_t> TXiDocJointEleve::DocumentsDEleve(uint32_t AEleve) {
  TypeDocJointEleve cle;
  cle.NumeroEleve = AEleve;
  // The 1 matches on NumeroEleve alone; the label left empty in the key filters nothing.
  return FIndexEleve->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiDocJointEleve::DocumentsDeProprietaire(
    TypeGenreProprietaireDocJointEleve AGenre, uint32_t AProprietaire) {
  TypeDocJointEleve cle;
  cle.GenreProprietaire = AGenre;
  cle.NumeroProprietaire = AProprietaire;
  // Both columns must match, since one number can mean a teacher or a guardian.
  return FIndexProprietaire->NumerosPourCle(cle, 2);
}

std::string TXiDocJointEleve::RepertoireEleve(uint32_t AEleve) const {
  // Checked before Donnees reads the row. The folder comes from Ident, not the row number: row 5
  // with Ident 812 gives "812\".
  if (AEleve == 0 || !FEleves.ArticleExiste(AEleve))
    throw EExceptionArticleInexistant(&FEleves, AEleve);
  return std::to_string(FEleves.Donnees(AEleve).Ident) + "\\";
}

std::unique_ptr<TXiDocJointEleve> TXiDocJointEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiDocJointEleve>(TableDeBase<TXiEleve>(ABase),
                                        TableDeBase<TXiFichierExterne>(ABase));
}

}  // namespace calvane
