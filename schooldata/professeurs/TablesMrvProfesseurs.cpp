#include "schooldata/professeurs/TablesMrvProfesseurs.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvProfesseurs(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvProfesseurs(enregistreur);
}

}  // namespace calvane
