/*
 * Describes the teacher domain's stored tables as a sequence of calls on a visitor, so that
 * different users can walk the same list. Visiter passes each table's class as a template
 * argument, then its rank, stored name and first version. Nothing is kept here: whatever a walk
 * gathers stays in the visitor.
 */
#pragma once

// The stored tables of the teachers, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/professeurs/TableMrv_BasesProfesseurs.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"
#include "schooldata/professeurs/TableMrv_RelationIManuelRessource.h"
#include "schooldata/professeurs/TableMrv_RelationInspecteurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/professeurs/TableMrv_RelationProfMatiere.h"
#include "schooldata/professeurs/TableMrv_RelationProfNiveau.h"
#include "schooldata/professeurs/TableMrv_RelationProfPoleDisciplinaire.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurDiscipline.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/professeurs/TableMrv_RelationProfsIncompatibles.h"
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/professeurs/TableMrv_RelationRemplacantMatiere.h"
#include "schooldata/professeurs/TableMrv_Statut.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

// Has no data and needs no instance; the type itself names the domain, as when
// EnregistrerTablesDomaine is instantiated with it.
struct TTablesMrvProfesseurs {
  // Any type with a Table member template that accepts both forms of version used below can visit.
  // It is taken by non-const reference, so it can collect results but cannot be a temporary.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    // The word template is required because the visitor's type is not known yet; without it, the <
    // would be read as less-than. Versions in braces are given per product: a PQS_ZAV base at
    // version 18 holds this table, first present at 16, but not RELATIONINSPECTEURDISCIPLINE,
    // first present at 20.
    AVisiteur.template Table<TXiContraintesProfesseur>(
        210, "CONTRAINTESPROFESSEUR",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    // A lone TypeVersion names no product, unlike the braced lists.
    AVisiteur.template Table<TXiRelationProfesseurDiscipline>(1910, "RELATIONPROFESSEURDISCIPLINE",
                                                              TypeVersion{24, 0, 0, 0});
    AVisiteur.template Table<TXiRelationInspecteurDiscipline>(
        1880, "RELATIONINSPECTEURDISCIPLINE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiBasesProfesseurs>(
        1730, "BASESPROFESSEURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfNiveau>(
        1940, "RELATIONPROFNIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfMatiere>(
        1920, "RELATIONPROFMATIERE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {0, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfPoleDisciplinaire>(
        1950, "RELATIONPROFPOLEDISCIPLINAIRE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // The two link tables have ranks above that of IMANUEL, 2660 and 2670 against 1780, though
    // they come first here: the order of the calls does not follow rank.
    AVisiteur.template Table<TXiRelationIManuelProprietaire>(2660, "RELATIONIMANUELPROPRIETAIRE",
                                                             TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiRelationIManuelRessource>(2670, "RELATIONIMANUELRESSOURCE",
                                                          TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiIManuel>(1780, "IMANUEL", TypeVersion{23, 0, 0, 0});
    AVisiteur.template Table<TXiInspecteurPedagogique>(
        1700, "INSPECTEURPEDAGOGIQUE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfesseurEtablissementVS>(
        2990, "RELATIONPROFESSEURETABLISSEMENTVS", TypeVersion{22, 0, 0, 0});
    AVisiteur.template Table<TXiRelationProfesseurProfesseurGEP>(
        3010, "RELATIONPROFESSEURPROFESSEURGEP",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProgressionProfesseur>(
        1970, "RELATIONPROGRESSIONPROFESSEUR", TypeVersion{20, 0, 0, 0});
    // The first version differs by product, 20 for PQS_MORVEX and 12 for PQS_CALVANE, so one
    // shared TypeVersion could not express it.
    AVisiteur.template Table<TXiStatut>(
        1500, "STATUT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfAHE>(
        1900, "RELATIONPROFAHE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationProfsIncompatibles>(
        1960, "RELATIONPROFSINCOMPATIBLES",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiRelationRemplacantMatiere>(
        1980, "RELATIONREMPLACANTMATIERE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
    // Only PQS_MORVEX has an entry, although tables above that link to teachers also list other
    // products.
    AVisiteur.template Table<TXiProfesseur>(1720, "PROFESSEUR", {{PQS_MORVEX, {20, 0, 0, 0}}});
  }
};

}  // namespace calvane
