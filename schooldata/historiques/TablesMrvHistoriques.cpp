#include "schooldata/historiques/TablesMrvHistoriques.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTablesMrvHistoriques(TCatalogueTablesMrv& ACatalogue) {
  TEnregistreurTablesDomaine enregistreur(ACatalogue);
  VisiterTablesMrvHistoriques(enregistreur);
}

void EnregistrerTablesMrvHistoriquesDAutresDossiers(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiClasseHistorique>(&TXiClasseHistorique::CreerDansBase);
  ACatalogue.Enregistrer<TXiProfesseurHistorique>(&TXiProfesseurHistorique::CreerDansBase);
  ACatalogue.Enregistrer<TXiPersonnelHistorique>(&TXiPersonnelHistorique::CreerDansBase);
}

}  // namespace calvane
