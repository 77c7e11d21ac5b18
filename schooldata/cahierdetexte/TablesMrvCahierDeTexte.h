#pragma once

// The stored tables of the homework books, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvCahierDeTexte) and the stored base's instantiators read it.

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

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvCahierDeTexte(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiVisaCahierDeTexte>("VISACAHIERDETEXTE", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiTravailAFaire>(
      "TRAVAILAFAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiDocumentJoint>(
      "DOCUMENTJOINT", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiContenuDeCours>("CONTENUDECOURS", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiDossierProgression>("DOSSIERPROGRESSION", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationDossierProgression>("RELATIONDOSSIERPROGRESSION",
                                                          TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationCahierDeTexteElement>("RELATIONCAHIERDETEXTEELEMENT",
                                                            TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationDocumentJointTAF>(
      "RELATIONDOCUMENTJOINTTAF", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiCahierDeTexte>(
      "CAHIERDETEXTE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiCategorieCahierDeTexte>(
      "CATEGORIECAHIERDETEXTE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiProgression>("PROGRESSION", TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiRelationTravailAFaireEleve>(
      "RELATIONTRAVAILAFAIREELEVE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {11, 0, 0, 0}}});
  AVisiteur.template Table<TXiModeleTravailAFaire>(
      "MODELETRAVAILAFAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationDossierProgressionElement>(
      "RELATIONDOSSIERPROGRESSIONELEMENT", TypeVersion{20, 0, 0, 0});
}

void EnregistrerTablesMrvCahierDeTexte(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
