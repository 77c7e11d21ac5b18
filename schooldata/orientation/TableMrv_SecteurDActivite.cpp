#include "schooldata/orientation/TableMrv_SecteurDActivite.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiSecteurDActivite::TXiSecteurDActivite() {
  FIndexLibelle = CreerIndex(true, {"Libelle"});
  FIndexOrdre = CreerIndex(false, {"Ordre", "Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiSecteurDActivite::PredicatIndexOrigine);
}

void EnregistrerTableMrv_SecteurDActivite(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiSecteurDActivite>();
}

}  // namespace calvane
