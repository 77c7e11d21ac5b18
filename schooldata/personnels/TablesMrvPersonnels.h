#pragma once

// The stored tables of the staff, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvPersonnels) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/personnels/TableMrv_RelationPersonnelRessource.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvPersonnels(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiFonctionPersonnel>(
      420, "FONCTIONPERSONNEL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiPersonnel>(
      1710, "PERSONNEL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationPersonnelRessource>(2980, "RELATIONPERSONNELRESSOURCE",
                                                          TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvPersonnels(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
