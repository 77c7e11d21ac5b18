/*
 * Builds the label index that ActeDeLibelle searches for an act's number.
 */
#include "schooldata/eleves/TableMrv_ActeMedical.h"

namespace calvane {

TXiActeMedical::TXiActeMedical() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
