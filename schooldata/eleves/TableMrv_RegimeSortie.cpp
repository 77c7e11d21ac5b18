/*
 * Creates the index by Code that RegimeSortieDeCode searches.
 */
#include "schooldata/eleves/TableMrv_RegimeSortie.h"

namespace calvane {

TXiRegimeSortie::TXiRegimeSortie() {
  FIndexCode = CreerIndex(true, {"Code"});
}

}  // namespace calvane
