/*
 * Produces, for the internship domain, the code that adds the instantiators of its stored tables
 * to a list.
 */
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/stages/TableMrv_SessionDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/stages/TableMrv_TypeDeStage.h"
#include "schooldata/stages/TablesMrvStages.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/stages/RuzTableMrv_DatesStages.h"
#include "storage/tables/stages/RuzTableMrv_LiensStages.h"
#include "storage/tables/stages/RuzTableMrv_OffreDeStage.h"
#include "storage/tables/stages/RuzTableMrv_SessionsDeStage.h"
#include "storage/tables/stages/RuzTableMrv_Stage.h"
#include "storage/tables/stages/RuzTableMrv_SuiviStage.h"
#include "storage/tables/stages/RuzTableMrv_TypeDeStage.h"

namespace calvane {

// An explicit instantiation: the template is compiled here for TTablesMrvStages, where the headers
// of the stored tables are included, and other files can link to the result.
template void AjouterInstanciateursDomaine<TTablesMrvStages>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
