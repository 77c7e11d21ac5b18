/*
 * Instantiates the domain template for the calculator's tables, with the headers included that
 * declare the InstancierTableStockee overloads of its three stored tables.
 */
#include "schooldata/calculateur/TablesMrvCalculateur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationAssouplissementMatiereRessource.h"
#include "storage/tables/calculateur/RuzTableMrv_RelationViolationCours.h"
#include "storage/tables/calculateur/RuzTableMrv_Violation.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvCalculateur>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
