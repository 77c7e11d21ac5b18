#include "http/console/SWParametresMiseAJourAutomatique.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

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
         TRef<IParametresMiseAJourAutomatique> miseAJour =
             TSingletonDictionnaireExtensions::Extension<IParametresMiseAJourAutomatique>();
         if (!miseAJour) throw Exception("SetParametresMiseAJourAutomatique GetClientSvcMaj = NIL");
         const TValeurSoap& valeur = AAppel.Parametres[0];
         if (valeur.Nul) return;
         miseAJour->Modifier(valeur.Champ("Active").EnBooleen(),
                             valeur.Champ("HeureFixe").EnCardinal(),
                             valeur.Champ("AuDemarrage").EnBooleen());
       }},
  };
  return interface;
}

void EnregistrerSWParametresMiseAJourAutomatique(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWParametresMiseAJourAutomatique());
}

}  // namespace calvane
