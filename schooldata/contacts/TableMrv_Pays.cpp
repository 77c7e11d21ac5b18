#include "schooldata/contacts/TableMrv_Pays.h"

namespace calvane {

TXiPays::TXiPays() {
  FIndexNom = CreerIndex(true, {"Nom"});
  FIndexCode = CreerIndex(false, {"Code"});
  FIndexNationalite = CreerIndex(true, {"Nationalite"});
}

}  // namespace calvane
