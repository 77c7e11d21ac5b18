#pragma once

// The stored tables of the resources' settings and publication, one row
// each: the table's class, its stored name and the first base version that
// holds it. The catalogue (EnregistrerTablesMrvRessources) and the stored
// base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/ressources/TableMrv_ModificationRessource.h"
#include "schooldata/ressources/TableMrv_PrefsOptim.h"
#include "schooldata/ressources/TableMrv_Publication.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvRessources(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiModificationRessource>(
      "MODIFICATIONRESSOURCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPrefsOptim>(
      "PREFSOPTIM", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPublication>(
      "PUBLICATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvRessources(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
