/*
 * Creates the unique label index that MetierDeLibelle searches.
 */
#include "schooldata/orientation/TableMrv_Metier.h"

namespace calvane {

TXiMetier::TXiMetier() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
