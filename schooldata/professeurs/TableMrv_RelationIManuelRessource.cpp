/*
 * Links digital textbooks to the resources they are given to and searches these links from either
 * side. A search copies its arguments into a blank row and tells the index how many leading fields
 * count. The lists hold row numbers of this table, not resource or textbook numbers.
 */
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"

#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationIManuelRessource::TXiRelationIManuelRessource(TXiIManuel& AManuels)
    : FManuels(AManuels) {
  FIndexManuelRessource = CreerIndex(true, {"NumeroIManuel", "GenreRessource", "NumeroRessource"});
  // The other index starts with the textbook, so a search by resource alone needs this one.
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource"});
}

void TXiRelationIManuelRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroIManuel", &FManuels, false);
  // GenreRessource says which kind of resource the number belongs to, so the two fields are
  // declared together.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

uint32_t TXiRelationIManuelRessource::ChercherRelation(uint32_t ANumeroIManuel,
                                                       TypeGenreRessource AGenre,
                                                       uint32_t ANumeroRessource) {
  TypeRelationIManuelRessource cle;
  cle.NumeroIManuel = ANumeroIManuel;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  return FIndexManuelRessource->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiRelationIManuelRessource::NumerosDIManuel(uint32_t ANumeroIManuel) {
  TypeRelationIManuelRessource cle;
  cle.NumeroIManuel = ANumeroIManuel;
  // The key's GenreRessource keeps its default here, which does no harm as the comparison stops
  // after NumeroIManuel.
  return FIndexManuelRessource->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationIManuelRessource::NumerosDeRessource(uint32_t ANumeroRessource,
                                                                      TypeGenreRessource AGenre) {
  TypeRelationIManuelRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ANumeroRessource;
  // Both fields are compared, since the same number may exist in two genres.
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiRelationIManuelRessource> TXiRelationIManuelRessource::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationIManuelRessource>(TableDeBase<TXiIManuel>(ABase));
}

}  // namespace calvane
