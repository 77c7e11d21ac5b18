/*
 * Joins grants to forecast pupils and lists the links from either side. Two indexes hold the same
 * pair of numbers in opposite orders, so each side has one that starts with it. Both linked tables
 * come from the base through CreerDansBase and are also the targets of the declared references.
 */
#include "schooldata/eleves/TableMrv_RelationBourseEleveGEP.h"

#include "schooldata/eleves/TableMrv_Bourse.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationBourseEleveGEP::TXiRelationBourseEleveGEP(TXiBourse& ABourses, TXiEleveGEP& AElevesGEP)
    : FBourses(ABourses), FElevesGEP(AElevesGEP) {
  FIndexBourse = CreerIndex(true, {"NumeroBourse", "NumeroEleveGEP"});
  FIndexEleve = CreerIndex(true, {"NumeroEleveGEP", "NumeroBourse"});
}

void TXiRelationBourseEleveGEP::DeclarerReferencements() {
  DeclarerReferencement("NumeroBourse", &FBourses, false);
  DeclarerReferencement("NumeroEleveGEP", &FElevesGEP, false);
}

std::vector<uint32_t> TXiRelationBourseEleveGEP::RelationsDeBourse(uint32_t ABourse) {
  // The key is filled by position: Ident, NumeroBourse, NumeroEleveGEP. Changing the field order
  // of the row would still compile but search on the wrong number. For grant 7 the key is {0, 7,
  // 0}, and only the 7 is compared.
  return FIndexBourse->NumerosPourCle({0, ABourse, 0}, 1);
}

std::vector<uint32_t> TXiRelationBourseEleveGEP::RelationsDEleveGEP(uint32_t AEleveGEP) {
  // The pupil is third in the row but first in this index, hence a count of 1.
  return FIndexEleve->NumerosPourCle({0, 0, AEleveGEP}, 1);
}

std::unique_ptr<TXiRelationBourseEleveGEP> TXiRelationBourseEleveGEP::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationBourseEleveGEP>(TableDeBase<TXiBourse>(ABase),
                                                 TableDeBase<TXiEleveGEP>(ABase));
}

}  // namespace calvane
