/*
 * Registers the publishers' table class, TXiQCMEditeur, in the catalogue it is given.
 */
#include "schooldata/notation/TableMrv_QCMEditeur.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

void EnregistrerTableMrv_QCMEditeur(TCatalogueTablesMrv& ACatalogue) {
  ACatalogue.Enregistrer<TXiQCMEditeur>();
}

}  // namespace calvane
