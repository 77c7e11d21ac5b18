#include "schooldata/eleves/TableMrv_Mutuelle.h"

namespace calvane {

TXiMutuelle::TXiMutuelle() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

}  // namespace calvane
