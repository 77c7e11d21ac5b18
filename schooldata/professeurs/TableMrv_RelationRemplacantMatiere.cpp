/*
 * Links substitute teachers to the subjects they can take over, searchable from either side. Each
 * search fills a key row by field name and picks the index whose leading field is the known one.
 * The row numbers found belong to this table; the subject or substitute is read from the row.
 */
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationRemplacantMatiere::TXiRelationRemplacantMatiere(TXiProfesseur& AProfesseurs,
                                                           TXiMatiere& AMatieres)
    : FProfesseurs(AProfesseurs), FMatieres(AMatieres) {
  // Unique, so a subject is listed once per substitute; it also serves the search for an exact
  // pair.
  FIndexRemplacantMatiere = CreerIndex(true, {"NumeroRemplacant", "NumeroMatiere"});
  FIndexMatiereRemplacant = CreerIndex(false, {"NumeroMatiere", "NumeroRemplacant"});
}

void TXiRelationRemplacantMatiere::DeclarerValeursInterdites() {
  // Neither the reserved subject nor the reserved teacher may stand in a link. Both values are
  // read when this runs, so they must be set in their tables beforehand.
  DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
  DeclarerValeurInterdite("NumeroRemplacant", FProfesseurs.ProfesseurVide);
}

uint32_t TXiRelationRemplacantMatiere::ChercherRelation(uint32_t ANumeroRemplacant,
                                                        uint32_t ANumeroMatiere) {
  TypeRelationRemplacantMatiere cle;
  cle.NumeroRemplacant = ANumeroRemplacant;
  cle.NumeroMatiere = ANumeroMatiere;
  // Both fields must match.
  return FIndexRemplacantMatiere->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRelationRemplacantMatiere::NumerosDeRemplacant(
    uint32_t ANumeroRemplacant) {
  TypeRelationRemplacantMatiere cle;
  cle.NumeroRemplacant = ANumeroRemplacant;
  return FIndexRemplacantMatiere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationRemplacantMatiere::NumerosDeMatiere(uint32_t ANumeroMatiere) {
  TypeRelationRemplacantMatiere cle;
  cle.NumeroMatiere = ANumeroMatiere;
  // Needs the second index: in the first, the subject is only the second field and cannot lead a
  // search.
  return FIndexMatiereRemplacant->NumerosPourCle(cle, 1);
}

void TXiRelationRemplacantMatiere::DeclarerReferencements() {
  DeclarerReferencement("NumeroRemplacant", &FProfesseurs, false);
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

std::unique_ptr<TXiRelationRemplacantMatiere> TXiRelationRemplacantMatiere::CreerDansBase(
    TBaseXi& ABase) {
  // The teacher table stands for the substitutes, which are rows of TXiProfesseur.
  return CreerPossede<TXiRelationRemplacantMatiere>(TableDeBase<TXiProfesseur>(ABase),
                                                    TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
