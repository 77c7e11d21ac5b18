/*
 * Instantiates in this unit the template that appends the instantiators of the rights domain's
 * stored tables to the list its caller passes by reference.
 */
#include "foundation/texte/ChaineRessource.h"
#include "foundation/texte/Format.h"
#include "schooldata/droits/TablesMrvDroits.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/droits/RuzTableMrv_PrecisionDroit.h"
#include "storage/tables/viescolaire/ErreurGenreConversion.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvDroits>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
