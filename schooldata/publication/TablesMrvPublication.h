#pragma once

// The stored tables of the publication on the web, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvPublication) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/publication/TableMrv_PublicationSurInternet.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvPublication(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiPublicationSurInternet>(
      1100, "PUBLICATIONSURINTERNET", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvPublication(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
