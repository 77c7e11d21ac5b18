/*
 * Stores the relaxations as rows reached through four indexes. The lookups fill the key columns
 * they need in a blank row and tell the index how many leading columns to compare. The empty
 * relation has a separate filtered index, and its row number is remembered in FRelationVide, which
 * the table uses to refuse its deletion.
 */
#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationAssouplissementMatiereRessource::TXiRelationAssouplissementMatiereRessource(
    TXiMatiere& AMatieres)
    : FMatieres(AMatieres) {
  // One relaxation of a diagnostic per resource and subject.
  FIndexCle =
      CreerIndex(true, {"Diagnostic", "GenreRessource", "NumeroRessource", "NumeroMatiere"});
  // IndexationOrigine decides row by row what enters this index, so it holds only empty relations
  // and stays small however many relaxations users add.
  FIndexVide = CreerIndexFiltre({"OrigineCreation"},
                                &TXiRelationAssouplissementMatiereRessource::IndexationOrigine);
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroMatiere"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencementParGenre<TypeGenreRessource>(false, false, "GenreRessource",
                                                    "NumeroRessource");
}

void TXiRelationAssouplissementMatiereRessource::Vider() {
  // The remembered number must go with the rows: left in place, it would protect whichever row
  // later received that number.
  TXiMrv<TypeRelationAssouplissementMatiereRessource>::Vider();
  FRelationVide = 0;
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource::RelationsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationAssouplissementMatiereRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  // Compares only the kind and the number of the resource, the first two of the index's three
  // columns, so relations in every subject are returned.
  return FIndexRessource->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource::RelationsDeMatiere(
    uint32_t AMatiere) {
  TypeRelationAssouplissementMatiereRessource cle;
  cle.NumeroMatiere = AMatiere;
  return FIndexMatiere->NumerosPourCle(cle, 1);
}

uint32_t TXiRelationAssouplissementMatiereRessource::TrouverRelation(TypeDiagnostic ADiagnostic,
                                                                     TypeGenreRessource AGenre,
                                                                     uint32_t ARessource,
                                                                     uint32_t AMatiere) {
  TypeRelationAssouplissementMatiereRessource cle;
  cle.Diagnostic = ADiagnostic;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  cle.NumeroMatiere = AMatiere;
  // All four columns of the unique index are given, so at most one row can match.
  return FIndexCle->ChercherNumero(cle, 4);
}

int32_t TXiRelationAssouplissementMatiereRessource::IndexationOrigine(
    const TypeRelationAssouplissementMatiereRessource& ARelation) const {
  return ARelation.OrigineCreation == OCRAMR_Vide ? modeNonUnique : modeNonIndexe;
}

uint32_t TXiRelationAssouplissementMatiereRessource::RelationVide(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
  // Rows of other origins are not in the index, so the answer is known without a search.
  if (AOrigine != OCRAMR_Vide) return 0;
  TypeRelationAssouplissementMatiereRessource cle;
  cle.OrigineCreation = AOrigine;
  return FIndexVide->ChercherNumero(cle, 1);
}

std::unique_ptr<TXiRelationAssouplissementMatiereRessource>
TXiRelationAssouplissementMatiereRessource::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationAssouplissementMatiereRessource>(TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
