#include "schooldata/matieres/TableMrv_DisciplineGEP.h"

namespace calvane {

TXiDisciplineGEP::TXiDisciplineGEP() {
  FIndexNom = CreerIndex(true, {"Nom"});
}

}  // namespace calvane
