#include "schooldata/utilisateurs/TablesMrvUtilisateurs.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvUtilisateurs(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvUtilisateurs(enregistreur);
}

}  // namespace calvane
