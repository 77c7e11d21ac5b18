/*
 * Links staff members to resources, one row for each link, and searches those links from either
 * end. The searches build a partly filled record as a key and say how many leading fields of the
 * index count. RelationsDePersonnel and RelationsDeRessource return row numbers, while the two
 * set-returning methods go on to read the rows and collect the number at the other end.
 */
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationPersonnelRessource::TXiRelationPersonnelRessource(TXiClasse& AClasses,
                                                             TXiPersonnel& APersonnels,
                                                             TXiPartieDeClasse& AParties,
                                                             TXiGroupe& AGroupes)
    : FClasses(AClasses), FPersonnels(APersonnels), FParties(AParties), FGroupes(AGroupes) {
  FIndexTriplet = CreerIndex(true, {"NumeroPersonnel", "GenreRessource", "NumeroRessource"});
  FIndexPersonnelGenre = CreerIndex(false, {"NumeroPersonnel", "GenreRessource"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnel"});
  // The resource number comes with its genre because a class and a group may bear the same number.
  FIndexRessource = CreerIndex(false, {"NumeroRessource", "GenreRessource"});
}

void TXiRelationPersonnelRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroPersonnel", &FPersonnels, false);
  // NumeroRessource has no fixed target table: GenreRessource decides which one it refers to, so
  // the two fields are declared together.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

uint32_t TXiRelationPersonnelRessource::RelationDePersonnelEtRessource(uint32_t ANumeroPersonnel,
                                                                       TypeGenreRessource AGenre,
                                                                       uint32_t ANumeroRessource) {
  // The braces follow the member order of the record, so the leading 0 is Ident, which this index
  // does not use.
  return FIndexTriplet->ChercherNumero({0, ANumeroPersonnel, AGenre, ANumeroRessource});
}

std::vector<uint32_t> TXiRelationPersonnelRessource::RelationsDePersonnel(
    uint32_t ANumeroPersonnel) {
  // Professeur only fills the genre's place: the search is on the staff number alone and returns
  // links of every genre.
  return FIndexPersonnel->NumerosPourCle({0, ANumeroPersonnel, Professeur, 0}, 1);
}

std::vector<uint32_t> TXiRelationPersonnelRessource::RelationsDeRessource(
    uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  // For class 12 the key is {0, 0, Classe, 12}, and the 2 makes both the number and the genre
  // count.
  return FIndexRessource->NumerosPourCle({0, 0, AGenre, ANumeroRessource}, 2);
}

TypeEnsembleCardinal TXiRelationPersonnelRessource::RessourcesDePersonnel(
    uint32_t ANumeroPersonnel, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal ressources;
  // Collects resource numbers, not link numbers; they mean something only together with AGenre.
  for (uint32_t relation :
       FIndexPersonnelGenre->NumerosPourCle({0, ANumeroPersonnel, AGenre, 0}, 2))
    ressources.Add(Donnees(relation).NumeroRessource);
  return ressources;
}

TypeEnsembleCardinal TXiRelationPersonnelRessource::PersonnelsDeRessource(
    uint32_t ANumeroRessource, TypeGenreRessource AGenre) {
  TypeEnsembleCardinal personnels;
  for (uint32_t relation : RelationsDeRessource(ANumeroRessource, AGenre))
    personnels.Add(Donnees(relation).NumeroPersonnel);
  return personnels;
}

std::unique_ptr<TXiRelationPersonnelRessource> TXiRelationPersonnelRessource::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationPersonnelRessource>(
      TableDeBase<TXiClasse>(ABase), TableDeBase<TXiPersonnel>(ABase),
      TableDeBase<TXiPartieDeClasse>(ABase), TableDeBase<TXiGroupe>(ABase));
}

}  // namespace calvane
