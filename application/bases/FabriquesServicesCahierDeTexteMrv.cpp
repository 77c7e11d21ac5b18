#include "application/bases/FabriquesServicesCahierDeTexteMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/basestockee/RuzBase.h"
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
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/ImplServiceMrv_CahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_CategorieCahierDeTexte.h"
#include "services/cahierdetexte/ImplServiceMrv_ContenuDeCours.h"
#include "services/cahierdetexte/ImplServiceMrv_DocumentJoint.h"
#include "services/cahierdetexte/ImplServiceMrv_DossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_ModeleTravailAFaire.h"
#include "services/cahierdetexte/ImplServiceMrv_Progression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationCahierDeTexteElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDocumentJointTAF.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgression.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgressionElement.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationProgressionProfesseur.h"
#include "services/cahierdetexte/ImplServiceMrv_RelationTravailAFaireEleve.h"
#include "services/cahierdetexte/ImplServiceMrv_TravailAFaire.h"
#include "services/cahierdetexte/ImplServiceMrv_VisaCahierDeTexte.h"

namespace calvane {

namespace {

template <class Service, class Table, class I>
void EnregistrerFabrique(const char* AClasse, const char* AInterface) {
  TFabriquesServicesLocauxMrv::Enregistrer(AClasse, &CreerServiceSurTableMrv<Service, Table>,
                                           {InterfaceServiceLocalMrv<I>(AInterface)});
}

}  // namespace

void EnregistrerFabriqueServiceDocumentJointMrv() {
  EnregistrerServiceDocumentJoint();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDocumentJoint", &CreerServiceSurTableMrv<TServiceDocumentJoint, TXiDocumentJoint>,
      {{"IServiceDocumentJoint", IServiceDocumentJoint::IID,
        &ProxyGeneriqueDe<IServiceDocumentJoint>},
       {"IServiceDocumentJointServeur", IServiceDocumentJointServeur::IID,
        &ProxyGeneriqueDe<IServiceDocumentJointServeur>}});
}

void EnregistrerFabriquesServicesCahierDeTexteMrv() {
  EnregistrerServiceCahierDeTexte();
  EnregistrerServiceCategorieCahierDeTexte();
  EnregistrerServiceRelationCahierDeTexteElement();
  EnregistrerServiceContenuDeCours();
  EnregistrerServiceTravailAFaire();
  EnregistrerServiceVisaCahierDeTexte();
  EnregistrerServiceRelationTravailAFaireEleve();
  EnregistrerServiceProgression();
  EnregistrerServiceDossierProgression();
  EnregistrerServiceRelationDossierProgression();
  EnregistrerServiceRelationDossierProgressionElement();
  EnregistrerServiceRelationProgressionProfesseur();
  EnregistrerServiceRelationDocumentJointTAF();
  EnregistrerServiceModeleTravailAFaire();
  EnregistrerFabrique<TServiceCahierDeTexte, TXiCahierDeTexte, IServiceCahierDeTexte>(
      "TServiceCahierDeTexte", "IServiceCahierDeTexte");
  EnregistrerFabrique<TServiceCategorieCahierDeTexte, TXiCategorieCahierDeTexte,
                      IServiceCategorieCahierDeTexte>("TServiceCategorieCahierDeTexte",
                                                      "IServiceCategorieCahierDeTexte");
  EnregistrerFabrique<TServiceRelationCahierDeTexteElement, TXiRelationCahierDeTexteElement,
                      IServiceRelationCahierDeTexteElement>("TServiceRelationCahierDeTexteElement",
                                                            "IServiceRelationCahierDeTexteElement");
  EnregistrerFabrique<TServiceContenuDeCours, TXiContenuDeCours, IServiceContenuDeCours>(
      "TServiceContenuDeCours", "IServiceContenuDeCours");
  EnregistrerFabrique<TServiceTravailAFaire, TXiTravailAFaire, IServiceTravailAFaire>(
      "TServiceTravailAFaire", "IServiceTravailAFaire");
  EnregistrerFabrique<TServiceVisaCahierDeTexte, TXiVisaCahierDeTexte, IServiceVisaCahierDeTexte>(
      "TServiceVisaCahierDeTexte", "IServiceVisaCahierDeTexte");
  EnregistrerFabrique<TServiceRelationTravailAFaireEleve, TXiRelationTravailAFaireEleve,
                      IServiceRelationTravailAFaireEleve>("TServiceRelationTravailAFaireEleve",
                                                          "IServiceRelationTravailAFaireEleve");
  EnregistrerFabrique<TServiceProgression, TXiProgression, IServiceProgression>(
      "TServiceProgression", "IServiceProgression");
  EnregistrerFabrique<TServiceDossierProgression, TXiDossierProgression,
                      IServiceDossierProgression>("TServiceDossierProgression",
                                                  "IServiceDossierProgression");
  EnregistrerFabrique<TServiceRelationDossierProgression, TXiRelationDossierProgression,
                      IServiceRelationDossierProgression>("TServiceRelationDossierProgression",
                                                          "IServiceRelationDossierProgression");
  EnregistrerFabrique<TServiceRelationDossierProgressionElement,
                      TXiRelationDossierProgressionElement,
                      IServiceRelationDossierProgressionElement>(
      "TServiceRelationDossierProgressionElement", "IServiceRelationDossierProgressionElement");
  EnregistrerFabrique<TServiceRelationProgressionProfesseur, TXiRelationProgressionProfesseur,
                      IServiceRelationProgressionProfesseur>(
      "TServiceRelationProgressionProfesseur", "IServiceRelationProgressionProfesseur");
  EnregistrerFabriqueServiceDocumentJointMrv();
  EnregistrerFabrique<TServiceRelationDocumentJointTAF, TXiRelationDocumentJointTAF,
                      IServiceRelationDocumentJointTAF>("TServiceRelationDocumentJointTAF",
                                                        "IServiceRelationDocumentJointTAF");
  EnregistrerFabrique<TServiceModeleTravailAFaire, TXiModeleTravailAFaire,
                      IServiceModeleTravailAFaire>("TServiceModeleTravailAFaire",
                                                   "IServiceModeleTravailAFaire");
}

}  // namespace calvane
