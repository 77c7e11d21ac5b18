/*
 * Builds the professional domains' table with its unique label index.
 */
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"

namespace calvane {

TXiDomaineProfessionnel::TXiDomaineProfessionnel() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
}

}  // namespace calvane
