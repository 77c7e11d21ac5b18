#include "schooldata/etablissements/TablesMrvEtablissements.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvEtablissements(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvEtablissements(enregistreur);
}

}  // namespace calvane
