#pragma once

// The stored tables of the school life, one row each: the table's class, its stored
// name and the first base version that holds it. The catalogue
// (EnregistrerTablesMrvVieScolaire) and the stored base's instantiators read it.

#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/tables/PremieresVersionsTable.h"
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

class TCatalogueTablesMrv;

template <class Visiteur>
void VisiterTablesMrvVieScolaire(Visiteur& AVisiteur) {
  AVisiteur.template Table<TXiHoraireSession>(
      "HORAIRESESSION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiIndisponibiliteConseil>(
      "INDISPONIBILITECONSEIL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiCoursGenantSession>(
      "COURSGENANTSESSION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiDispense>("DISPENSE",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiReportPunition>(
      "REPORTPUNITION",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {12, 0, 0, 0}}});
  AVisiteur.template Table<TXiProgrammationPunition>(
      "PROGRAMMATIONPUNITION",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiMemoEleve>("MEMOELEVE", TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiObservationIndividuEleve>("OBSERVATIONINDIVIDUELEVE",
                                                        TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationObservationIndividu>("RELATIONOBSERVATIONINDIVIDU",
                                                           TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiCommunication>(
      "COMMUNICATION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationConseilCoursMaintenu>("RELATIONCONSEILCOURSMAINTENU",
                                                            TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiControleDemiPension>(
      "CONTROLEDEMIPENSION",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}, {PQS_CALVANE, {10, 0, 0, 0}}});
  AVisiteur.template Table<TXiStructureAccueil>("STRUCTUREACCUEIL", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiRelationDocJointEleveEvenementVS>("RELATIONDOCJOINTELEVEEVENEMENTVS",
                                                                TypeVersion{24, 0, 0, 0});
  AVisiteur.template Table<TXiSessionConseil>(
      "SESSIONCONSEIL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiIndisponibiliteParticipantConseil>(
      "INDISPONIBILITEPARTICIPANTCONSEIL",
      {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiConseilDeClasse>(
      "CONSEILDECLASSE", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiConvocationConseil>(
      "CONVOCATIONCONSEIL", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_CALVANE, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiPunition>("PUNITION",
                                        {{PQS_MORVEX, {22, 0, 0, 0}}, {PQS_ZAV, {22, 0, 0, 0}}});
  AVisiteur.template Table<TXiSanction>("SANCTION",
                                        {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiRelationSanctionSanctionsPrecedentes>(
      "RELATIONSANCTIONSANCTIONSPRECEDENTES", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiElementDossier>(
      "ELEMENTDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiConvocationVieScolaire>("CONVOCATIONVIESCOLAIRE",
                                                      TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiConvocationVieScolaireEvenement>("CONVOCATIONVIESCOLAIREEVENEMENT",
                                                               TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiNaturePunition>(
      "NATUREPUNITION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiNatureSanction>(
      "NATURESANCTION", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiLieuDossier>("LIEUDOSSIER",
                                           {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiObjetDossier>(
      "OBJETDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiActeurDossier>(
      "ACTEURDOSSIER", {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {16, 0, 0, 0}}});
  AVisiteur.template Table<TXiDossier>("DOSSIER",
                                       {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
  AVisiteur.template Table<TXiObservation>("OBSERVATION", TypeVersion{22, 0, 0, 0});
  AVisiteur.template Table<TXiMedia>("MEDIA",
                                     {{PQS_MORVEX, {20, 0, 0, 0}}, {PQS_ZAV, {20, 0, 0, 0}}});
}

void EnregistrerTablesMrvVieScolaire(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
