/*
 * Instantiates, for the TTablesMrvFichiers domain, the template that fills the list of table
 * instantiators, with the stored forms included above it.
 */
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TablesMrvFichiers.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/fichiers/RuzTableMrv_FichierExterne.h"
#include "storage/tables/fichiers/RuzTableMrv_RapportsImport.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvFichiers>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
