/*
 * Links detached homework-book entries to their resources and answers questions from either side.
 * Each search fills a key row and says how many leading index columns to compare, so the key's
 * other fields can keep their default values. The week filter comes after the index search, by
 * intersecting each row's weeks with the wanted ones. Methods that return vectors keep the index
 * order, while those that return sets merge repeats.
 */
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"

#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDetachementCDTRessource::TXiRelationDetachementCDTRessource(
    TXiDetachementCDT& ADetachements, TXiMatiere& AMatieres)
    : FDetachements(ADetachements), FMatieres(AMatieres) {
  // The kind comes before the number because both are needed to name a resource; the detached
  // entry comes last and only orders the links of one resource.
  FIndexRessource =
      CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroDetachementCDT"});
  // Serves two searches: one column gives all the links of a detached entry, two columns give
  // those of one kind. Moving the kind out of second place would break
  // RelationsDeDetachementEtGenreDansDomaine.
  FIndexDetachement =
      CreerIndex(false, {"NumeroDetachementCDT", "GenreRessource", "NumeroRessource"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

std::unique_ptr<TXiRelationDetachementCDTRessource>
TXiRelationDetachementCDTRessource::CreerDansBase(TBaseXi& ABase) {
  // The tables must come in the order of the constructor's parameters.
  return CreerPossede<TXiRelationDetachementCDTRessource>(TableDeBase<TXiDetachementCDT>(ABase),
                                                          TableDeBase<TXiMatiere>(ABase));
}

void TXiRelationDetachementCDTRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroDetachementCDT", &FDetachements, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  // The table that NumeroRessource points to depends on the kind stored in the same row, so this
  // reference cannot name one fixed table as the two above do.
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

TypeEnsembleCardinal TXiRelationDetachementCDTRessource::DetachementsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource, bool ATousDomaines,
    const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal detachements;
  TypeRelationDetachementCDTRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  for (uint32_t lien : FIndexRessource->NumerosPourCle(cle, 2)) {
    const TypeRelationDetachementCDTRessource& relation = Donnees(lien);
    // The product is the intersection of the weeks: a link over weeks 4 to 6 against weeks 6 to 8
    // leaves week 6 and is kept, against 7 to 8 it leaves nothing. With ATousDomaines the test is
    // skipped, so even a link of no week counts.
    if (ATousDomaines || !(relation.DomaineRelation * ADomaine).EstVide())
      detachements.Add(relation.NumeroDetachementCDT);
  }
  return detachements;
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::RelationsDeDetachement(
    uint32_t ADetachement) {
  TypeRelationDetachementCDTRessource cle;
  cle.NumeroDetachementCDT = ADetachement;
  return FIndexDetachement->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::RelationsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationDetachementCDTRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::RelationsDeMatiere(uint32_t AMatiere) {
  TypeRelationDetachementCDTRessource cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

// Accepts a number that may not exist: 0 is answered without a lookup, and a row that is not found
// also gives 0. The other methods read rows with Donnees, on numbers that come straight from an
// index.
uint32_t TXiRelationDetachementCDTRessource::NumeroDetachementCDT(uint32_t ARelation) const {
  const TypeRelationDetachementCDTRessource* ligne =
      ARelation == 0 ? nullptr : Article(ARelation, 0);
  return ligne ? ligne->NumeroDetachementCDT : 0;
}

// Returns link numbers, not resources; RessourcesDeDetachementParGenre reads the rows again to get
// those.
TypeEnsembleCardinal TXiRelationDetachementCDTRessource::RelationsDeDetachementDansDomaine(
    uint32_t ADetachement, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal liens;
  for (uint32_t lien : RelationsDeDetachement(ADetachement))
    if (!(Donnees(lien).DomaineRelation * ADomaine).EstVide()) liens.Add(lien);
  return liens;
}

std::vector<uint32_t> TXiRelationDetachementCDTRessource::RelationsDeDetachementEtGenreDansDomaine(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  TypeRelationDetachementCDTRessource cle;
  cle.NumeroDetachementCDT = ADetachement;
  cle.GenreRessource = AGenre;
  std::vector<uint32_t> liens;
  // The kind is part of the search, so rows of other kinds are not read at all.
  for (uint32_t lien : FIndexDetachement->NumerosPourCle(cle, 2))
    if (!(Donnees(lien).DomaineRelation * ADomaine).EstVide()) liens.push_back(lien);
  return liens;
}

// A resource linked twice, say once for weeks 1 to 4 and once for weeks 8 to 10, appears once when
// ADomaine covers both.
TypeEnsembleCardinal TXiRelationDetachementCDTRessource::RessourcesDeDetachementDeGenre(
    uint32_t ADetachement, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) {
  TypeEnsembleCardinal ressources;
  for (uint32_t lien : RelationsDeDetachementEtGenreDansDomaine(ADetachement, AGenre, ADomaine))
    ressources.Add(Donnees(lien).NumeroRessource);
  return ressources;
}

TypeEnsemblesRessources TXiRelationDetachementCDTRessource::RessourcesDeDetachementParGenre(
    uint32_t ADetachement, const TypeDomaine& ADomaine) {
  TypeEnsemblesRessources ensembles;
  for (uint32_t lien : RelationsDeDetachementDansDomaine(ADetachement, ADomaine).Items()) {
    const TypeRelationDetachementCDTRessource& relation = Donnees(lien);
    // The row's kind chooses the set to fill, so one pass over the links serves all kinds, and a
    // kind without a link keeps its set as constructed.
    ensembles[relation.GenreRessource].Add(relation.NumeroRessource);
  }
  return ensembles;
}

}  // namespace calvane
