/*
 * Lets the console read and change the address blacklist's settings: session expiry, attempts
 * allowed, quarantine and privileged addresses. Each operation fetches the blacklist component
 * from the registry and forwards to it, so this code holds no state of its own. Numbers are
 * unsigned in SOAP but signed in the component, and are therefore clamped in both directions. One
 * operation returns all the settings together, while each setting is changed by its own operation.
 */
#include "http/console/SWGestionSecurite.h"

#include <algorithm>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/console/TypesSoapConsole.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// Raises instead of returning null, so handlers can call through the result directly.
TRef<IBlackListServeurHttp> BlackList() {
  TRef<IBlackListServeurHttp> blacklist =
      TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>();
  if (!blacklist) throw Exception("GestionSecurite GetBlackList = NIL");
  return blacklist;
}

}  // namespace

TInterfaceSoap InterfaceSWGestionSecurite() {
  TInterfaceSoap interface;
  interface.Nom = "ISWGestionSecurite";
  interface.Guid = TGUID::Depuis("{9ECB9DFE-08DE-ED18-51CA-F503B082D400}");
  interface.NomPort = "-PortGestionSecurite";
  // This array type is the one the privileged address field names below; both names must stay the
  // same.
  interface.Tableaux = {{"TListeIPSecurite", KChaine}};
  interface.Classes = {{"TInfosGestionSecurite",
                        {{"DureeExpirationSession", KCardinal},
                         {"NbrTentativesAvantBlacklist", KCardinal},
                         {"DureeQuarantaine", KCardinal},
                         {"QuarantaineIPSuspecte", KBooleen},
                         {"ListeIPAdressesPrivilegiees", "TListeIPSecurite"}}}};
  // Brings an unsigned SOAP number into the signed range before the cast: 3000000000 becomes
  // 2147483647, where a bare cast would give a negative number. Captured by copy in the handlers,
  // since they outlive this function.
  const auto cardinal = [](const TValeurSoap& AValeur) {
    return static_cast<int32_t>(std::min<uint32_t>(AValeur.EnCardinal(), INT32_MAX));
  };
  interface.Operations = {
      {"SetDureeExpirationSession",
       {{"ADureeExpirationSession", KCardinal}},
       {},
       [cardinal](TAppelSoap& AAppel) {
         BlackList()->SetDureeExpirationSession(cardinal(AAppel.Parametres[0]));
       }},
      {"GetInfosSecurite",
       {},
       "TInfosGestionSecurite",
       [](TAppelSoap& AAppel) {
         // One reference serves the whole record, so all its fields come from the same component.
         TRef<IBlackListServeurHttp> blacklist = BlackList();
         // A negative stored value is sent as 0; cast directly, -1 would reach the console as
         // 4294967295.
         const auto positif = [](int32_t AValeur) {
           return TValeurSoap::Cardinal(static_cast<uint32_t>(std::max(AValeur, 0)));
         };
         TValeurSoap infos;
         infos.AjouterChamp("DureeExpirationSession",
                            positif(blacklist->GetDureeExpirationSession()));
         infos.AjouterChamp("NbrTentativesAvantBlacklist",
                            positif(blacklist->GetNombreTentativesAvantBlacklistage()));
         infos.AjouterChamp("DureeQuarantaine",
                            positif(blacklist->GetDureeQuarantaineIPSuspecte()));
         infos.AjouterChamp("QuarantaineIPSuspecte",
                            TValeurSoap::Booleen(blacklist->GetQuarantaineIPSuspecte()));
         TValeurSoap liste;
         std::vector<std::string> adresses = blacklist->GetIPAdressesPrivilegiees();
         std::sort(adresses.begin(), adresses.end());
         for (std::string& adresse : adresses)
           liste.Elements.push_back(TValeurSoap::Chaine(std::move(adresse)));
         infos.AjouterChamp("ListeIPAdressesPrivilegiees", std::move(liste));
         AAppel.Resultat = std::move(infos);
       }},
      {"SetNbrTentativesAvantBlacklist",
       {{"ANbrTentatives", KCardinal}},
       {},
       [cardinal](TAppelSoap& AAppel) {
         BlackList()->SetNombreTentativesAvantBlacklistage(cardinal(AAppel.Parametres[0]));
       }},
      {"SetDureeQuarantaineIPSuspecte",
       {{"ADuree", KCardinal}},
       {},
       [cardinal](TAppelSoap& AAppel) {
         BlackList()->SetDureeQuarantaineIPSuspecte(cardinal(AAppel.Parametres[0]));
       }},
      {"SetQuarantaineIPSuspecte",
       {{"AQuarantaine", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         BlackList()->SetQuarantaineIPSuspecte(AAppel.Parametres[0].EnBooleen());
       }},
      {"AjouterIPAdressePrivilegiee",
       {{"AIPAdresse", KChaine}},
       {},
       [](TAppelSoap& AAppel) {
         // The address goes through the filter before it reaches the list, with an empty string as
         // the filter's second argument.
         BlackList()->AjouterIPAdressePrivilegiee(
             TFiltreFailleXSS::FiltrerAdresseIP(AAppel.Parametres[0].Texte, ""));
       }},
      {"SupprimerIPAdressePrivilegiee",
       {{"AIPAdresse", KChaine}},
       {},
       [](TAppelSoap& AAppel) {
         // The text is passed on as received, since it designates an existing entry rather than
         // adding a new one.
         BlackList()->SupprimerIPAdressePrivilegiee(AAppel.Parametres[0].Texte);
       }},
      {"ModifierIPAdressePrivilegiee",
       {{"AIPAdresseOrg", KChaine}, {"AIPAdresseModifiee", KChaine}},
       {},
       [](TAppelSoap& AAppel) {
         // The first parameter designates the entry to change and is passed as received; only the
         // replacement goes through the filter.
         BlackList()->ModifierIPAdressePrivilegiee(
             AAppel.Parametres[0].Texte,
             TFiltreFailleXSS::FiltrerAdresseIP(AAppel.Parametres[1].Texte, ""));
       }},
      {"EffacerBlackList", {}, {}, [](TAppelSoap&) { BlackList()->EffacerBlackList(); }},
  };
  return interface;
}

void EnregistrerSWGestionSecurite(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWGestionSecurite());
}

}  // namespace calvane
