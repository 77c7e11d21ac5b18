/*
 * Sets up the index that keeps selection names unique.
 */
#include "schooldata/calendrier/TableMrv_PreselectionSemaine.h"

namespace calvane {

TXiPreselectionSemaine::TXiPreselectionSemaine() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
