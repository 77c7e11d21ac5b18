#include "schooldata/competences/TablesMrvCompetences.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvCompetences(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvCompetences(enregistreur);
}

}  // namespace calvane
