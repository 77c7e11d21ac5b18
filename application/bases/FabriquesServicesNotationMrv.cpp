#include "application/bases/FabriquesServicesNotationMrv.h"

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/matieres/TableMrv_RelationProfMetaMatiere.h"
#include "schooldata/notation/TableMrv_Appreciation.h"
#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_MasqueNote.h"
#include "schooldata/notation/TableMrv_Mention.h"
#include "schooldata/notation/TableMrv_NoteDEleve.h"
#include "schooldata/notation/TableMrv_RelationDevoirService.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/notation/ImplServiceMrv_Appreciation.h"
#include "services/notation/ImplServiceMrv_AppreciationAnnuelle.h"
#include "services/notation/ImplServiceMrv_AppreciationGenerique.h"
#include "services/notation/ImplServiceMrv_Devoir.h"
#include "services/notation/ImplServiceMrv_ExecutionQCM.h"
#include "services/notation/ImplServiceMrv_MasqueNote.h"
#include "services/notation/ImplServiceMrv_Mention.h"
#include "services/notation/ImplServiceMrv_NoteDEleve.h"
#include "services/notation/ImplServiceMrv_Ponderation.h"
#include "services/notation/ImplServiceMrv_RelationDevoirService.h"
#include "services/notation/ImplServiceMrv_RelationExecutionQCMRepondant.h"
#include "services/notation/ImplServiceMrv_RelationPeriodeNotationEleve.h"
#include "services/notation/ImplServiceMrv_RelationProfMetaMatiere.h"

namespace calvane {

namespace {

// A service over one table of the base, declaring its own proxies; none without the table.
template <class Service, class Table>
TRef<IInterface> CreerServiceNotation(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  if (!image || !TableDeBaseSiPresente<Table>(*image->GetBaseXi())) return nullptr;
  return TServiceInvocable::CreerService<Service>(AContexte.Liste, *image, *image->GetBaseXi());
}

template <class I>
TInterfaceServiceLocalMrv InterfaceNotation(const char* ANom) {
  return {ANom, I::IID, &ProxyGeneriqueDe<I>};
}

}  // namespace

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
      "TServiceDevoir", &CreerServiceNotation<TServiceDevoir, TXiDevoir>,
      {InterfaceNotation<IServiceDevoir>("IServiceDevoir"),
       InterfaceNotation<IServiceDevoirServeur>("IServiceDevoirServeur")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceNoteDEleve", &CreerServiceNotation<TServiceNoteDEleve, TXiNoteDEleve>,
      {InterfaceNotation<IServiceNoteDEleve>("IServiceNoteDEleve")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMasqueNote", &CreerServiceNotation<TServiceMasqueNote, TXiMasqueNote>,
      {InterfaceNotation<IServiceMasqueNote>("IServiceMasqueNote")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationDevoirService",
      &CreerServiceNotation<TServiceRelationDevoirService, TXiRelationDevoirService>,
      {InterfaceNotation<IServiceRelationDevoirService>("IServiceRelationDevoirService")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationProfMetaMatiere",
      &CreerServiceNotation<TServiceRelationProfMetaMatiere, TXiRelationProfMetaMatiere>,
      {InterfaceNotation<IServiceRelationProfMetaMatiere>("IServiceRelationProfMetaMatiere")});
  TFabriquesServicesLocauxMrv::Enregistrer("TServiceMention",
                                           &CreerServiceNotation<TServiceMention, TXiMention>,
                                           {InterfaceNotation<IServiceMention>("IServiceMention")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServicePonderation", &CreerServiceNotation<TServicePonderation, TXiPonderation>,
      {InterfaceNotation<IServicePonderation>("IServicePonderation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceRelationPeriodeNotationEleve",
      &CreerServiceNotation<TServiceRelationPeriodeNotationEleve, TXiRelationPeriodeNotationEleve>,
      {InterfaceNotation<IServiceRelationPeriodeNotationEleve>(
          "IServiceRelationPeriodeNotationEleve")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciation", &CreerServiceNotation<TServiceAppreciation, TXiAppreciation>,
      {InterfaceNotation<IServiceAppreciation>("IServiceAppreciation")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciationAnnuelle",
      &CreerServiceNotation<TServiceAppreciationAnnuelle, TXiAppreciationAnnuelle>,
      {InterfaceNotation<IServiceAppreciationAnnuelle>("IServiceAppreciationAnnuelle")});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceAppreciationGenerique",
      &CreerServiceNotation<TServiceAppreciationGenerique, TXiAppreciationGenerique>,
      {InterfaceNotation<IServiceAppreciationGenerique>("IServiceAppreciationGenerique")});
}

}  // namespace calvane
