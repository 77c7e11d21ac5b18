/*
 * Creates the grade table's label index and its origin index, which PredicatIndex limits to
 * predefined grades.
 */
#include "schooldata/gep/TableMrv_Grade.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiGrade::TXiGrade() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiGrade::PredicatIndex);
}

}  // namespace calvane
