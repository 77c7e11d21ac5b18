#pragma once

// The stored tables of the rights profiles, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvProfils) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvProfils(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiAutorisationPersonnel>(
      90, "AUTORISATIONPERSONNEL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  AVisiteur.template Table<TXiAutorisationProfesseur>(
      100, "AUTORISATIONPROFESSEUR", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
}

void EnregistrerTablesMrvProfils(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
