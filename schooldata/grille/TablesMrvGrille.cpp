/*
 * Instantiates the registration template for the grid's tables, so other units can link to it.
 */
#include "schooldata/grille/TablesMrvGrille.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvGrille>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
