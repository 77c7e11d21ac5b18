/*
 * Links groups to national-database divisions, with a genre on each row that says what kind of
 * group the number stands for. Group searches always give the genre with the number, while
 * RelationsDeDivision ignores it. The methods that return divisions first collect link rows and
 * then read NumeroDivision from each.
 */
#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"

#include <algorithm>

#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationGroupeDivisionGEP::TXiRelationGroupeDivisionGEP(TXiDivisionGEP& ADivisions,
                                                           TXiGroupeGEP&)
    : FDivisions(ADivisions) {
  // Genre and group lead, so the divisions of one group of one genre are found with two columns;
  // the next index swaps the last two for the opposite search.
  FIndexGroupe = CreerIndex(true, {"GenreRelationRessourceGEP", "NumeroGroupe", "NumeroDivision"});
  FIndexDivisionDeGenre =
      CreerIndex(false, {"GenreRelationRessourceGEP", "NumeroDivision", "NumeroGroupe"});
  FIndexDivision = CreerIndex(false, {"NumeroDivision"});
}

void TXiRelationGroupeDivisionGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroDivision", &FDivisions, false);
  // The genre field is declared together with NumeroGroupe, since a group number has a meaning
  // only with its genre.
  DeclarerReferencementParGenre<TypeGenreRelationRessourceGEP>(
      false, false, "GenreRelationRessourceGEP", "NumeroGroupe");
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::RelationsDeDivision(uint32_t ADivision) {
  // The key's values follow the member order: identifier, genre, group, division. The genre given
  // has no effect, as this index has only NumeroDivision; rows of any genre are returned.
  return FIndexDivision->NumerosPourCle({0, tgr_ClassePartie, 0, ADivision}, 1);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::RelationsDeGroupeEtGenre(
    uint32_t AGroupe, TypeGenreRelationRessourceGEP AGenre) {
  // Two columns are compared, genre and group, so the division 0 in the key is ignored. Group 5 of
  // another genre does not match.
  return FIndexGroupe->NumerosPourCle({0, AGenre, AGroupe, 0}, 2);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::DivisionsDeClassePartie(uint32_t AGroupe) {
  std::vector<uint32_t> divisions;
  for (uint32_t numero : RelationsDeGroupeEtGenre(AGroupe, tgr_ClassePartie))
    divisions.push_back(Donnees(numero).NumeroDivision);
  return divisions;
}

// Follows the link from the division side. When several rows match, the first in index order is
// taken, and 0 means that the division has none.
uint32_t TXiRelationGroupeDivisionGEP::ClassePartieDeDivision(uint32_t ADivision) {
  const std::vector<uint32_t> numeros =
      FIndexDivisionDeGenre->NumerosPourCle({0, tgr_ClassePartie, 0, ADivision}, 2);
  return numeros.empty() ? 0 : Donnees(numeros.front()).NumeroGroupe;
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::RelationsDeGroupeComposante(uint32_t AGroupe) {
  return RelationsDeGroupeEtGenre(AGroupe, tgr_GroupeComposante);
}

std::vector<uint32_t> TXiRelationGroupeDivisionGEP::DivisionsDeGroupeComposante(uint32_t AGroupe) {
  std::vector<uint32_t> divisions;
  // Numbers of rows that no longer exist are skipped before their data is read.
  for (uint32_t numero : RelationsDeGroupeComposante(AGroupe))
    if (ArticleExiste(numero)) divisions.push_back(Donnees(numero).NumeroDivision);
  // Sorting must come before std::unique, which removes only neighbouring duplicates: 7, 3, 7
  // becomes 3, 7, 7 and then 3, 7. The result is therefore in ascending order.
  std::sort(divisions.begin(), divisions.end());
  divisions.erase(std::unique(divisions.begin(), divisions.end()), divisions.end());
  return divisions;
}

std::unique_ptr<TXiRelationGroupeDivisionGEP> TXiRelationGroupeDivisionGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationGroupeDivisionGEP>(TableDeBase<TXiDivisionGEP>(ABase),
                                                    TableDeBase<TXiGroupeGEP>(ABase));
}

}  // namespace calvane
