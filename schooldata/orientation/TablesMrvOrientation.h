#pragma once

// The stored tables of the guidance, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvOrientation) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/orientation/TableMrv_Option.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationNiveau.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteOption.h"
#include "schooldata/orientation/TableMrv_Specialite.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvOrientation(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiOption>("OPTION",
                                      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiSpecialite>("SPECIALITE",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMetier>("METIER", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationSpecialiteOption>(
      "RELATIONSPECIALITEOPTION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationOptionEtablissement>(
      "RELATIONOPTIONETABLISSEMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationOrientationNiveau>(
      "RELATIONORIENTATIONNIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvOrientation(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
