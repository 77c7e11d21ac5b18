/*
 * Builds the SOAP description of a single write operation and gives it to the invoker. The
 * operation receives a structure of four texts and passes them to the
 * IParametresConnexionServiceNTClient component. Address and port are stored as received, login
 * and password in encrypted form.
 */
#include "http/console/SWParametresConnexionServiceNTClient.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

TInterfaceSoap InterfaceSWParametresConnexionServiceNTClient() {
  const std::string chaine(KSoapChaine);
  TInterfaceSoap interface;
  interface.Nom = "ISWParametresConnexionServiceNTClient";
  interface.Guid = TGUID::Depuis("{D01AE0AA-7C76-24FB-2E26-80F79709484A}");
  interface.NomPort = "-PortParametresConnexionServiceNTClient";
  interface.Classes = {
      {"TInfosConnexionServiceNTClient",
       {{"Adresse", chaine}, {"Port", chaine}, {"Login", chaine}, {"MotDePasse", chaine}}}};
  interface.Operations = {
      {"SetParametresConnexionServiceNTClient",
       {{"AParametres", "TInfosConnexionServiceNTClient"}},
       {},
       [](TAppelSoap& AAppel) {
         // The component is looked up at each call, so the description can be built and registered
         // before the component exists.
         TRef<IParametresConnexionServiceNTClient> connexion =
             TSingletonDictionnaireExtensions::Extension<IParametresConnexionServiceNTClient>();
         if (!connexion)
           throw Exception(
               "SetParametresConnexionServiceNTClient GetParametresConnexionServiceNTClient = NIL");
         const TValeurSoap& valeur = AAppel.Parametres[0];
         // A null structure changes nothing, and this must precede the Champ reads below. The
         // component test comes first, so a missing component throws even then.
         if (valeur.Nul) return;
         // Address and port are written even when empty, unlike the credentials below.
         connexion->SetAdresse(valeur.Champ("Adresse").Texte);
         connexion->SetPort(valeur.Champ("Port").Texte);
         // Empty credentials leave the stored ones.
         if (const std::string& login = valeur.Champ("Login").Texte; !login.empty()) {
           TypeLoginChiffre chiffre;
           chiffre.Creer(login);
           connexion->SetLogin(chiffre);
         }
         if (const std::string& motDePasse = valeur.Champ("MotDePasse").Texte;
             !motDePasse.empty()) {
           TypeMotDePasseChiffre chiffre;
           chiffre.Creer(motDePasse);
           connexion->SetMotDePasse(chiffre);
         }
       }},
  };
  return interface;
}

void EnregistrerSWParametresConnexionServiceNTClient(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWParametresConnexionServiceNTClient());
}

}  // namespace calvane
