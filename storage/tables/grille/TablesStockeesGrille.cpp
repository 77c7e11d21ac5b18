/*
 * Instantiates, for the grid's table list, the template that appends stored-table instantiators to
 * the caller's vector. The stored-form headers are included first so that their declarations are
 * visible when the template is instantiated.
 */
#include "foundation/base/ServiceDeBase.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/TablesMrvGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/absences/ServiceSequenceHoraire.h"
#include "storage/tables/grille/RuzTableMrv_LibelleHoraire.h"
#include "storage/tables/grille/RuzTableMrv_Recreation.h"
#include "storage/tables/grille/RuzTableMrv_Sequence.h"
#include "storage/tables/grille/RuzTableMrv_SequenceGrille.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvGrille>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
