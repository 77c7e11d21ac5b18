/*
 * Answers parent and child questions about courses from rows that each link one child to its
 * parent. The constructor builds one index per direction, and the lookups fill only the leading
 * field of a key row, then pass 1 as the number of fields to match. PereDeCours and ParenteDeCours
 * are built on those lookups.
 */
#include "schooldata/cours/TableMrv_RelationCours.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationCours::TXiRelationCours(TXiCours& ACours) : FCours(ACours) {
  FIndexPere = CreerIndex(false, {"NumeroCoursPere", "NumeroCoursFils"});
  // A course has at most one parent.
  FIndexFils = CreerIndex(true, {"NumeroCoursFils"});
}

void TXiRelationCours::DeclarerReferencements() {
  DeclarerReferencement("NumeroCoursPere", &FCours, false);
  DeclarerReferencement("NumeroCoursFils", &FCours, false);
}

std::vector<uint32_t> TXiRelationCours::RelationsDePere(uint32_t APere) {
  TypeRelationCours cle;
  cle.NumeroCoursPere = APere;
  return FIndexPere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationCours::RelationsDeFils(uint32_t AFils) {
  TypeRelationCours cle;
  cle.NumeroCoursFils = AFils;
  return FIndexFils->NumerosPourCle(cle, 1);
}

// With one row linking parent 7 to child 9, both 9 and 7 give 7, since 7 has no row as a child.
// Number 0 returns at once, without a lookup.
uint32_t TXiRelationCours::PereDeCours(uint32_t ACours) {
  if (ACours == 0) return 0;
  const std::vector<uint32_t> relations = RelationsDeFils(ACours);
  return relations.empty() ? ACours : Donnees(relations.front()).NumeroCoursPere;
}

int32_t TXiRelationCours::NombreFils(uint32_t ACours) {
  TypeRelationCours cle;
  cle.NumeroCoursPere = ACours;
  return FIndexPere->NombrePourCle(cle, 1);
}

TypeParenteCours TXiRelationCours::ParenteDeCours(uint32_t ACours) {
  if (!RelationsDeFils(ACours).empty()) return CoursFils;
  return NombreFils(ACours) > 0 ? CoursPere : CoursSimple;
}

std::unique_ptr<TXiRelationCours> TXiRelationCours::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationCours>(TableDeBase<TXiCours>(ABase));
}

}  // namespace calvane
