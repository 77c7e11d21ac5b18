/*
 * Creates the index by Libelle as soon as the table is built.
 */
#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"

namespace calvane {

TXiRaisonNonCotisationMutuelle::TXiRaisonNonCotisationMutuelle() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
