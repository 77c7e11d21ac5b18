/*
 * Keeps label pairs unique within a kind and finds correspondences by kind and ident.
 */
#include "schooldata/gep/TableMrv_Correspondance.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiCorrespondance::TXiCorrespondance() {
  // One correspondence per resource the timetabling product names.
  CreerIndex(true, {"Libelle1Zav", "Libelle2Zav", "Genre"});
  // Not unique: one resource may answer to several label pairs.
  FIndexGenreIdent = CreerIndex(false, {"Genre", "IdentCVL"});
}

void TXiCorrespondance::DeclarerReferencements() {
  DeclarerReferencementParGenre<TypeCorrespondanceRessourceZav>(true, false, "Genre", "IdentCVL");
}

std::vector<uint32_t> TXiCorrespondance::CorrespondancesDeRessource(
    TypeCorrespondanceRessourceZav AGenre, uint32_t AIdentCVL) {
  TypeCorrespondance cle;
  cle.Genre = AGenre;
  cle.IdentCVL = AIdentCVL;
  // Both index fields count, so the labels left empty in the key play no part.
  return FIndexGenreIdent->NumerosPourCle(cle, 2);
}

}  // namespace calvane
