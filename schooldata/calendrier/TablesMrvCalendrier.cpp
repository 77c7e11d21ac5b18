/*
 * Instantiates the domain table registration for the calendar's list, with a catalogue as its
 * target.
 */
#include "schooldata/calendrier/TablesMrvCalendrier.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvCalendrier>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
