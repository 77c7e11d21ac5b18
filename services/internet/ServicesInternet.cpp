#include "services/internet/ServicesInternet.h"

#include "services/internet/ServiceMrv_IManuelSSO.h"
#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"
#include "storage/tables/droits/ServicePrecisionDroit.h"
#include "storage/tables/professeurs/ServiceIManuel.h"

namespace calvane {

void EnregistrerServicesInternet() {
  EnregistrerServicesDeListe<TServicesInternetMrv>();
  TRegistreInterfacesInvocables::Enregistrer(IServiceIManuel::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceIManuelSSO::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceLiveEduUtilisateur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServicePrecisionDroit::Table());
}

}  // namespace calvane
