/*
 * Describes the subjects' tables to whatever visitor it is given. Visiter makes one Table call per
 * table, with the class as template argument and the rank, the stored name and the first versions
 * as values, and keeps nothing itself. The calls do not follow the ranks (1580 comes first, 280
 * well after it), so a visitor that needs them in order must sort by the number it gets. Some of
 * the tables are declared in other folders, gep and niveaux, yet are listed here.
 */
#pragma once

// The stored tables of the subjects, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/gep/TableMrv_RelationMatiereEleveGEP.h"
#include "schooldata/matieres/TableMrv_Discipline.h"
#include "schooldata/matieres/TableMrv_DisciplineGEP.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/matieres/TableMrv_PoleDisciplinaire.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereMatiereGEP.h"
#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/matieres/TableMrv_RelationNiveauMetaMatiere.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/niveaux/TableMrv_RelationMatiereMEFGEP.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvMatieres {
  // AVisiteur is a non-const reference, so a visitor can gather state from one call to the next.
  // Its type is a template parameter, hence the word template before Table: without it the < would
  // parse as less-than.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiSurMatiere>(
        1580, "SURMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiMatiereGEP>(
        2130, "MATIEREGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationMatiereMatiereGEP>(
        2720, "RELATIONMATIEREMATIEREGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    // Only PQS_MORVEX has a first version here, as for RELATIONMATIEREELEVE and MATIERE below.
    AVisiteur.template Table<TXiRelationMatiereMEFGEP>(2730, "RELATIONMATIEREMEFGEP",
                                                       {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationNiveauMetaMatiere>(
        1240, "RELATIONNIVEAUMETAMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfMetaMatiere>(
        1930, "RELATIONPROFMETAMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiLV1>(600, "LV1",
                                     {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationMatiereEleve>(2700, "RELATIONMATIEREELEVE",
                                                      {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationMatiereEleveGEP>(
        2710, "RELATIONMATIEREELEVEGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiDisciplineGEP>(
        280, "DISCIPLINEGEP", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    // Next to DISCIPLINEGEP in rank, 290 after 280, but not in age: PQS_CALVANE has this table
    // from 9, the other from 12.
    AVisiteur.template Table<TXiDiscipline>(
        290, "DISCIPLINE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 0, 0}}});
    AVisiteur.template Table<TXiMetaMatiere>(
        950, "METAMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiMatiere>(980, "MATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiSousMatiere>(
        1460, "SOUSMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPoleDisciplinaire>(
        1820, "POLEDISCIPLINAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // The one table of this list with a first version for three products.
    AVisiteur.template Table<TXiRelationMetaMatiereEleve>(
        3280, "RELATIONMETAMATIEREELEVE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  }
};

}  // namespace calvane
