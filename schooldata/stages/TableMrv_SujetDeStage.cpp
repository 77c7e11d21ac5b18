/*
 * Builds the subject table around a single unique label index.
 */
#include "schooldata/stages/TableMrv_SujetDeStage.h"

namespace calvane {

TXiSujetDeStage::TXiSujetDeStage() {
  CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
