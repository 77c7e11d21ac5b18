/*
 * Creates the two indexes of the table of staff functions, one over all labels and one filtered by
 * PredicatIndex.
 */
#include "schooldata/gep/TableMrv_FonctionProf.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiFonctionProf::TXiFonctionProf() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiFonctionProf::PredicatIndex);
}

}  // namespace calvane
