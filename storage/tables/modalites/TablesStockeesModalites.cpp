/*
 * Instantiates AjouterInstanciateursDomaine explicitly for the modality tables, with their headers
 * included so that overloads such as InstancierTableStockee for TXiNatureSupport are declared at
 * that point.
 */
#include "foundation/base/BaseXi.h"
#include "foundation/texte/ChaineRessource.h"
#include "schooldata/modalites/TablesMrvModalites.h"
#include "storage/tables/ChercherArticlePredefini.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteAffectation.h"
#include "storage/tables/modalites/RuzTableMrv_ModaliteService.h"
#include "storage/tables/modalites/RuzTableMrv_NatureSupport.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvModalites>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
