#include "schooldata/contacts/TablesMrvContacts.h"

#include "schooldata/tables/EnregistreurTablesDomaine.h"

namespace calvane {

template void EnregistrerTablesDomaine<TTablesMrvContacts>(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
