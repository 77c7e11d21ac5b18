/*
 * Sends each security command to the web server through one private helper, Appeler, which fetches
 * the service, runs the command as a lambda and shows any error. Only Actualiser writes the cached
 * settings. The changes leave the cache alone, so a new value shows up in Parametres after the
 * next refresh and not right after the call.
 */
#include "admin/serveurs/GestionASSecuriteHttp.h"

#include "shared/messages/I_MessageSimple.h"

namespace calvane {

// The proxy is asked for again on every call and not kept, so a lost connection is noticed at the
// next command. Only exceptions derived from std::exception are caught and shown.
template <class F>
bool TGestionASSecuriteHttp::Appeler(F AAppel) {
  const TRef<IServiceASSecuriteHttp> service = FGestion.Proxy<IServiceASSecuriteHttp>();
  if (!service) return false;
  try {
    AAppel(*service);
    return true;
  } catch (const std::exception& erreur) {
    MessageInformation(erreur.what());
    return false;
  }
}

void TGestionASSecuriteHttp::Actualiser() {
  // When GetParametres throws, the assignment does not take place and the previous settings stay.
  Appeler([this](IServiceASSecuriteHttp& AService) { FParametres = AService.GetParametres(); });
}

bool TGestionASSecuriteHttp::AjouterIPAdressePrivilegiees(const std::string& AAdresse) {
  return Appeler(
      [&](IServiceASSecuriteHttp& AService) { AService.AjouterIPAdressePrivilegiees(AAdresse); });
}

bool TGestionASSecuriteHttp::ModifierIPAdressePrivilegiees(const std::string& AAdresseOrg,
                                                           const std::string& AAdresse) {
  return Appeler([&](IServiceASSecuriteHttp& AService) {
    AService.ModifierIPAdressePrivilegiees(AAdresseOrg, AAdresse);
  });
}

void TGestionASSecuriteHttp::SupprimerIPAdressePrivilegiees(const std::string& AAdresse) {
  Appeler(
      [&](IServiceASSecuriteHttp& AService) { AService.SupprimerIPAdressePrivilegiees(AAdresse); });
}

void TGestionASSecuriteHttp::SetDureeExpirationSession(int32_t AMinutes) {
  Appeler([&](IServiceASSecuriteHttp& AService) { AService.SetDureeExpirationSession(AMinutes); });
}

void TGestionASSecuriteHttp::SetQuarantaineIPSuspecte(bool AValeur) {
  Appeler([&](IServiceASSecuriteHttp& AService) { AService.SetQuarantaineIPSuspecte(AValeur); });
}

void TGestionASSecuriteHttp::SetDureeQuarantaineIPSuspecte(int32_t APosition) {
  Appeler(
      [&](IServiceASSecuriteHttp& AService) { AService.SetDureeQuarantaineIPSuspecte(APosition); });
}

void TGestionASSecuriteHttp::SetNombreDeTentativesAvantBlacklistage(int32_t ANombre) {
  Appeler([&](IServiceASSecuriteHttp& AService) {
    AService.SetNombreDeTentativesAvantBlacklistage(ANombre);
  });
}

void TGestionASSecuriteHttp::EffacerBlackList() {
  Appeler([](IServiceASSecuriteHttp& AService) { AService.EffacerBlackList(); });
}

}  // namespace calvane
