#pragma once

// The stored tables of the skills, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvCompetences) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauPersonnel.h"
#include "schooldata/competences/TableMrv_RelationItemNiveauProfesseur.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCompetences(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiRelationItemNiveauPersonnel>("RELATIONITEMNIVEAUPERSONNEL",
                                                           TypeVersion{21});
  AVisiteur.template Table<TXiRelationItemNiveauProfesseur>("RELATIONITEMNIVEAUPROFESSEUR",
                                                            TypeVersion{21});
  AVisiteur.template Table<TXiRelationEvaluationEleve>(
      "RELATIONEVALUATIONELEVE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
}

void EnregistrerTablesMrvCompetences(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
