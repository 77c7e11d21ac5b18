/*
 * Passes the administration program's HTTP security settings to a single blacklist object, which
 * holds the values. Every request goes through BlackList(), which raises if the service was built
 * without one, so no method tests FBlackList itself. Reading gathers all the settings into one
 * structure, whereas writing changes them one by one. The one value adjusted on the way is the
 * session duration, and on reading only.
 */
#include "application/administration/ServiceASSecuriteHttp.h"

#include <algorithm>

#include "application/administration/ServicesAdministrationApplicatif.h"
#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

TServiceASSecuriteHttp::TServiceASSecuriteHttp(TListeProxiesServicesInvocables& AListe,
                                               TRef<IBlackListServeurHttp> ABlackList)
    : TServiceInvocable(AListe), FBlackList(std::move(ABlackList)) {}

void TServiceASSecuriteHttp::DeclarerProxies() {
  RecenserInterface<IServiceASSecuriteHttp>(false, KMasqueClientsAdministration);
}

// Unlike an optional component whose absence could be read as default settings, a missing
// blacklist is an internal error: even GetParametres raises rather than answer invented values.
IBlackListServeurHttp& TServiceASSecuriteHttp::BlackList() {
  if (!FBlackList) throw Exception("Erreur interne : Pas de gestionnaire IBlackListServeurHttp");
  return *FBlackList;
}

TypeParametresSecuriteHttp TServiceASSecuriteHttp::GetParametres() {
  // One reference serves all the reads, so the presence check is made once, before the structure
  // is built.
  IBlackListServeurHttp& blackList = BlackList();
  TypeParametresSecuriteHttp parametres;
  // The duration shown is never below the minimum: a stored 5 is reported as 15, a stored 30 as
  // 30. The stored value itself is not corrected by this read.
  parametres.DureeExpirationSession =
      std::max(blackList.GetDureeExpirationSession(), KDureeSessionMinimale);
  parametres.QuarantaineIPSuspecte = blackList.GetQuarantaineIPSuspecte();
  parametres.DureeQuarantaineIPSuspecte = blackList.GetDureeQuarantaineIPSuspecte();
  parametres.NombreDeTentativesAvantBlacklistage = blackList.GetNombreTentativesAvantBlacklistage();
  parametres.ListeIPAdressesPrivilegiees = blackList.GetIPAdressesPrivilegiees();
  return parametres;
}

// The value is passed on as received; the minimum that GetParametres applies is not applied here,
// so a duration written below 15 may read back differently.
void TServiceASSecuriteHttp::SetDureeExpirationSession(int32_t AValue) {
  BlackList().SetDureeExpirationSession(AValue);
}

void TServiceASSecuriteHttp::SetQuarantaineIPSuspecte(bool AValue) {
  BlackList().SetQuarantaineIPSuspecte(AValue);
}

void TServiceASSecuriteHttp::SetDureeQuarantaineIPSuspecte(int32_t AValue) {
  BlackList().SetDureeQuarantaineIPSuspecte(AValue);
}

void TServiceASSecuriteHttp::SetNombreDeTentativesAvantBlacklistage(int32_t AValue) {
  BlackList().SetNombreTentativesAvantBlacklistage(AValue);
}

void TServiceASSecuriteHttp::AjouterIPAdressePrivilegiees(const std::string& AAdresse) {
  BlackList().AjouterIPAdressePrivilegiee(AAdresse);
}

void TServiceASSecuriteHttp::SupprimerIPAdressePrivilegiees(const std::string& AAdresse) {
  BlackList().SupprimerIPAdressePrivilegiee(AAdresse);
}

// The entry to change is named by its old address, not by its position in the list, so the caller
// must send the address as it was before the edit.
void TServiceASSecuriteHttp::ModifierIPAdressePrivilegiees(const std::string& AAdresseOrg,
                                                           const std::string& AAdresse) {
  BlackList().ModifierIPAdressePrivilegiee(AAdresseOrg, AAdresse);
}

void TServiceASSecuriteHttp::EffacerBlackList() {
  BlackList().EffacerBlackList();
}

}  // namespace calvane
