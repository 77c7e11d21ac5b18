/*
 * Links forecast classes to MEF rows with a head count per pair, readable from either side through
 * two indexes on the same pair in opposite order. The relation lookups return row numbers of this
 * table; MEFsDeClassePrev and ClassesPrevDeMEF go one step further and read the other side from
 * each row. The head count of a class is built from these pieces, pair by pair.
 */
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"

#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationClassePrevMEF::TXiRelationClassePrevMEF(TXiClassePrev& AClassePrevs, TXiMEF& AMEFs)
    : FClassePrevs(AClassePrevs), FMEFs(AMEFs) {
  FIndexClassePrev = CreerIndex(true, {"NumeroClassePrev", "NumeroMEF"});
  FIndexMEF = CreerIndex(false, {"NumeroMEF", "NumeroClassePrev"});
}

void TXiRelationClassePrevMEF::DeclarerReferencements() {
  DeclarerReferencement("NumeroClassePrev", &FClassePrevs, false);
  DeclarerReferencement("NumeroMEF", &FMEFs, false);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDeClassePrev(uint32_t AClassePrev) {
  TypeRelationClassePrevMEF cle;
  cle.NumeroClassePrev = AClassePrev;
  return FIndexClassePrev->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::RelationsDeMEF(uint32_t AMEF) {
  TypeRelationClassePrevMEF cle;
  cle.NumeroMEF = AMEF;
  return FIndexMEF->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationClassePrevMEF::MEFsDeClassePrev(uint32_t AClassePrev) {
  std::vector<uint32_t> mefs;
  for (uint32_t relation : RelationsDeClassePrev(AClassePrev))
    mefs.push_back(Donnees(relation).NumeroMEF);
  return mefs;
}

std::vector<uint32_t> TXiRelationClassePrevMEF::ClassesPrevDeMEF(uint32_t AMEF) {
  std::vector<uint32_t> classes;
  for (uint32_t relation : RelationsDeMEF(AMEF))
    classes.push_back(Donnees(relation).NumeroClassePrev);
  return classes;
}

uint32_t TXiRelationClassePrevMEF::RelationDeClassePrevEtMEF(uint32_t AClassePrev, uint32_t AMEF) {
  TypeRelationClassePrevMEF cle;
  cle.NumeroClassePrev = AClassePrev;
  cle.NumeroMEF = AMEF;
  const std::vector<uint32_t> relations = FIndexClassePrev->NumerosPourCle(cle, 2);
  // Calling front() on an empty vector is undefined, so an absent pair is turned into 0, which
  // EffectifDeClassePrevEtMEF reads as no row.
  return relations.empty() ? 0 : relations.front();
}

uint32_t TXiRelationClassePrevMEF::EffectifDeClassePrevEtMEF(uint32_t AClassePrev, uint32_t AMEF) {
  const uint32_t relation = RelationDeClassePrevEtMEF(AClassePrev, AMEF);
  // A 0 can mean an absent pair or a stored count of 0; RelationDeClassePrevEtMEF tells them
  // apart.
  return relation == 0 ? 0 : Donnees(relation).Effectif;
}

uint32_t TXiRelationClassePrevMEF::EffectifDeClassePrev(uint32_t AClassePrev) {
  uint32_t effectif = 0;
  // Each MEF is looked up again as a pair: counts of 18 and 12 give 30, and a class without rows
  // gives 0.
  for (uint32_t mef : MEFsDeClassePrev(AClassePrev))
    effectif += EffectifDeClassePrevEtMEF(AClassePrev, mef);
  return effectif;
}

std::unique_ptr<TXiRelationClassePrevMEF> TXiRelationClassePrevMEF::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationClassePrevMEF>(TableDeBase<TXiClassePrev>(ABase),
                                                TableDeBase<TXiMEF>(ABase));
}

}  // namespace calvane
