/*
 * Instantiates AjouterInstanciateursDomaine for the calendar's list of tables,
 * TTablesMrvCalendrier. The storage headers of the tables are included here so that their
 * declarations are visible where the template is expanded.
 */
#include "foundation/base/BaseXi.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TablesMrvCalendrier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/calendrier/RuzTableMrv_Alternance.h"
#include "storage/tables/calendrier/RuzTableMrv_Calendrier.h"
#include "storage/tables/calendrier/RuzTableMrv_JourFerie.h"
#include "storage/tables/calendrier/RuzTableMrv_PeriodeCalendrier.h"
#include "storage/tables/calendrier/RuzTableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"

namespace calvane {

template void AjouterInstanciateursDomaine<TTablesMrvCalendrier>(
    std::vector<TInstanciateurRange>& AListe);

}  // namespace calvane
