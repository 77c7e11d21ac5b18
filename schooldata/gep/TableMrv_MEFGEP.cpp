/*
 * Indexes the MEF rows by code pair and by statistical code, and lists the rows that share one
 * statistical code.
 */
#include "schooldata/gep/TableMrv_MEFGEP.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiMEFGEP::TXiMEFGEP(TXiMEFStat4GEP& AStats) : FStats(AStats) {
  FIndexCode = CreerIndex(true, {"Code", "Code2"});
  FIndexStat4 = CreerIndex(false, {"NumeroMEFStat4"});
}

std::vector<uint32_t> TXiMEFGEP::MEFGEPsDeMEFStat4(uint32_t ANumeroMEFStat4) {
  TypeMEFGEP cle;
  // Only this field counts, as FIndexStat4 has no other column; the rest of the key stays at its
  // defaults.
  cle.NumeroMEFStat4 = ANumeroMEFStat4;
  return FIndexStat4->NumerosPourCle(cle);
}

std::unique_ptr<TXiMEFGEP> TXiMEFGEP::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiMEFGEP>(TableDeBase<TXiMEFStat4GEP>(ABase));
}

}  // namespace calvane
