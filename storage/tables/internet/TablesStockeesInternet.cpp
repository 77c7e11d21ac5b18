/*
 * Explicitly instantiates AjouterInstanciateursDomaine for TTablesMrvInternet, so that its code is
 * generated here, where the stored news and agenda headers are included.
 */
#include "schooldata/internet/TablesMrvInternet.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/internet/RuzTablesMrv_InternetActualites.h"
#include "storage/tables/internet/RuzTablesMrv_InternetAgenda.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvInternet>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
