#include "schooldata/responsables/TableMrv_LienParente.h"

namespace calvane {

TXiLienParente::TXiLienParente() {
  CreerIndex(true, {"LibelleLong"});
  FIndexCode = CreerIndex(false, {"CodeSconet"});
}

}  // namespace calvane
