/*
 * Stores pairs of incompatible teachers and finds the rows where a teacher stands first, second or
 * in either place. Both columns point to the same teacher table, each with its own index, and
 * RelationsDeProf joins the two searches.
 */
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"

#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ReunionNumeros.h"

namespace calvane {

TXiRelationProfsIncompatibles::TXiRelationProfsIncompatibles(TXiProfesseur& AProfesseurs)
    : FProfesseurs(AProfesseurs) {
  // Unique on the ordered pair only: (3, 7) and (7, 3) can both be stored as separate rows.
  FIndexProf1 = CreerIndex(true, {"NumeroProf1", "NumeroProf2"});
  FIndexProf2 = CreerIndex(false, {"NumeroProf2", "NumeroProf1"});
}

void TXiRelationProfsIncompatibles::DeclarerReferencements() {
  DeclarerReferencement("NumeroProf1", &FProfesseurs, false);
  DeclarerReferencement("NumeroProf2", &FProfesseurs, false);
}

void TXiRelationProfsIncompatibles::DeclarerValeursInterdites() {
  // With no reserved teacher number, neither column gets a forbidden value.
  if (FProfesseurs.ProfesseurVide == 0) return;
  DeclarerValeurInterdite("NumeroProf1", FProfesseurs.ProfesseurVide);
  DeclarerValeurInterdite("NumeroProf2", FProfesseurs.ProfesseurVide);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::RelationsDeProf1(uint32_t AProfesseur) {
  TypeRelationProfsIncompatibles cle;
  cle.NumeroProf1 = AProfesseur;
  return FIndexProf1->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::RelationsDeProf2(uint32_t AProfesseur) {
  TypeRelationProfsIncompatibles cle;
  cle.NumeroProf2 = AProfesseur;
  return FIndexProf2->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProfsIncompatibles::RelationsDeProf(uint32_t AProfesseur) {
  // Both sides are needed: for teacher 3, row (3, 7) comes from the first search and row (7, 3)
  // from the second.
  return ReunionNumeros(RelationsDeProf1(AProfesseur), RelationsDeProf2(AProfesseur));
}

std::unique_ptr<TXiRelationProfsIncompatibles> TXiRelationProfsIncompatibles::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProfsIncompatibles>(TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
