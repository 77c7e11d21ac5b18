/*
 * Creates the code index of the statistical MEF table.
 */
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"

namespace calvane {

TXiMEFStat4GEP::TXiMEFStat4GEP() {
  FIndexCode = CreerIndex(true, {"Code"});
}

}  // namespace calvane
