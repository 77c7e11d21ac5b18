#include "schooldata/contacts/TablesMrvContacts.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvContacts(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvContacts(enregistreur);
}

}  // namespace calvane
