/*
 * Builds the index on Libelle that AnneeDeLibelle searches by label.
 */
#include "schooldata/annee/TableMrv_AnneePrecedente.h"

namespace calvane {

TXiAnneePrecedente::TXiAnneePrecedente() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
