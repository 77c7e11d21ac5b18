/*
 * Presents the school-life tables to a visitor, one call to its Table member for each. Nothing is
 * stored or returned here: what a visit does depends wholly on the visitor's type, so one list
 * serves several uses. The calls follow neither the ranks nor the references between tables, so a
 * visitor must not take their order for an order of construction. The table headers are included
 * because the classes themselves are passed as template arguments.
 */
#pragma once

// The stored tables of the school life, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"
#include "schooldata/viescolaire/TableMrv_ActeurDossier.h"
#include "schooldata/viescolaire/TableMrv_Communication.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_ControleDemiPension.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaire.h"
#include "schooldata/viescolaire/TableMrv_ConvocationVieScolaireEvenement.h"
#include "schooldata/viescolaire/TableMrv_CoursGenantSession.h"
#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "schooldata/viescolaire/TableMrv_Dossier.h"
#include "schooldata/viescolaire/TableMrv_ElementDossier.h"
#include "schooldata/viescolaire/TableMrv_HoraireSession.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"
#include "schooldata/viescolaire/TableMrv_IndisponibiliteParticipantConseil.h"
#include "schooldata/viescolaire/TableMrv_LieuDossier.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "schooldata/viescolaire/TableMrv_MemoEleve.h"
#include "schooldata/viescolaire/TableMrv_NaturePunition.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"
#include "schooldata/viescolaire/TableMrv_ProgrammationPunition.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"
#include "schooldata/viescolaire/TableMrv_RelationConseilCoursMaintenu.h"
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"
#include "schooldata/viescolaire/TableMrv_RelationSanctionSanctionsPrecedentes.h"
#include "schooldata/viescolaire/TableMrv_ReportPunition.h"
#include "schooldata/viescolaire/TableMrv_Sanction.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"

namespace calvane {

struct TTablesMrvVieScolaire {
  // The visitor is a template parameter and needs no base class, but its Table member must accept
  // both forms used below: a list of versions by PQS_ value, or one TypeVersion. It is taken by
  // non-const reference, so it can gather results as it goes.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The number is the rank; those in this list all differ, and a new entry must not reuse one.
    // The stored name is the class name in capitals without TXi, but written out, so renaming a
    // class does not rename its table. The word template is required because the type of AVisiteur
    // is not known until instantiation.
    AVisiteur.template Table<TXiHoraireSession>(
        1360, "HORAIRESESSION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiIndisponibiliteConseil>(
        2860, "INDISPONIBILITECONSEIL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCoursGenantSession>(
        2840, "COURSGENANTSESSION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiDispense>(2210, "DISPENSE",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // The first version can differ between PQS_ values: this table begins at 12 for PQS_CALVANE
    // and at 20 for the other two.
    AVisiteur.template Table<TXiReportPunition>(
        1990, "REPORTPUNITION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiProgrammationPunition>(
        3550, "PROGRAMMATIONPUNITION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    // A single TypeVersion takes the place of the list where no distinction is made by PQS_ value.
    AVisiteur.template Table<TXiMemoEleve>(2340, "MEMOELEVE", TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiObservationIndividuEleve>(3540, "OBSERVATIONINDIVIDUELEVE",
                                                          TypeVersion{22, 0, 0, 0});
    // Begins at version 22, as OBSERVATION does, so the links and the observations that they refer
    // to appear together. Its rank, 1890, is above the 840 of that table.
    AVisiteur.template Table<TXiRelationObservationIndividu>(1890, "RELATIONOBSERVATIONINDIVIDU",
                                                             TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiCommunication>(
        3450, "COMMUNICATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationConseilCoursMaintenu>(2920, "RELATIONCONSEILCOURSMAINTENU",
                                                              TypeVersion{24, 0, 0, 0});
    // Three different first versions for one table: 20, 16 and 10. Copying one of them to the
    // other entries would misstate when the table appeared.
    AVisiteur.template Table<TXiControleDemiPension>(
        230, "CONTROLEDEMIPENSION",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiStructureAccueil>(2080, "STRUCTUREACCUEIL",
                                                  TypeVersion{22, 0, 0, 0});
    // The highest rank of the list, in the middle of the visit.
    AVisiteur.template Table<TXiRelationDocJointEleveEvenementVS>(
        3700, "RELATIONDOCJOINTELEVEEVENEMENTVS", TypeVersion{24, 0, 0, 0});
    // Ranks just before HORAIRESESSION, 1350 against 1360, although it is visited long after it.
    AVisiteur.template Table<TXiSessionConseil>(
        1350, "SESSIONCONSEIL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiIndisponibiliteParticipantConseil>(
        2270, "INDISPONIBILITEPARTICIPANTCONSEIL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiConseilDeClasse>(
        2820, "CONSEILDECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiConvocationConseil>(
        2830, "CONVOCATIONCONSEIL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiPunition>(3530, "PUNITION",
                                          {{PQS_MORVEX, {22, 0, 0, 0}}, {PQS_ZAV, {22, 0, 0, 0}}});
    // Refers to natures, dossier subjects and host structures, whose ranks 3520, 830 and 2080 are
    // all below 3580. In the visit, however, the first two come after it.
    AVisiteur.template Table<TXiSanction>(3580, "SANCTION",
                                          {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Begins at 22 whereas SANCTION begins at 20, so a base of version 20 or 21 can hold sanctions
    // without these links. Its rank follows that of SANCTION, the table at both ends of the link.
    AVisiteur.template Table<TXiRelationSanctionSanctionsPrecedentes>(
        3600, "RELATIONSANCTIONSANCTIONSPRECEDENTES", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiElementDossier>(
        3590, "ELEMENTDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiConvocationVieScolaire>(2200, "CONVOCATIONVIESCOLAIRE",
                                                        TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiConvocationVieScolaireEvenement>(
        3570, "CONVOCATIONVIESCOLAIREEVENEMENT", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiNaturePunition>(
        3510, "NATUREPUNITION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiNatureSanction>(
        3520, "NATURESANCTION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // REPORTPUNITION refers to this table and is visited much earlier, yet ranks after it, 1990
    // against 580.
    AVisiteur.template Table<TXiLieuDossier>(
        580, "LIEUDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiObjetDossier>(
        830, "OBJETDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    // The lowest rank of the list, although it is visited near the end.
    AVisiteur.template Table<TXiActeurDossier>(
        40, "ACTEURDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiDossier>(2230, "DOSSIER",
                                         {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiObservation>(840, "OBSERVATION", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiMedia>(630, "MEDIA",
                                       {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane
