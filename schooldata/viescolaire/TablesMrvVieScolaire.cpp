#include "schooldata/viescolaire/TablesMrvVieScolaire.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvVieScolaire(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvVieScolaire(enregistreur);
}

}  // namespace calvane
