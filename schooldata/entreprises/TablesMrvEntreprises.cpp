/*
 * Instantiates the template that registers the tables listed by TTablesMrvEntreprises in a
 * catalogue.
 */
#include "schooldata/entreprises/TablesMrvEntreprises.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvEntreprises>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
