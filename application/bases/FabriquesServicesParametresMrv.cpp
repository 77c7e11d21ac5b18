#include "application/bases/FabriquesServicesParametresMrv.h"

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/stockage/RuzBase.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/parametres/BlocsBaseXiMrv.h"
#include "schooldata/parametres/ServiceParametresImportZav.h"
#include "schooldata/parametres/ServiceParametresTachesAuto.h"

namespace calvane {

namespace {

// The school base behind the list's base image (or behind the base, when that is the image).
TBaseXiMrv* BaseScolaireServiceParametres(const TContexteServiceLocalMrv& AContexte) {
  for (IInterface* candidat : {AContexte.RuzBase, AContexte.Base})
    if (auto* image = dynamic_cast<TRuzBase*>(candidat))
      if (auto* base = dynamic_cast<TBaseXiMrv*>(image->GetBaseXi())) return base;
  return nullptr;
}

TRef<IInterface> CreerServiceParametresTachesAuto(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().TachesAuto) return nullptr;
  // The base outlives its list of services, which owns the service.
  return Creer<TServiceParametresTachesAuto>(*base->Blocs().TachesAuto, [base] {
    const auto* etablissements = base->Requetes<TRequetesEtablissementBase>();
    return etablissements ? etablissements->NumeroRNEPrincipal() : std::string();
  });
}

TRef<IProxyServiceInvocable> ProxyServiceParametresTachesAuto(const TGUID&,
                                                              bool AAsynchronePossible,
                                                              int32_t ATypesDeClient) {
  return TProxyGeneriqueServiceInvocable::De<IServiceParametresTachesAuto>(AAsynchronePossible,
                                                                           ATypesDeClient);
}

TRef<IInterface> CreerServiceParametresImportZav(const TContexteServiceLocalMrv& AContexte) {
  TBaseXiMrv* base = BaseScolaireServiceParametres(AContexte);
  if (!base || !base->Blocs().TachesAuto) return nullptr;
  return Creer<TServiceParametresImportZav>(*base->Blocs().TachesAuto);
}

TRef<IProxyServiceInvocable> ProxyServiceParametresImportZav(const TGUID&, bool AAsynchronePossible,
                                                             int32_t ATypesDeClient) {
  return TProxyGeneriqueServiceInvocable::De<IServiceParametresImportZav>(AAsynchronePossible,
                                                                          ATypesDeClient);
}

}  // namespace

void EnregistrerFabriquesServicesParametresMrv() {
  EnregistrerServiceParametresTachesAuto();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresTachesAuto", &CreerServiceParametresTachesAuto,
      {{"IServiceParametresTachesAuto", IServiceParametresTachesAuto::IID,
        &ProxyServiceParametresTachesAuto}});
  EnregistrerServiceParametresImportZav();
  TFabriquesServicesLocauxMrv::Enregistrer(
      "TServiceParametresImportZav", &CreerServiceParametresImportZav,
      {{"IServiceParametresImportZav", IServiceParametresImportZav::IID,
        &ProxyServiceParametresImportZav}});
}

}  // namespace calvane
