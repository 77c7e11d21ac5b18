#include "application/bases/FabriquesServicesCompetencesMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "schooldata/competences/TableMrv_Competence.h"
#include "schooldata/competences/TableMrv_Evaluation.h"
#include "schooldata/competences/TableMrv_InfosBrevetEleve.h"
#include "schooldata/competences/TableMrv_NiveauDAcquisition.h"
#include "schooldata/competences/TableMrv_Palier.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationClassePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveElementPilier.h"
#include "schooldata/competences/TableMrv_RelationElevePilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationEleveSousItem.h"
#include "schooldata/competences/TableMrv_RelationEvaluationEleve.h"
#include "schooldata/competences/TableMrv_RelationEvaluationSousItem.h"
#include "schooldata/competences/TableMrv_RelationItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationPalierPilierDeCompetence.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveau.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauPersonnel.h"
#include "schooldata/competences/TableMrv_RelationSousItemNiveauProfesseur.h"
#include "schooldata/competences/TableMrv_SousItem.h"
#include "services/competences/ImplServiceMrv_Competence.h"
#include "services/competences/ImplServiceMrv_ElementPilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_Evaluation.h"
#include "services/competences/ImplServiceMrv_InfosBrevetEleve.h"
#include "services/competences/ImplServiceMrv_NiveauDAcquisition.h"
#include "services/competences/ImplServiceMrv_Palier.h"
#include "services/competences/ImplServiceMrv_PilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationClassePilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveElementPilier.h"
#include "services/competences/ImplServiceMrv_RelationElevePilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationEleveSousItem.h"
#include "services/competences/ImplServiceMrv_RelationItemNiveau.h"
#include "services/competences/ImplServiceMrv_RelationPalierPilierDeCompetence.h"
#include "services/competences/ImplServiceMrv_RelationSousItemNiveau.h"
#include "services/competences/ImplServiceMrv_SousItem.h"

namespace calvane {

void EnregistrerFabriquesServicesCompetencesMrv() {
  EnregistrerServiceRelationEleveCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveCompetence",
      &CreerServiceSurTableMrv<TServiceRelationEleveCompetence, TXiRelationEleveCompetence>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveCompetence>(
          "IServiceRelationEleveCompetence")});
  EnregistrerServicesEvaluation();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEvaluation", &CreerServiceSurTableMrv<TServiceEvaluation, TXiEvaluation>,
      {InterfaceServiceLocalMrv<IServiceEvaluation>("IServiceEvaluation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceEvaluationHistorique",
      &CreerServiceSurTableMrv<TServiceEvaluationHistorique, TXiEvaluationHistorique>,
      {InterfaceServiceLocalMrv<IServiceEvaluationHistorique>("IServiceEvaluationHistorique")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEvaluationSousItem",
      &CreerServiceSurTableMrv<TServiceRelationEvaluationSousItem, TXiRelationEvaluationSousItem>,
      {InterfaceServiceLocalMrv<IServiceRelationEvaluationSousItem>(
          "IServiceRelationEvaluationSousItem")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEvaluationEleve",
      &CreerServiceSurTableMrv<TServiceRelationEvaluationEleve, TXiRelationEvaluationEleve>,
      {InterfaceServiceLocalMrv<IServiceRelationEvaluationEleve>(
          "IServiceRelationEvaluationEleve")});
  EnregistrerServiceRelationEleveSousItem();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveSousItem",
      &CreerServiceSurTableMrv<TServiceRelationEleveSousItem, TXiRelationEleveSousItem>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveSousItem>("IServiceRelationEleveSousItem")});
  EnregistrerServiceRelationEleveElementPilier();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationEleveElementPilier",
      &CreerServiceSurTableMrv<TServiceRelationEleveElementPilier, TXiRelationEleveElementPilier>,
      {InterfaceServiceLocalMrv<IServiceRelationEleveElementPilier>(
          "IServiceRelationEleveElementPilier")});
  EnregistrerServiceNiveauDAcquisition();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNiveauDAcquisition",
      &CreerServiceSurTableMrv<TServiceNiveauDAcquisition, TXiNiveauDAcquisition>,
      {InterfaceServiceLocalMrv<IServiceNiveauDAcquisition>("IServiceNiveauDAcquisition")});
  EnregistrerServiceRelationItemNiveau();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationItemNiveau",
      &CreerServiceSurTableMrv<TServiceRelationItemNiveau, TXiRelationItemNiveau>,
      {InterfaceServiceLocalMrv<IServiceRelationItemNiveau>("IServiceRelationItemNiveau")});
  EnregistrerServiceRelationSousItemNiveau();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSousItemNiveau",
      &CreerServiceSurTableMrv<TServiceRelationSousItemNiveau, TXiRelationSousItemNiveau>,
      {InterfaceServiceLocalMrv<IServiceRelationSousItemNiveau>("IServiceRelationSousItemNiveau")});
  EnregistrerServiceRelationSousItemNiveauPersonnel();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSousItemNiveauPersonnel",
      &CreerServiceSurTableMrv<TServiceRelationSousItemNiveauPersonnel,
                               TXiRelationSousItemNiveauPersonnel>,
      {InterfaceServiceLocalMrv<IServiceRelationSousItemNiveauPersonnel>(
          "IServiceRelationSousItemNiveauPersonnel")});
  EnregistrerServiceRelationSousItemNiveauProfesseur();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationSousItemNiveauProfesseur",
      &CreerServiceSurTableMrv<TServiceRelationSousItemNiveauProfesseur,
                               TXiRelationSousItemNiveauProfesseur>,
      {InterfaceServiceLocalMrv<IServiceRelationSousItemNiveauProfesseur>(
          "IServiceRelationSousItemNiveauProfesseur")});
  EnregistrerServiceRelationElevePilierDeCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationElevePilierDeCompetence",
      &CreerServiceSurTableMrv<TServiceRelationElevePilierDeCompetence,
                               TXiRelationElevePilierDeCompetence>,
      {InterfaceServiceLocalMrv<IServiceRelationElevePilierDeCompetence>(
          "IServiceRelationElevePilierDeCompetence")});
  EnregistrerServiceInfosBrevetEleve();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInfosBrevetEleve",
      &CreerServiceSurTableMrv<TServiceInfosBrevetEleve, TXiInfosBrevetEleve>,
      {InterfaceServiceLocalMrv<IServiceInfosBrevetEleve>("IServiceInfosBrevetEleve")});
  EnregistrerServiceSousItem();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSousItem", &CreerServiceSurTableMrv<TServiceSousItem, TXiSousItem>,
      {InterfaceServiceLocalMrv<IServiceSousItem>("IServiceSousItem")});
  EnregistrerServiceRelationPalierPilierDeCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationPalierPilierDeCompetence",
      &CreerServiceSurTableMrv<TServiceRelationPalierPilierDeCompetence,
                               TXiRelationPalierPilierDeCompetence>,
      {InterfaceServiceLocalMrv<IServiceRelationPalierPilierDeCompetence>(
          "IServiceRelationPalierPilierDeCompetence")});
  EnregistrerServiceRelationClassePilierDeCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationClassePilierDeCompetence",
      &CreerServiceSurTableMrv<TServiceRelationClassePilierDeCompetence,
                               TXiRelationClassePilierDeCompetence>,
      {InterfaceServiceLocalMrv<IServiceRelationClassePilierDeCompetence>(
          "IServiceRelationClassePilierDeCompetence")});
  EnregistrerServicePilierDeCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePilierDeCompetence",
      &CreerServiceSurTableMrv<TServicePilierDeCompetence, TXiPilierDeCompetence>,
      {InterfaceServiceLocalMrv<IServicePilierDeCompetence>("IServicePilierDeCompetence")});
  EnregistrerServicePalier();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePalier", &CreerServiceSurTableMrv<TServicePalier, TXiPalier>,
      {InterfaceServiceLocalMrv<IServicePalier>("IServicePalier")});
  EnregistrerServiceCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceCompetence", &CreerServiceSurTableMrv<TServiceCompetence, TXiCompetence>,
      {InterfaceServiceLocalMrv<IServiceCompetence>("IServiceCompetence")});
  EnregistrerServiceElementPilierDeCompetence();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceElementPilierDeCompetence",
      &CreerServiceSurTableMrv<TServiceElementPilierDeCompetence, TXiElementPilierDeCompetence>,
      {InterfaceServiceLocalMrv<IServiceElementPilierDeCompetence>(
          "IServiceElementPilierDeCompetence")});
}

}  // namespace calvane
