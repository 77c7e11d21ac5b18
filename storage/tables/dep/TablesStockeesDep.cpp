#include "schooldata/dep/TablesMrvDep.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/dep/RuzTableMrv_DemiJourneeFermeeDEP.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvDep>(std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
