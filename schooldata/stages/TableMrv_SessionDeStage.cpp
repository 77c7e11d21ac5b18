/*
 * Stores internship sessions, each attached to one kind of internship, lists those of a kind by
 * label and gives new sessions the default kind.
 */
#include "schooldata/stages/TableMrv_SessionDeStage.h"

#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSessionDeStage::TXiSessionDeStage(TXiTypeDeStage& ATypeDeStages) : FTypeDeStages(ATypeDeStages) {
  FIndexType = CreerIndex(false, {"NumeroTypeDeStage", "Libelle"});
  CreerIndex(false, {"Libelle"});
}

void TXiSessionDeStage::InitialiserNouvelArticle(TypeSessionDeStage& AArticle) const {
  // The reset has to come first: it clears whatever the caller's article held, and done later it
  // would put the kind back to 0.
  AArticle = TypeSessionDeStage{};
  AArticle.NumeroTypeDeStage = TypeDeStageParDefaut();
}

std::vector<uint32_t> TXiSessionDeStage::SessionsDeTypeDeStage(uint32_t AType) {
  TypeSessionDeStage cle;
  cle.NumeroTypeDeStage = AType;
  return FIndexType->NumerosPourCle(cle, 1);
}

uint32_t TXiSessionDeStage::TypeDeStageParDefaut() const {
  // The type table decides the default, so no copy of it is kept here.
  return FTypeDeStages.TypeDeStageParDefaut();
}

void TXiSessionDeStage::DeclarerReferencements() {
  DeclarerReferencement("NumeroTypeDeStage", &FTypeDeStages, false);
}

std::unique_ptr<TXiSessionDeStage> TXiSessionDeStage::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSessionDeStage>(TableDeBase<TXiTypeDeStage>(ABase));
}

}  // namespace calvane
