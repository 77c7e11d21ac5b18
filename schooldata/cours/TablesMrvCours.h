/*
 * Describes the course tables through a single static template: a visitor is passed in, and its
 * Table member template is called once per table class with a rank, a stored name and the first
 * versions. Nothing is kept here, so what comes of the list depends on the visitor alone. A table
 * added to the list reaches every visitor of TTablesMrvCours without a change to their calls.
 */
#pragma once

// The stored tables of the courses, one row each: the table's class, its stored
// name, the first base version that holds it and its rank (TRangTable). The
// catalogue and the stored base's instantiators read it, through the list of
// domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_DetachementCDT.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_InfosDemandeRemplacement.h"
#include "schooldata/cours/TableMrv_LibelleCours.h"
#include "schooldata/cours/TableMrv_MemoCours.h"
#include "schooldata/cours/TableMrv_Modalite.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvCours {
  // The visitor's Table cannot deduce its third parameter from a braced list, so it must name a
  // type there, and must take both forms used below: a list of product and version pairs, or one
  // TypeVersion.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The word template is required because the visitor's type is a template parameter; without it
    // the < would be read as a comparison. The calls do not follow the ranks: 2930 and 2940 come
    // before 2880.
    AVisiteur.template Table<TXiRelationCoursEtiquette>(
        2930, "RELATIONCOURSETIQUETTE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationCoursSubstitut>(
        2940, "RELATIONCOURSSUBSTITUT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {8, 0, 1, 0}}});
    AVisiteur.template Table<TXiMemoCours>(2880, "MEMOCOURS", {{PQS_MORVEX, {22, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationCoursRessource>(
        2790, "RELATIONCOURSRESSOURCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 0, 0}}});
    AVisiteur.template Table<TXiDisponibilite>(
        2850, "DISPONIBILITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiAnnulationCours>(
        2800, "ANNULATIONCOURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {8, 0, 1, 0}}});
    AVisiteur.template Table<TXiDetachementCDT>(1010, "DETACHEMENTCDT", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiEtiquetteCours>(
        350, "ETIQUETTECOURS",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {14, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // The stored name is not always the class name in capitals: here it has no INFOS. Renaming a
    // class must therefore leave the string alone.
    AVisiteur.template Table<TXiInfosDemandeRemplacement>(2870, "DEMANDEREMPLACEMENT",
                                                          TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiLibelleCours>(
        560, "LIBELLECOURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPonderation>(
        1020, "PONDERATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    // An empty TypeVersion is passed here, where the other entries give version numbers.
    AVisiteur.template Table<TXiRelationCours>(2780, "RELATIONCOURS", TypeVersion{});
    AVisiteur.template Table<TXiSaisiePrecision>(
        3090, "SAISIEPRECISION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCours>(2770, "COURS", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationDetachementCDTRessource>(
        2630, "RELATIONDETACHEMENTCDTRESSOURCE", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiModalite>(
        700, "MODALITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane
