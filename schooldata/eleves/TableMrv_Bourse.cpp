/*
 * Sets up the grant table's indexes on code and national flag.
 */
#include "schooldata/eleves/TableMrv_Bourse.h"

namespace calvane {

TXiBourse::TXiBourse() {
  CreerIndex(true, {"Code"});
  CreerIndex(false, {"BourseNationale"});
}

}  // namespace calvane
