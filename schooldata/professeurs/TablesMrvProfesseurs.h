#pragma once

// The stored tables of the teachers, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvProfesseurs) and the stored base's instantiators read it.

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

namespace calvane {

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvProfesseurs(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiContraintesProfesseur>(
      "CONTRAINTESPROFESSEUR",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfesseurDiscipline>("RELATIONPROFESSEURDISCIPLINE",
                                                            TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiRelationInspecteurDiscipline>(
      "RELATIONINSPECTEURDISCIPLINE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiBasesProfesseurs>(
      "BASESPROFESSEURS", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfNiveau>(
      "RELATIONPROFNIVEAU", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfMatiere>(
      "RELATIONPROFMATIERE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {0, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfPoleDisciplinaire>(
      "RELATIONPROFPOLEDISCIPLINAIRE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationIManuelProprietaire>("RELATIONIMANUELPROPRIETAIRE",
                                                           TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiRelationIManuelRessource>("RELATIONIMANUELRESSOURCE",
                                                        TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiIManuel>("IMANUEL", TypeVersion{23, 0, 0, 0});
  AVisiteur.template Table<TXiInspecteurPedagogique>(
      "INSPECTEURPEDAGOGIQUE",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfesseurEtablissementVS>(
      "RELATIONPROFESSEURETABLISSEMENTVS", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationProfesseurProfesseurGEP>(
      "RELATIONPROFESSEURPROFESSEURGEP",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProgressionProfesseur>("RELATIONPROGRESSIONPROFESSEUR",
                                                             TypeVersion{20, 0, 0, 0});
  AVisiteur.template Table<TXiStatut>("STATUT",
                                      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfAHE>(
      "RELATIONPROFAHE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationProfsIncompatibles>(
      "RELATIONPROFSINCOMPATIBLES", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationRemplacantMatiere>(
      "RELATIONREMPLACANTMATIERE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiProfesseur>("PROFESSEUR", {{PQS_MORVEX, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvProfesseurs(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
