/*
 * Creates the Confidentiel index, passing false because many files share one flag value.
 */
#include "schooldata/eleves/TableMrv_DossierMedical.h"

namespace calvane {

TXiDossierMedical::TXiDossierMedical() {
  FIndexConfidentiel = CreerIndex(false, {"Confidentiel"});
}

}  // namespace calvane
