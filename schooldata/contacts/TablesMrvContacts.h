#pragma once

// The stored tables of the contact details' lists, one row each: the table's
// class, its stored name, the first base version that holds it and its rank
// (TRangTable). The catalogue and the stored base's instantiators read it,
// through the list of domains (DomainesTablesMrv.h).

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_CoordonneesMemoire.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/entreprises/TableMrv_DomaineProfessionnel.h"
#include "schooldata/orientation/TableMrv_CommentaireOrientation.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/tables/PremieresVersionsTable.h"
#include "schooldata/tables/RangTable.h"

namespace calvane {

struct TTablesMrvContacts {
  template <class Visiteur>
  static void Visiter(Visiteur& AVisiteur) {
    AVisiteur.template Table<TXiLienParente>(
        570, "LIENPARENTE",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {14, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiDepartement>(
        270, "DEPARTEMENT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
    AVisiteur.template Table<TXiDomaineProfessionnel>(
        300, "DOMAINEPROFESSIONNEL",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
    AVisiteur.template Table<TXiPays>(880, "PAYS", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiCompagnieAssurance>(180, "COMPAGNIEASSURANCE",
                                                    TypeVersion{20, 0, 0, 0});
    AVisiteur.template Table<TXiCommentaireOrientation>(170, "COMMENTAIREORIENTATION",
                                                        TypeVersion{21, 0, 0, 0});
    AVisiteur.template Table<TXiAuthentifiant>(
        80, "AUTHENTIFIANT",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiCivilite>(160, "CIVILITE", {{PQS_MORVEX, {20, 0, 0, 0}}});
    AVisiteur.template Table<TXiVille>(1670, "VILLE",
                                       {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiCoordonnees>(
        1680, "COORDONNEES",
        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
    AVisiteur.template Table<TXiLiveEdu>({590, 85}, "LIVEEDU", TypeVersion{21, 0, 0, 0});
    AVisiteur.template TableNonStockee<TXiCoordonneesMemoire>(1690);
  }
};

}  // namespace calvane
