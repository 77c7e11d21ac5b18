#include "application/bases/FabriquesServicesAdministrationMrv.h"

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "platform/dossiers/Dossiers.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/ImplServiceCP_LiveEdu.h"
#include "services/administration/ImplServiceCP_Maileva.h"
#include "services/administration/ImplServiceMrv_DocJointEtablissement.h"
#include "services/administration/ImplServiceMrv_InternetRelationDocJointEtablissement.h"
#include "shared/application/PersistanceParametresApplicatif.h"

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

template <class I>
TRef<IProxyServiceInvocable> ProxyGenerique(const TGUID&, bool AAsynchronePossible,
                                            int32_t ATypesDeClient) {
  return TProxyGeneriqueServiceInvocable::De<I>(AAsynchronePossible, ATypesDeClient);
}

}  // namespace

void EnregistrerFabriquesServicesAdministrationMrv() {
  EnregistrerServiceMailevaCP();
  EnregistrerServiceLiveEdu();
  EnregistrerServiceDocJointEtablissement();
  EnregistrerServicesInternetRelationDocJointEtablissement();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMailevaCP", &CreerServiceMailevaCP,
      {{"IServiceMailevaCP", IServiceMailevaCP::IID, &ProxyGenerique<IServiceMailevaCP>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLiveEdu", &CreerServiceSurTable<TServiceLiveEdu, TXiLiveEdu>,
      {{"IServiceLiveEdu", IServiceLiveEdu::IID, &ProxyGenerique<IServiceLiveEdu>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceDocJointEtablissement",
      &CreerServiceSurTable<TServiceDocJointEtablissement, TXiDocJointEtablissement>,
      {{"IServiceDocJointEtablissement", IServiceDocJointEtablissement::IID,
        &ProxyGenerique<IServiceDocJointEtablissement>},
       {"IServiceDocJointEtablissementServeur", IServiceDocJointEtablissementServeur::IID,
        &ProxyGenerique<IServiceDocJointEtablissementServeur>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationActualiteDocJointEtablissement",
      &CreerServiceSurTable<TServiceInternetRelationActualiteDocJointEtablissement,
                            TXiInternetRelationActualiteDocJointEtablissement>,
      {{"IServiceInternetRelationActualiteDocJointEtablissement",
        IServiceInternetRelationActualiteDocJointEtablissement::IID,
        &ProxyGenerique<IServiceInternetRelationActualiteDocJointEtablissement>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceInternetRelationEvenementDocJointEtablissement",
      &CreerServiceSurTable<TServiceInternetRelationEvenementDocJointEtablissement,
                            TXiInternetRelationEvenementDocJointEtablissement>,
      {{"IServiceInternetRelationEvenementDocJointEtablissement",
        IServiceInternetRelationEvenementDocJointEtablissement::IID,
        &ProxyGenerique<IServiceInternetRelationEvenementDocJointEtablissement>}});
}

}  // namespace calvane
