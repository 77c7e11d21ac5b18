/*
 * Builds the table's index over Libelle as the table is constructed.
 */
#include "schooldata/matieres/TableMrv_SurMatiere.h"

namespace calvane {

TXiSurMatiere::TXiSurMatiere() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
