/*
 * Provides the code that appends the instantiators of the forecast domain's stored tables to a
 * list. The work is done by a template shared between domains, and this unit supplies the forecast
 * tables and their stored forms through its includes.
 */
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TablesMrvPrevisionnel.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementMatierePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_AlignementPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_ClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_CoursPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_LiensPrevisionnels.h"
#include "storage/tables/previsionnel/RuzTableMrv_ProfesseurPrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationClassePrevMef.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationDisciplineStructurePRV.h"
#include "storage/tables/previsionnel/RuzTableMrv_RelationServicesPrevisionnels.h"
#include "storage/tables/previsionnel/RuzTableMrv_ServicePrevisionnel.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructureClassePrev.h"
#include "storage/tables/previsionnel/RuzTableMrv_StructurePRV.h"

namespace calvane {

// The explicit instantiation emits this specialisation here, so other units can link to it without
// compiling the template's body. That body is compiled at this point, so the stored forms it needs
// must already be declared by the includes above.
template void AjouterInstanciateursDomaine<TTablesMrvPrevisionnel>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
