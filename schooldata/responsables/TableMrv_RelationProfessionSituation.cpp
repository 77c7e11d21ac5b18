/*
 * Links professions to the situations that go with them and finds the link rows from either side.
 * The constructor builds one index per direction, and the two searches each fill a key and query
 * the index that leads with their field.
 */
#include "schooldata/responsables/TableMrv_RelationProfessionSituation.h"

#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Situation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProfessionSituation::TXiRelationProfessionSituation(TXiProfession& AProfessions,
                                                               TXiSituation& ASituations)
    : FProfessions(AProfessions), FSituations(ASituations) {
  FIndexProfession = CreerIndex(true, {"NumeroProfession", "NumeroSituation"});
  FIndexSituation = CreerIndex(false, {"NumeroSituation", "NumeroProfession"});
}

std::vector<uint32_t> TXiRelationProfessionSituation::NumerosDeProfession(
    uint32_t ANumeroProfession) {
  // The braces fill Ident, NumeroProfession and NumeroSituation in that order. The 1 limits the
  // comparison to the index's first field, so the zero situation plays no part in the match.
  return FIndexProfession->NumerosPourCle({0, ANumeroProfession, 0}, 1);
}

std::vector<uint32_t> TXiRelationProfessionSituation::NumerosDeSituation(
    uint32_t ANumeroSituation) {
  return FIndexSituation->NumerosPourCle({0, 0, ANumeroSituation}, 1);
}

void TXiRelationProfessionSituation::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfession", &FProfessions, false);
  DeclarerReferencement("NumeroSituation", &FSituations, false);
}

std::unique_ptr<TXiRelationProfessionSituation> TXiRelationProfessionSituation::CreerDansBase(
    TBaseXi& ABase) {
  // Arguments follow the constructor's order, professions first.
  return CreerPossede<TXiRelationProfessionSituation>(TableDeBase<TXiProfession>(ABase),
                                                      TableDeBase<TXiSituation>(ABase));
}

}  // namespace calvane
