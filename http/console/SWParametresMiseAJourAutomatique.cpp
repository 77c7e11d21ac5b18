/*
 * Offers one SOAP operation that changes the automatic update settings of the update client. It
 * fetches the client's current parameters, alters three settings and gives the whole set back, so
 * the others keep their values. The client is looked up in the extension dictionary at each call.
 */
#include "http/console/SWParametresMiseAJourAutomatique.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"
#include "shared/maj/I_ClientSvcMaj.h"

namespace calvane {

TInterfaceSoap InterfaceSWParametresMiseAJourAutomatique() {
  const std::string booleen(KSoapBooleen);
  TInterfaceSoap interface;
  interface.Nom = "ISWParametresMiseAJourAutomatique";
  interface.Guid = TGUID::Depuis("{466F19F1-55C6-52A6-3122-B56FEDB685FE}");
  interface.NomPort = "-PortParametresMiseAJourAutomatique";
  interface.Classes = {
      {"TInfosMiseAJourAutomatique",
       {{"Active", booleen}, {"HeureFixe", std::string(KSoapCardinal)}, {"AuDemarrage", booleen}}}};
  interface.Operations = {
      {"SetParametresMiseAJourAutomatique",
       {{"AParametres", "TInfosMiseAJourAutomatique"}},
       {},
       [](TAppelSoap& AAppel) {
         // The server's update client, the one its administration program's update page sets.
         TRef<IClientSvcMaj> client = TSingletonDictionnaireExtensions::Extension<IClientSvcMaj>();
         if (!client) throw Exception("SetParametresMiseAJourAutomatique GetClientSvcMaj = NIL");
         const TValeurSoap& valeur = AAppel.Parametres[0];
         // Null parameters leave the client's settings untouched; an absent client has already
         // thrown by then.
         if (valeur.Nul) return;
         TypeParamClientSvcMaj parametres = client->GetParam();
         // osmMajAutomatique is one member of a set of options, so it is added or removed alone
         // and the other options stay as they were.
         if (valeur.Champ("Active").EnBooleen())
           parametres.OptionsMaj.Inclure(osmMajAutomatique);
         else
           parametres.OptionsMaj.Exclure(osmMajAutomatique);
         parametres.HeureMaj = static_cast<int32_t>(valeur.Champ("HeureFixe").EnCardinal());
         parametres.MajDemarrage = valeur.Champ("AuDemarrage").EnBooleen();
         client->SetParam(parametres);
       }},
  };
  return interface;
}

void EnregistrerSWParametresMiseAJourAutomatique(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWParametresMiseAJourAutomatique());
}

}  // namespace calvane
