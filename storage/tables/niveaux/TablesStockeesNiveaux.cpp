/*
 * Explicitly instantiates the template that lists the instantiators of the levels' stored tables.
 */
#include "foundation/base/BaseXi.h"
#include "schooldata/niveaux/TablesMrvNiveaux.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/niveaux/RuzTableMrv_ExamenScolaire.h"
#include "storage/tables/niveaux/RuzTableMrv_Filiere.h"
#include "storage/tables/niveaux/RuzTableMrv_MEF.h"
#include "storage/tables/niveaux/RuzTableMrv_Niveau.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationClasseMEF.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationExamenScolaireMetaMatiere.h"
#include "storage/tables/niveaux/RuzTableMrv_RelationMatiereMEF.h"

namespace calvane {

// This puts the template's code in the translation unit that includes the stored tables' headers;
// a caller elsewhere needs just the template's declaration.
template void AjouterInstanciateursDomaine<TTablesMrvNiveaux>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
