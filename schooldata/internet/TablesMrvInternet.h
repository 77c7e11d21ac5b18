#pragma once

// The stored tables of the web spaces, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvInternet) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/internet/TablesMrv_InternetActualites.h"
#include "schooldata/internet/TablesMrv_InternetAgenda.h"
#include "schooldata/tables/PremieresVersionsTable.h"

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvInternet(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiInternetCategorie>(
      "INTERNETCATEGORIE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetInfosDiverses>(
      "INTERNETINFOSDIVERSES", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetEnumere>(
      "INTERNETENUMERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetListeReponse>(
      "INTERNETLISTEREPONSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetReponseQuest>(
      "INTERNETREPONSEQUEST", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRelationActualitePublic>(
      "INTERNETRELATIONACTUALITEPUBLIC",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRelationActualiteDocJointEtablissement>(
      "INTERNETRELATIONACTUALITEDOCJOINTETABLISSEMENT",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetEvenement>(
      "INTERNETEVENEMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRelationEvenementPublic>(
      "INTERNETRELATIONEVENEMENTPUBLIC",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRelationEvenementDocJointEtablissement>(
      "INTERNETRELATIONEVENEMENTDOCJOINTETABLISSEMENT",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetAliment>(
      "INTERNETALIMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRepas>(
      "INTERNETREPAS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiInternetRelationRepasAliment>(
      "INTERNETRELATIONREPASALIMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
}

void EnregistrerTablesMrvInternet(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
