#include "application/bases/FabriquesServicesNotationMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/eleves/TableMrv_ECTSEleve.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/niveaux/TableMrv_ExamenScolaire.h"
#include "schooldata/niveaux/TableMrv_RelationExamenScolaireMetaMatiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_CoefficientGeneral.h"
#include "schooldata/notation/TableMrv_CorrespondanceLivretScolaire.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_InfosLivretScolaireEleve.h"
#include "schooldata/notation/TableMrv_ItemLivretScolaire.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_LivretScolaire.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_NoteExamen.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationEleveJeuCoefficient.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/releves/TableMrv_MaquetteReleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ImplServiceMrv_Appreciation.h"
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"
#include "services/notation/ImplServiceMrv_AppreciationGenerique.h"
#include "services/notation/ImplServiceMrv_Bulletin.h"
#include "services/notation/ImplServiceMrv_CoefficientGeneral.h"
#include "services/notation/ImplServiceMrv_CorrespondanceLivretScolaire.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_ECTSEleve.h"
#include "services/notation/ImplServiceMrv_EnseignementLivretScolaire.h"
#include "services/notation/ImplServiceMrv_EvaluationLivretScolaire.h"
#include "services/notation/ImplServiceMrv_ExamenScolaire.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_InfosLivretScolaireEleve.h"
#include "services/notation/ImplServiceMrv_ItemLivretScolaire.h"
#include "services/notation/ImplServiceMrv_JeuCoefficient.h"
#include "services/notation/ImplServiceMrv_LivretScolaire.h"
#include "services/notation/ImplServiceMrv_MaquetteReleve.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_Mention.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/notation/ImplServiceMrv_NoteExamen.h"
#include "services/notation/ImplServiceMrv_Ponderation.h"
#include "services/notation/ImplServiceMrv_RelationDevoirService.h"
#include "services/notation/ImplServiceMrv_RelationEleveJeuCoefficient.h"
#include "services/notation/ImplServiceMrv_RelationExamenScolaireMetaMatiere.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/notation/ImplServiceMrv_RelationPeriodeNotationEleve.h"
#include "services/notation/ImplServiceMrv_RelationProfMetaMatiere.h"

namespace calvane {

void EnregistrerFabriquesServicesNotationMrv() {
  EnregistrerServiceDevoir();
  EnregistrerServiceNoteDEleve();
  EnregistrerServiceMasqueNote();
  EnregistrerServiceRelationDevoirService();
  EnregistrerServiceRelationProfMetaMatiere();
  EnregistrerServicesAppreciation();
  EnregistrerServiceMention();
  EnregistrerServicePonderation();
  EnregistrerServiceRelationPeriodeNotationEleve();
  EnregistrerServicesExecutionQCM();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDevoir", &CreerServiceSurTableMrv<TServiceDevoir, TXiDevoir>,
      {InterfaceServiceLocalMrv<IServiceDevoir>("IServiceDevoir"),
       InterfaceServiceLocalMrv<IServiceDevoirServeur>("IServiceDevoirServeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNoteDEleve", &CreerServiceSurTableMrv<TServiceNoteDEleve, TXiNoteDEleve>,
      {InterfaceServiceLocalMrv<IServiceNoteDEleve>("IServiceNoteDEleve")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMasqueNote", &CreerServiceSurTableMrv<TServiceMasqueNote, TXiMasqueNote>,
      {InterfaceServiceLocalMrv<IServiceMasqueNote>("IServiceMasqueNote")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationDevoirService",
      &CreerServiceSurTableMrv<TServiceRelationDevoirService, TXiRelationDevoirService>,
      {InterfaceServiceLocalMrv<IServiceRelationDevoirService>("IServiceRelationDevoirService")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationProfMetaMatiere",
      &CreerServiceSurTableMrv<TServiceRelationProfMetaMatiere, TXiRelationProfMetaMatiere>,
      {InterfaceServiceLocalMrv<IServiceRelationProfMetaMatiere>(
          "IServiceRelationProfMetaMatiere")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMention", &CreerServiceSurTableMrv<TServiceMention, TXiMention>,
      {InterfaceServiceLocalMrv<IServiceMention>("IServiceMention")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePonderation", &CreerServiceSurTableMrv<TServicePonderation, TXiPonderation>,
      {InterfaceServiceLocalMrv<IServicePonderation>("IServicePonderation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationPeriodeNotationEleve",
      &CreerServiceSurTableMrv<TServiceRelationPeriodeNotationEleve,
                               TXiRelationPeriodeNotationEleve>,
      {InterfaceServiceLocalMrv<IServiceRelationPeriodeNotationEleve>(
          "IServiceRelationPeriodeNotationEleve")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciation", &CreerServiceSurTableMrv<TServiceAppreciation, TXiAppreciation>,
      {InterfaceServiceLocalMrv<IServiceAppreciation>("IServiceAppreciation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciationAnnuelle",
      &CreerServiceSurTableMrv<TServiceAppreciationAnnuelle, TXiAppreciationAnnuelle>,
      {InterfaceServiceLocalMrv<IServiceAppreciationAnnuelle>("IServiceAppreciationAnnuelle")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciationGenerique",
      &CreerServiceSurTableMrv<TServiceAppreciationGenerique, TXiAppreciationGenerique>,
      {InterfaceServiceLocalMrv<IServiceAppreciationGenerique>("IServiceAppreciationGenerique")});
  EnregistrerServiceExamenScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceExamenScolaire", &CreerServiceSurTableMrv<TServiceExamenScolaire, TXiExamenScolaire>,
      {InterfaceServiceLocalMrv<IServiceExamenScolaire>("IServiceExamenScolaire")});
  EnregistrerServiceRelationExamenScolaireMetaMatiere();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationExamenScolaireMetaMatiere",
      &CreerServiceSurTableMrv<TServiceRelationExamenScolaireMetaMatiere,
                               TXiRelationExamenScolaireMetaMatiere>,
      {InterfaceServiceLocalMrv<IServiceRelationExamenScolaireMetaMatiere>(
          "IServiceRelationExamenScolaireMetaMatiere")});
  EnregistrerServiceNoteExamen();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNoteExamen", &CreerServiceSurTableMrv<TServiceNoteExamen, TXiNoteExamen>,
      {InterfaceServiceLocalMrv<IServiceNoteExamen>("IServiceNoteExamen")});
  EnregistrerServiceCoefficientGeneral();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCoefficientGeneral",
      &CreerServiceSurTableMrv<TServiceCoefficientGeneral, TXiCoefficientGeneral>,
      {InterfaceServiceLocalMrv<IServiceCoefficientGeneral>("IServiceCoefficientGeneral")});
  EnregistrerServiceJeuCoefficient();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceJeuCoefficient", &CreerServiceSurTableMrv<TServiceJeuCoefficient, TXiJeuCoefficient>,
      {InterfaceServiceLocalMrv<IServiceJeuCoefficient>("IServiceJeuCoefficient")});
  EnregistrerServiceRelationEleveJeuCoefficient();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveJeuCoefficient",
      &CreerServiceSurTableMrv<TServiceRelationEleveJeuCoefficient, TXiRelationEleveJeuCoefficient>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveJeuCoefficient>(
          "IServiceRelationEleveJeuCoefficient")});
  EnregistrerServiceECTSEleve();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceECTSEleve", &CreerServiceSurTableMrv<TServiceECTSEleve, TXiECTSEleve>,
      {InterfaceServiceLocalMrv<IServiceECTSEleve>("IServiceECTSEleve")});
  EnregistrerServiceMaquetteReleve();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMaquetteReleve", &CreerServiceSurTableMrv<TServiceMaquetteReleve, TXiMaquetteReleve>,
      {InterfaceServiceLocalMrv<IServiceMaquetteReleve>("IServiceMaquetteReleve")});
  EnregistrerServiceItemLivretScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceItemLivretScolaire",
      &CreerServiceSurTableMrv<TServiceItemLivretScolaire, TXiItemLivretScolaire>,
      {InterfaceServiceLocalMrv<IServiceItemLivretScolaire>("IServiceItemLivretScolaire")});
  EnregistrerServiceEvaluationLivretScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEvaluationLivretScolaire",
      &CreerServiceSurTableMrv<TServiceEvaluationLivretScolaire, TXiEvaluationLivretScolaire>,
      {InterfaceServiceLocalMrv<IServiceEvaluationLivretScolaire>(
          "IServiceEvaluationLivretScolaire")});
  EnregistrerServiceInfosLivretScolaireEleve();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInfosLivretScolaireEleve",
      &CreerServiceSurTableMrv<TServiceInfosLivretScolaireEleve, TXiInfosLivretScolaireEleve>,
      {InterfaceServiceLocalMrv<IServiceInfosLivretScolaireEleve>(
          "IServiceInfosLivretScolaireEleve")});
  EnregistrerServiceEnseignementLivretScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEnseignementLivretScolaire",
      &CreerServiceSurTableMrv<TServiceEnseignementLivretScolaire, TXiEnseignementLivretScolaire>,
      {InterfaceServiceLocalMrv<IServiceEnseignementLivretScolaire>(
          "IServiceEnseignementLivretScolaire")});
  EnregistrerServiceLivretScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLivretScolaire",
      &CreerServiceSurTableMrv<TServiceLivretScolaire, TXiEnseignementLivretScolaire>,
      {InterfaceServiceLocalMrv<IServiceLivretScolaire>("IServiceLivretScolaire")});
  EnregistrerServiceCorrespondanceLivretScolaire();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCorrespondanceLivretScolaire",
      &CreerServiceSurTableMrv<TServiceCorrespondanceLivretScolaire,
                               TXiCorrespondanceLivretScolaire>,
      {InterfaceServiceLocalMrv<IServiceCorrespondanceLivretScolaire>(
          "IServiceCorrespondanceLivretScolaire")});
  EnregistrerServiceBulletin();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceBulletin", &CreerServiceSurTableMrv<TServiceBulletin, TXiBulletin>,
      {InterfaceServiceLocalMrv<IServiceBulletin>("IServiceBulletin")});
}

}  // namespace calvane
