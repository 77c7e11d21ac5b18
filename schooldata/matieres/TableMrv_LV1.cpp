#include "schooldata/matieres/TableMrv_LV1.h"

namespace calvane {

TXiLV1::TXiLV1() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
