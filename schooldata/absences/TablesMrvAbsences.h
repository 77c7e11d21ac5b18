#pragma once

// The stored tables of the absences, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvAbsences) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/absences/TableMrv_AbsenceEleve.h"
#include "schooldata/absences/TableMrv_AbsenceInternat.h"
#include "schooldata/absences/TableMrv_AbsenceRepas.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/absences/TableMrv_MotifAbsenceRessource.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/absences/TableMrv_RelationAbsenceRessourceProf.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/absences/TableMrv_SuiviAbsenceRetard.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvAbsences(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiAbsenceRessource>("ABSENCERESSOURCE", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMotifAbsenceEleve>(
      "MOTIFABSENCEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAbsenceInternat>(
      "ABSENCEINTERNAT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiSuiviAbsenceRetard>(
      "SUIVIABSENCERETARD", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationAbsenceRessourceProf>(
      "RELATIONABSENCERESSOURCEPROF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRetard>("RETARD",
                                      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMotifRetard>("MOTIFRETARD",
                                           {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAbsenceEleve>(
      "ABSENCEELEVE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAbsenceRepas>(
      "ABSENCEREPAS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMotifAbsenceRessource>("MOTIFABSENCERESSOURCE",
                                                     {{PQS_MORVEX, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvAbsences(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
