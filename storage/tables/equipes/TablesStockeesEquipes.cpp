#include "schooldata/equipes/TablesMrvEquipes.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/equipes/RuzTableMrv_HorsEquipePedagogiqueRestreinte.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvEquipes>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
