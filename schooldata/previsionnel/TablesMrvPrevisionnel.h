/*
 * Lists the forecast's stored tables for any visitor that wants them. Visiter calls the visitor's
 * Table once per table, passing the class as template argument and the rank, stored name and
 * versions as values. The struct holds no data, and what is done with each table is up to the
 * visitor. The table headers are included so that a visitor has the complete classes at hand.
 */
#pragma once

// The stored tables of the forecast, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/previsionnel/TableMrv_AlignementMatierePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationClassePrevMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationDisciplineStructurePRV.h"
#include "schooldata/previsionnel/TableMrv_RelationProfesseurPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_RelationServicePrevisionnelMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationServicesPrevisionnels.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureMatiereMEF.h"
#include "schooldata/previsionnel/TableMrv_RelationStructureServiceClassePrev.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "schooldata/previsionnel/TableMrv_StructurePRV.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvPrevisionnel {
  // The visitor must have a member template Table that accepts these arguments. Its type depends
  // on a template parameter, so the word template is required in each call; without it the < would
  // be read as a comparison.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The calls do not follow the ranks: 1830 is followed by 1520, and 800 comes after 1560. A
    // visitor that needs rank order must use the first argument. The stored name is a literal, so
    // renaming the class leaves it unchanged.
    AVisiteur.template Table<TXiAlignementPrevisionnel>(
        990, "ALIGNEMENTPREVISIONNEL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAlignementMatierePrevisionnel>(
        1000, "ALIGNEMENTMATIEREPREVISIONNEL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // The rank is above those of the forecast tables a service points to, 1000 for aligned
    // subjects and 800 for classes. Keep this in mind when giving a rank to a new table.
    AVisiteur.template Table<TXiServicePrevisionnel>(
        1310, "SERVICEPREVISIONNEL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiProfesseurPrevisionnel>(
        1830, "PROFESSEURPREVISIONNEL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // The two version entries differ here: the second starts at 12, the first at 20. For the
    // second product, a base at version 15 therefore holds this table but not STRUCTUREPRV, which
    // starts at 20.
    AVisiteur.template Table<TXiStructureClassePrev>(
        1520, "STRUCTURECLASSEPREV", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiStructurePRV>(
        1540, "STRUCTUREPRV", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationClassePrevMEF>(
        1180, "RELATIONCLASSEPREVMEF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationServicesPrevisionnels>(
        1320, "RELATIONSERVICESPREVISIONNELS",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationStructureMatiereMEF>(
        1560, "RELATIONSTRUCTUREMATIEREMEF",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // Starts at 12 in its second entry, like STRUCTURECLASSEPREV.
    AVisiteur.template Table<TXiClassePrev>(
        800, "CLASSEPREV", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiCoursPrevisionnel>(
        1330, "COURSPREVISIONNEL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationDisciplineStructurePRV>(
        1550, "RELATIONDISCIPLINESTRUCTUREPRV",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfesseurPrevisionnel>(
        1840, "RELATIONPROFESSEURPREVISIONNEL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationServicePrevisionnelMatiereMEF>(
        1340, "RELATIONSERVICEPREVISIONNELMATIEREMEF",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // Ranks after both tables it links, services at 1310 and class structures at 1520. Its second
    // entry starts at 20, so a base of that product between 12 and 20 has the structures without
    // their links to services.
    AVisiteur.template Table<TXiRelationStructureServiceClassePrev>(
        1530, "RELATIONSTRUCTURESERVICECLASSEPREV",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane
