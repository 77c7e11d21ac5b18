/*
 * Lists the stored tables of the web spaces as calls on a visitor, so that one list can serve
 * several readers. Visiter holds no state and hands over the rows in a fixed order, which is not
 * the order of the ranks: rank 1790 comes before rank 500.
 */
#pragma once

// The stored tables of the web spaces, one row each: the table's class, its
// stored name, the first base version that holds it and its rank (TRangTable).
// The catalogue and the stored base's instantiators read it, through the list
// of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

// The stored names are literals, so renaming a class leaves its stored name as it is.
struct TTablesMrvInternet {
  // Visiteur can be any type with a matching member template Table. The word template in each call
  // is required because that type is not known until instantiation.
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiInternetCategorie>(
        490, "INTERNETCATEGORIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    // Rank 1790 is above 490 and 500, the ranks of the category and enumeration tables that this
    // table's constructor takes.
    AVisiteur.template Table<TXiInternetInfosDiverses>(
        1790, "INTERNETINFOSDIVERSES", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetEnumere>(
        500, "INTERNETENUMERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetListeReponse>(
        510, "INTERNETLISTEREPONSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    // Rank 2290 comes after 1790, the rank of the items that replies refer to.
    AVisiteur.template Table<TXiInternetReponseQuest>(
        2290, "INTERNETREPONSEQUEST", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetRelationActualitePublic>(
        2420, "INTERNETRELATIONACTUALITEPUBLIC",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    // Its rank, 1800, directly follows that of the items it links to documents.
    AVisiteur.template Table<TXiInternetRelationActualiteDocJointEtablissement>(
        1800, "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetEvenement>(
        3390, "INTERNETEVENEMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetRelationEvenementPublic>(
        3410, "INTERNETRELATIONEVENEMENTPUBLIC",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
    // Ranked between the events, 3390, and their addressees, 3410, although its row comes after
    // both.
    AVisiteur.template Table<TXiInternetRelationEvenementDocJointEtablissement>(
        3400, "INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetAliment>(
        480, "INTERNETALIMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetRepas>(
        520, "INTERNETREPAS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiInternetRelationRepasAliment>(
        530, "INTERNETRELATIONREPASALIMENT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  }
};

}  // namespace calvane
