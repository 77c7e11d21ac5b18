#include "schooldata/calculateur/TablesMrvCalculateur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvCalculateur(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvCalculateur(enregistreur);
}

}  // namespace calvane
