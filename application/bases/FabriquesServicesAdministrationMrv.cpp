#include "application/bases/FabriquesServicesAdministrationMrv.h"

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/base/BaseXi.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "platform/dossiers/Dossiers.h"
#include "services/administration/ImplServiceCP_LiveEdu.h"
#include "services/administration/ImplServiceCP_Maileva.h"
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

TRef<IInterface> CreerServiceLiveEdu(const TContexteServiceLocalMrv& AContexte) {
  TBaseXi* base = BaseServiceAdministration(AContexte);
  auto* table =
      base ? dynamic_cast<TXiLiveEdu*>(base->GetTableFromType(TXiLiveEdu::ClasseStatique()))
           : nullptr;
  if (!table) return nullptr;
  return Creer<TServiceLiveEdu>(AContexte.Liste, *table, *base);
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
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceMailevaCP", &CreerServiceMailevaCP,
      {{"IServiceMailevaCP", IServiceMailevaCP::IID, &ProxyGenerique<IServiceMailevaCP>}});
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceLiveEdu", &CreerServiceLiveEdu,
      {{"IServiceLiveEdu", IServiceLiveEdu::IID, &ProxyGenerique<IServiceLiveEdu>}});
}

}  // namespace calvane
