#include "application/bases/FabriquesServicesAdministrationMrv.h"

#include "application/bases/FabriqueServiceSurTableMrv.h"
#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/RuzBase.h"
#include "foundation/invocation/ServiceInvocable.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "platform/dossiers/Dossiers.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/contacts/Requetes_Authentifiant.h"
#include "schooldata/dep/ParametresDEP.h"
#include "schooldata/dep/TableMrv_DemiJourneeFermeeDEP.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/entreprises/ServiceMaitreDeStage.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/fichiers/TableMrv_RapportDImport.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/journal/TableMrv_InformationBase.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ParametresCPArchivage.h"
#include "schooldata/parametres/ParametresCPSauvegarde.h"
#include "schooldata/personnels/ServicePersonnel.h"
#include "schooldata/professeurs/ServiceMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/DBase.h"
#include "services/administration/ErreursExtractionArchive.h"
#include "services/administration/ImplServiceCP_Archivage.h"
#include "services/administration/ImplServiceCP_LiveEdu.h"
#include "services/administration/ImplServiceCP_Maileva.h"
#include "services/administration/ImplServiceCP_RapportDImport.h"
#include "services/administration/ImplServiceCP_Sauvegarde.h"
#include "services/administration/ImplServiceMrv_ClasseHistorique.h"
#include "services/administration/ImplServiceMrv_DocJointEtablissement.h"
#include "services/administration/ImplServiceMrv_GestionDEP.h"
#include "services/administration/ImplServiceMrv_GestionExportDonneesVersENT.h"
#include "services/administration/ImplServiceMrv_GestionImportation.h"
#include "services/administration/ImplServiceMrv_InformationBase.h"
#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"
#include "services/personnels/ServiceMrv_InspecteurPedagogique.h"
#include "shared/application/PersistanceParametresApplicatif.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/responsables/ServiceResponsable.h"

namespace calvane {

namespace {

// The base behind the list's base image (or behind the base, when that is the image).
TBaseXi* BaseServiceAdministration(const TContexteServiceLocalMrv& AContexte) {
  for (IInterface* candidat : {AContexte.RuzBase, AContexte.Base})
    if (auto* image = dynamic_cast<TRuzBase*>(candidat))
      if (TBaseXi* base = image->GetBaseXi()) return base;
  return nullptr;
}

TRef<IInterface> CreerServiceMailevaCP(const TContexteServiceLocalMrv& AContexte) {
  TBaseXi* base = BaseServiceAdministration(AContexte);
  if (!base) return nullptr;
  return Creer<TServiceMailevaCP>(AContexte.Liste, *base, DossierDonneesApplication(),
                                  &PersistanceParametresApplicatif);
}

// A service over one table of the list's base; none when the base lacks the table.
template <class Service, class Table>
TRef<IInterface> CreerServiceSurTable(const TContexteServiceLocalMrv& AContexte) {
  TBaseXi* base = BaseServiceAdministration(AContexte);
  Table* table = base ? TableDeBaseSiPresente<Table>(*base) : nullptr;
  if (!table) return nullptr;
  return Creer<Service>(AContexte.Liste, *table, *base);
}

// A settings service over the general and the single-user block of the list's base.
template <class Service, class General, class Monoposte>
TRef<IInterface> CreerServiceMonoposte(const TContexteServiceLocalMrv& AContexte) {
  TBaseXi* base = BaseServiceAdministration(AContexte);
  General* general = base ? ParametresDeBaseSiPresent<General>(*base) : nullptr;
  Monoposte* monoposte = base ? ParametresDeBaseSiPresent<Monoposte>(*base) : nullptr;
  if (!general || !monoposte) return nullptr;
  return Creer<Service>(AContexte.Liste, *general, *monoposte, *base);
}

TRef<IInterface> CreerServiceRapportDImport(const TContexteServiceLocalMrv& AContexte) {
  TBaseXi* base = BaseServiceAdministration(AContexte);
  auto* fichiers = base ? TableDeBaseSiPresente<TXiFichierExterne>(*base) : nullptr;
  auto* rapports = base ? TableDeBaseSiPresente<TXiRapportDImport>(*base) : nullptr;
  if (!fichiers || !rapports) return nullptr;
  return Creer<TServiceRapportDImport>(AContexte.Liste, *fichiers, *rapports, *base);
}

// The person service answering I in the list that owns the service being made.
template <class I>
TRef<I> ServicePersonnes(TListeProxiesServicesInvocables& AListe) {
  if (!AListe.ProxyRecense(I::IID)) throw EOperationNonApplicable("ModifierLoginCAS");
  return AListe.GetProxyParInterface<I>();
}

// One kind of person of the portal's reply: its login queries and its service, found in the
// list when a login is stored.
template <class Requetes, class I>
TypePersonnesENT PersonnesENT(TBaseXiMrv& ABase, TListeProxiesServicesInvocables& AListe) {
  TypePersonnesENT personnes;
  personnes.Requetes = ABase.Requetes<Requetes>();
  personnes.ModifierLoginCAS = [&AListe](uint32_t APersonne, const TypeLoginChiffre& ALogin) {
    ServicePersonnes<I>(AListe)->ModifierLoginCAS(APersonne, ALogin);
  };
  return personnes;
}

TRef<IInterface> CreerServiceGestionExportDonneesVersENT(
    const TContexteServiceLocalMrv& AContexte) {
  auto* base = dynamic_cast<TBaseXiMrv*>(BaseServiceAdministration(AContexte));
  if (!base) return nullptr;
  TListeProxiesServicesInvocables& liste = AContexte.Liste;
  // In the order of the reply's sections.
  TypeTablePersonnesENT personnes = {
      PersonnesENT<TRequetesAuthentifiantProfesseur, IServiceProfesseur>(*base, liste),
      PersonnesENT<TRequetesAuthentifiantEleve, IServiceEleve>(*base, liste),
      PersonnesENT<TRequetesAuthentifiantResponsable, IServiceResponsable>(*base, liste),
      PersonnesENT<TRequetesAuthentifiantMaitreDeStage, IServiceMaitreDeStage>(*base, liste),
      PersonnesENT<TRequetesAuthentifiantInspecteur, IServiceInspecteurPedagogique>(*base, liste),
      PersonnesENT<TRequetesAuthentifiantPersonnel, IServicePersonnel>(*base, liste),
  };
  return Creer<TServiceGestionExportDonneesVersENT>(liste, *base, std::move(personnes));
}

TRef<IInterface> CreerServiceGestionDEP(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  auto* base = image ? dynamic_cast<TBaseXiMrv*>(image->GetBaseXi()) : nullptr;
  auto* table = base ? TableDeBaseSiPresente<TXiDemiJourneeFermeeDEP>(*base) : nullptr;
  auto* bloc = base ? ParametresDeBaseSiPresent<TParametresDEP>(*base) : nullptr;
  if (!table || !bloc || !base->Blocs().Annee) return nullptr;
  return TServiceInvocable::CreerService<TServiceGestionDEP>(AContexte.Liste, *image, *table,
                                                             static_cast<IParametresDEPRW&>(*bloc),
                                                             *base->Blocs().Annee, *base);
}

// A service over one table of the list's base whose parameters carry row numbers of the base's
// stored image; none when the base lacks the table.
template <class Service, class Table>
TRef<IInterface> CreerServiceNumerosSurTable(const TContexteServiceLocalMrv& AContexte) {
  TRuzBase* image = ImageServiceLocalMrv(AContexte);
  TBaseXi* base = image ? image->GetBaseXi() : nullptr;
  Table* table = base ? TableDeBaseSiPresente<Table>(*base) : nullptr;
  if (!table) return nullptr;
  return TServiceInvocable::CreerService<Service>(AContexte.Liste, *image, *table, *base);
}

}  // namespace

void EnregistrerFabriquesServicesAdministrationMrv() {
  // What the data server may send back when it cannot extract an archive.
  EnregistrerErreursExtractionArchive();
  EnregistrerServiceMailevaCP();
  EnregistrerServiceLiveEdu();
  EnregistrerServiceDocJointEtablissement();
  EnregistrerServiceArchivage();
  EnregistrerServiceSauvegarde();
  EnregistrerServiceRapportDImport();
  EnregistrerServicesInternetRelationDocJointEtablissement();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMailevaCP", &CreerServiceMailevaCP,
      {{"IServiceMailevaCP", IServiceMailevaCP::IID, &ProxyGeneriqueDe<IServiceMailevaCP>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLiveEdu", &CreerServiceSurTable<TServiceLiveEdu, TXiLiveEdu>,
      {{"IServiceLiveEdu", IServiceLiveEdu::IID, &ProxyGeneriqueDe<IServiceLiveEdu>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceArchivage",
      &CreerServiceMonoposte<TServiceArchivage, TParametresArchivage,
                             TParametresArchivageMonoposte>,
      {{"IServiceArchivage", IServiceArchivage::IID, &ProxyGeneriqueDe<IServiceArchivage>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceSauvegarde",
      &CreerServiceMonoposte<TServiceSauvegarde, TParametresSauvegarde,
                             TParametresSauvegardeMonoposte>,
      {{"IServiceSauvegarde", IServiceSauvegarde::IID, &ProxyGeneriqueDe<IServiceSauvegarde>}});
  TFabriquesServicesLocauxMrv::Enregistrer("TServiceRapportDImport", &CreerServiceRapportDImport,
                                           {{"IServiceRapportDImport", IServiceRapportDImport::IID,
                                             &ProxyGeneriqueDe<IServiceRapportDImport>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDocJointEtablissement",
      &CreerServiceSurTableMrv<TServiceDocJointEtablissement, TXiDocJointEtablissement>,
      {{"IServiceDocJointEtablissement", IServiceDocJointEtablissement::IID,
        &ProxyGeneriqueDe<IServiceDocJointEtablissement>},
       {"IServiceDocJointEtablissementServeur", IServiceDocJointEtablissementServeur::IID,
        &ProxyGeneriqueDe<IServiceDocJointEtablissementServeur>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationActualiteDocJointEtablissement",
      &CreerServiceSurTableMrv<TServiceInternetRelationActualiteDocJointEtablissement,
                               TXiInternetRelationActualiteDocJointEtablissement>,
      {{"IServiceInternetRelationActualiteDocJointEtablissement",
        IServiceInternetRelationActualiteDocJointEtablissement::IID,
        &ProxyGeneriqueDe<IServiceInternetRelationActualiteDocJointEtablissement>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationEvenementDocJointEtablissement",
      &CreerServiceSurTableMrv<TServiceInternetRelationEvenementDocJointEtablissement,
                               TXiInternetRelationEvenementDocJointEtablissement>,
      {{"IServiceInternetRelationEvenementDocJointEtablissement",
        IServiceInternetRelationEvenementDocJointEtablissement::IID,
        &ProxyGeneriqueDe<IServiceInternetRelationEvenementDocJointEtablissement>}});
  EnregistrerServiceClasseHistorique();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceClasseHistorique",
      &CreerServiceNumerosSurTable<TServiceClasseHistorique, TXiClasseHistorique>,
      {{"IServiceClasseHistorique", IServiceClasseHistorique::IID,
        &ProxyGeneriqueDe<IServiceClasseHistorique>}});
  EnregistrerServiceGestionExportDonneesVersENT();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionExportDonneesVersENT", &CreerServiceGestionExportDonneesVersENT,
      {{"IServiceGestionExportDonneesVersENT", IServiceGestionExportDonneesVersENT::IID,
        &ProxyGeneriqueDe<IServiceGestionExportDonneesVersENT>}});
  EnregistrerServiceInformationBase();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInformationBase",
      &CreerServiceNumerosSurTable<TServiceInformationBase, TXiInformationBase>,
      {{"IServiceInformationBase", IServiceInformationBase::IID,
        &ProxyGeneriqueDe<IServiceInformationBase>}});
  EnregistrerServiceGestionDEP();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionDEP", &CreerServiceGestionDEP,
      {{"IServiceGestionDEP", IServiceGestionDEP::IID, &ProxyGeneriqueDe<IServiceGestionDEP>}});
  EnregistrerServiceGestionImportation();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceGestionImportation", &CreerServiceDeBaseMrv<TServiceGestionImportation>,
      {InterfaceServiceLocalMrv<IServiceGestionImportation>("IServiceGestionImportation")});
  EnregistrerChainesDBase();
}

}  // namespace calvane
