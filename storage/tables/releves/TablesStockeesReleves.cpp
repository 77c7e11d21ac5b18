#include "schooldata/releves/TablesMrvReleves.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/releves/RuzTableMrv_Bulletin.h"
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvReleves>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
