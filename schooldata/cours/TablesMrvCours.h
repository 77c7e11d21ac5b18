#pragma once

// The stored tables of the courses, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvCours) and the stored base's instantiators read it.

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

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCours(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiRelationCoursEtiquette>(
      "RELATIONCOURSETIQUETTE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationCoursSubstitut>(
      "RELATIONCOURSSUBSTITUT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {8, 0, 1, 0}}});
  AVisiteur.template Table<TXiMemoCours>("MEMOCOURS", {{PQS_MORVEX, {22, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationCoursRessource>(
      "RELATIONCOURSRESSOURCE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {9, 0, 0, 0}}});
  AVisiteur.template Table<TXiDisponibilite>(
      "DISPONIBILITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiAnnulationCours>(
      "ANNULATIONCOURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {8, 0, 1, 0}}});
  AVisiteur.template Table<TXiDetachementCDT>("DETACHEMENTCDT", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiEtiquetteCours>(
      "ETIQUETTECOURS",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {14, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiInfosDemandeRemplacement>("DEMANDEREMPLACEMENT",
                                                        TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiLibelleCours>(
      "LIBELLECOURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPonderation>(
      "PONDERATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationCours>("RELATIONCOURS", TypeVersion{});
  AVisiteur.template Table<TXiSaisiePrecision>(
      "SAISIEPRECISION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiCours>("COURS", {{PQS_MORVEX, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationDetachementCDTRessource>("RELATIONDETACHEMENTCDTRESSOURCE",
                                                               TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiModalite>(
      "MODALITE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvCours(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
