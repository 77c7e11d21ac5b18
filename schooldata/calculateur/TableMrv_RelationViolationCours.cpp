/*
 * Links violations to the courses that carry them, and answers from either side. A course can
 * appear in four roles: as the course itself, as its parent, as the accomplice or as the
 * accomplice's parent. A role has its own index led by that column, and the lookups by role differ
 * only in the key column they fill and the index they ask.
 */
#include "schooldata/calculateur/TableMrv_RelationViolationCours.h"

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationViolationCours::TXiRelationViolationCours(TXiCours& ACours, TXiViolation& AViolations)
    : FCours(ACours), FViolations(AViolations) {
  CreerIndex(false, {"FNumeroViolation"});
  // A course may occur several times in one violation, provided the accomplice differs: violation
  // 5 with course 12 can have one row for accomplice 30 and another for 31, but not two for 30.
  FIndexViolation = CreerIndex(
      true, {"FNumeroViolation", "FNumeroCours", "FContribution.FNumeroCompliceEsclave"});
  FIndexCours = CreerIndex(false, {"FNumeroCours", "FNumeroViolation"});
  FIndexComplice = CreerIndex(false, {"FContribution.FNumeroCompliceEsclave", "FNumeroViolation"});
  FIndexCoursPere = CreerIndex(false, {"FNumeroCoursPere", "FNumeroViolation"});
  FIndexPereDeComplice =
      CreerIndex(false, {"FContribution.FNumeroPereDeCompliceEsclave", "FNumeroViolation"});
}

void TXiRelationViolationCours::DeclarerReferencements() {
  DeclarerReferencement("FNumeroCours", &FCours, false);
  DeclarerReferencement("FNumeroViolation", &FViolations, false);
  DeclarerReferencement("FContribution.FNumeroCompliceEsclave", &FCours, true);
  DeclarerReferencement("FContribution.FNumeroPereDeCompliceEsclave", &FCours, true);
}

std::vector<uint32_t> TXiRelationViolationCours::RelationsDeViolation(uint32_t ANumeroViolation) {
  TypeRelationViolationCours cle;
  cle.FNumeroViolation = ANumeroViolation;
  // Uses only the first column of the unique index, which is enough to gather the rows of the
  // violation.
  return FIndexViolation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::RelationsDeCours(uint32_t ANumeroCours) {
  TypeRelationViolationCours cle;
  cle.FNumeroCours = ANumeroCours;
  return FIndexCours->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::RelationsDeCoursPere(uint32_t ANumeroCours) {
  TypeRelationViolationCours cle;
  cle.FNumeroCoursPere = ANumeroCours;
  return FIndexCoursPere->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::RelationsDeComplice(uint32_t ANumeroCours) {
  TypeRelationViolationCours cle;
  cle.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  return FIndexComplice->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationViolationCours::RelationsDePereDeComplice(uint32_t ANumeroCours) {
  TypeRelationViolationCours cle;
  cle.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
  return FIndexPereDeComplice->NumerosPourCle(cle, 1);
}

bool TXiRelationViolationCours::CoursDansViolations(uint32_t ANumeroCours) {
  TypeRelationViolationCours cle;
  cle.FNumeroCours = ANumeroCours;
  cle.FNumeroCoursPere = ANumeroCours;
  cle.FContribution.FNumeroCompliceEsclave = ANumeroCours;
  cle.FContribution.FNumeroPereDeCompliceEsclave = ANumeroCours;
  // The four role columns hold the same course, and each index compares only its own leading one,
  // so a single key serves them all. A course 12 present only as an accomplice is missed by
  // FIndexCours and found by FIndexComplice, which ends the search.
  for (TIndex* index : {FIndexCours, FIndexComplice, FIndexPereDeComplice, FIndexCoursPere})
    if (index->ChercherNumero(cle, 1) != 0) return true;
  return false;
}

std::unique_ptr<TXiRelationViolationCours> TXiRelationViolationCours::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationViolationCours>(TableDeBase<TXiCours>(ABase),
                                                 TableDeBase<TXiViolation>(ABase));
}

}  // namespace calvane
