#pragma once

// The stored tables of the levels, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvNiveaux) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_MEFStat4GEP.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_Filiere.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEF.h"
#include "schooldata/niveaux/TableMrv_RelationRelationsMatiereMEF.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvNiveaux(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiMEFStat4GEP>(
      "MEFSTAT4GEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationClasseMEF>("RELATIONCLASSEMEF",
                                                 {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationDivisionMEFGEP>(
      "RELATIONDIVISIONMEFGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationMatiereMEF>(
      "RELATIONMATIEREMEF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationRelationsMatiereMEF>(
      "RELATIONRELATIONSMATIEREMEF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiFiliere>("FILIERE",
                                       {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiMEF>("MEF", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationExamenScolaireMetaMatiere>(
      "RELATIONEXAMENSCOLAIREMETAMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiExamenScolaire>(
      "EXAMENSCOLAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiNiveau>("NIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvNiveaux(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
