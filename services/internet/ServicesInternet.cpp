#include "services/internet/ServicesInternet.h"

#include "services/interfaces/droits/ServicePrecisionDroit.h"
#include "services/interfaces/professeurs/ServiceIManuel.h"
#include "services/internet/ServiceMrv_IManuelSSO.h"
#include "services/internet/ServiceMrv_LiveEduUtilisateur.h"

namespace calvane {

void EnregistrerServicesInternet() {
  EnregistrerServicesDeListe<TServicesInternetMrv>();
  TRegistreInterfacesInvocables::Enregistrer(IServiceIManuel::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceIManuelSSO::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServiceLiveEduUtilisateur::Table());
  TRegistreInterfacesInvocables::Enregistrer(IServicePrecisionDroit::Table());
}

}  // namespace calvane
