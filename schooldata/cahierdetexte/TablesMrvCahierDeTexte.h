/*
 * Gives the homework tables as a compile-time list instead of a stored container. A reader passes
 * its own visitor object to Visiter, which calls the visitor's Table member template once per
 * table, in written order, with the class as template argument and the rank, name and version as
 * arguments. The list keeps no state between visits, so whatever is gathered stays in the visitor.
 */
#pragma once

// The stored tables of the homework books, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_ContenuDeCours.h"
#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_ModeleTravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgression.h"
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cahierdetexte/TableMrv_VisaCahierDeTexte.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

// Adding a table means one more Table call here; every instantiation of Visiter then sees it, with
// no second list in this struct to update.
struct TTablesMrvCahierDeTexte {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The word template is required because Visiteur is a template parameter: without it the
    // compiler would read the angle bracket as a comparison. Ranks do not follow the order of the
    // calls: 3730 comes first here and 1610 second. A lone TypeVersion gives a single first
    // version for the table.
    AVisiteur.template Table<TXiVisaCahierDeTexte>(3730, "VISACAHIERDETEXTE",
                                                   TypeVersion{20, 0, 0, 0});
    // The braced form gives a first version for each PQS_ key instead of a single one, so a
    // visitor's Table must accept both forms.
    AVisiteur.template Table<TXiTravailAFaire>(
        1610, "TRAVAILAFAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiDocumentJoint>(
        1740, "DOCUMENTJOINT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiContenuDeCours>(190, "CONTENUDECOURS", TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiDossierProgression>(1070, "DOSSIERPROGRESSION",
                                                    TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationDossierProgression>(1080, "RELATIONDOSSIERPROGRESSION",
                                                            TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationCahierDeTexteElement>(2910, "RELATIONCAHIERDETEXTEELEMENT",
                                                              TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationDocumentJointTAF>(
        1860, "RELATIONDOCUMENTJOINTTAF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCahierDeTexte>(
        2810, "CAHIERDETEXTE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCategorieCahierDeTexte>(
        150, "CATEGORIECAHIERDETEXTE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiProgression>(1060, "PROGRESSION", TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiRelationTravailAFaireEleve>(
        3080, "RELATIONTRAVAILAFAIREELEVE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    AVisiteur.template Table<TXiModeleTravailAFaire>(
        1810, "MODELETRAVAILAFAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationDossierProgressionElement>(
        1870, "RELATIONDOSSIERPROGRESSIONELEMENT", TypeVersion{20, 0, 0, 0});
  }
};

}  // namespace calvane
