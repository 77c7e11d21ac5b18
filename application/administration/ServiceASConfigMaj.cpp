#include "application/administration/ServiceASConfigMaj.h"

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TServiceASConfigMaj::TServiceASConfigMaj(TListeProxiesServicesInvocables& AListe,
                                         TRef<IServiceASConfigMaj> AClient)
    : TServiceInvocable(AListe), FClient(std::move(AClient)) {}

void TServiceASConfigMaj::DeclarerProxies() {
  RecenserInterface<IServiceASConfigMaj>(false, KMasqueClientsAdministration);
}

IServiceASConfigMaj& TServiceASConfigMaj::Client() {
  if (!FClient) throw Exception("Erreur interne : Pas de client du service de mise à jour");
  return *FClient;
}

void TServiceASConfigMaj::GetInformations(TypeParamClientSvcMaj& AParam, bool& AConnecte,
                                          TypeVersion& AMeilleureVersion) {
  Client().GetInformations(AParam, AConnecte, AMeilleureVersion);
}

void TServiceASConfigMaj::SetParam(const TypeParamClientSvcMaj& AParam) {
  Client().SetParam(AParam);
}

void TServiceASConfigMaj::SetMeilleureVersion(const TypeVersion& AVersion) {
  Client().SetMeilleureVersion(AVersion);
}

void TServiceASConfigMaj::ChercherDerniereVersionEx(bool AForcerInterrogation,
                                                    TypeVersion& AVersion) {
  Client().ChercherDerniereVersionEx(AForcerInterrogation, AVersion);
}

bool TServiceASConfigMaj::VersionDisponible(const TypeVersion& AVersion) {
  return Client().VersionDisponible(AVersion);
}

void TServiceASConfigMaj::TelechargerVersion(const TypeVersion& AVersion) {
  Client().TelechargerVersion(AVersion);
}

int32_t TServiceASConfigMaj::NombreAutresClientsDeMemeExecutable() {
  return Client().NombreAutresClientsDeMemeExecutable();
}

void TServiceASConfigMaj::InstallerVersion(const TypeVersion& AVersion) {
  Client().InstallerVersion(AVersion);
}

bool TServiceASConfigMaj::ServiceTelechargementAccessible() {
  return Client().ServiceTelechargementAccessible();
}

bool TServiceASConfigMaj::DroitDEcrireDans(const std::string& ACheminUnc) {
  return Client().DroitDEcrireDans(ACheminUnc);
}

std::string TServiceASConfigMaj::GetJournal(const std::string& ACategories,
                                            int32_t AIndiceJournal) {
  return Client().GetJournal(ACategories, AIndiceJournal);
}

void TServiceASConfigMaj::Demarrer() {
  Client().Demarrer();
}

void TServiceASConfigMaj::AttendreConnexionServiceMaj() {
  Client().AttendreConnexionServiceMaj();
}

}  // namespace calvane
