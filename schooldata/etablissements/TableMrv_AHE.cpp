#include "schooldata/etablissements/TableMrv_AHE.h"

namespace calvane {

TXiAHE::TXiAHE() {
  CreerIndex(true, {"Code", "Libelle"});
  CreerIndex(false, {"Libelle", "Genre"});
  FIndexGenreCode = CreerIndex(false, {"Genre", "Code"});
}

}  // namespace calvane
