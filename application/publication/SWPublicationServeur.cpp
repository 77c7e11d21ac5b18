#include "application/publication/SWPublicationServeur.h"

#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/ParametresPublicationServeurHttpXCFG.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/TypesSoapConsole.h"
#include "http/soap/InvocateurSoap.h"

namespace calvane {
namespace {

TGestionPublicationServeurHttpEspacesMrv& GestionPublication() {
  auto* gestion = dynamic_cast<TGestionPublicationServeurHttpEspacesMrv*>(
      GetGestionPublicationServeurHttpEspacesMrv().get());
  if (!gestion) throw Exception("PublicationServeur GetGestionPublicationServeurHttpEspaces = NIL");
  return *gestion;
}

TParametresPublicationServeurHttpXCFG& ParametresPublication() {
  auto* parametres = dynamic_cast<TParametresPublicationServeurHttpXCFG*>(
      TSingletonDictionnaireExtensions::Extension<IParametresPublicationServeurHttp>().get());
  if (!parametres) throw Exception("PublicationServeur GetParametresPublicationServeurHttp = NIL");
  return *parametres;
}

// The settings that this server keeps in no component of its own yet (the support service's
// access to the history, the console's list of spaces and the rich clients' installation).
[[noreturn]] void ComposantAbsent(const char* AComposant) {
  throw Exception(std::string("PublicationServeur ") + AComposant + " = NIL");
}

using TypeSetteurParametre = void (TParametresPublicationServeurHttpXCFG::*)(const std::string&);

TOperationSoap SetteurParametre(std::string ANom, std::string AParametre,
                                TypeSetteurParametre ASetteur) {
  return {std::move(ANom), {{std::move(AParametre), KChaine}}, {}, [ASetteur](TAppelSoap& AAppel) {
            (ParametresPublication().*ASetteur)(AAppel.Parametres[0].Texte);
          }};
}

TOperationSoap UrlInstallation(std::string ANom) {
  return {std::move(ANom), {}, KChaine, [](TAppelSoap&) {
            ComposantAbsent("GetAssistantPublication");
          }};
}

}  // namespace

TInterfaceSoap InterfaceSWPublicationServeur() {
  TInterfaceSoap interface;
  interface.Nom = "ISWPublicationServeur";
  interface.Guid = TGUID::Depuis("{619DF0BB-B40F-D8AB-6C41-1954E900DF8D}");
  interface.NomPort = "-PortPublicationServeur";
  interface.Enumerations = {{"TypeGenreTerminal", {"GT_StationTravail", "GT_Mobile"}}};
  interface.Classes = {{"TEspaceSvcW",
                        {{"Identifiant", KChaine},
                         {"TypeEspace", KChaine},
                         {"GenreTerminal", "TypeGenreTerminal"},
                         {"Url", KChaine},
                         {"Publie", KBooleen},
                         {"NbUtilisateursConnectes", std::string(KSoapEntier)}}},
                       {"TInfosPublicationHttp",
                        {{"AdressePublique", KChaine},
                         {"AutoPublication", KBooleen},
                         {"HistoriqueAccessible", KBooleen},
                         {"Espaces", "TArrayOfEspaceSvcW"}}}};
  interface.Tableaux = {{"TArrayOfEspaceSvcW", "TEspaceSvcW"}};
  interface.Operations = {
      {"Arreter", {}, {}, [](TAppelSoap&) { GestionPublication().Arreter(true); }},
      {"Publier", {}, {}, [](TAppelSoap&) { GestionPublication().Publier(true); }},
      {"GetInfosPublication",
       {},
       "TInfosPublicationHttp",
       [](TAppelSoap& AAppel) {
         TValeurSoap infos;
         infos.AjouterChamp("AdressePublique",
                            TValeurSoap::Chaine(ParametresPublication().GetAdressePublique()));
         infos.AjouterChamp("AutoPublication",
                            TValeurSoap::Booleen(GestionPublication().GetPublicationAutomatique()));
         // No component of this server gives the support service the history, and the
         // console's list of spaces has no owner yet: both read as empty.
         infos.AjouterChamp("HistoriqueAccessible", TValeurSoap::Booleen(false));
         infos.AjouterChamp("Espaces", TValeurSoap());
         AAppel.Resultat = std::move(infos);
       }},
      SetteurParametre("SetURLPublique", "AAdresse",
                       &TParametresPublicationServeurHttpXCFG::SetAdressePublique),
      SetteurParametre("SetAdressePrive", "AAdresse",
                       &TParametresPublicationServeurHttpXCFG::SetInterfaceEcoute),
      {"SetPortPrive",
       {{"APort", KChaine}},
       {},
       [](TAppelSoap& AAppel) {
         if (GestionPublication().GetEstPublie())
           throw ExceptionPublicationServeurHttp("Site publié", "Modification impossible");
         ParametresPublication().SetPort(AAppel.Parametres[0].Texte);
       }},
      SetteurParametre("SetRacinePrive", "APrefixe",
                       &TParametresPublicationServeurHttpXCFG::SetPrefixe),
      {"SetProtocoleSecurise",
       {{"ASecurise", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         ParametresPublication().SetHttps(AAppel.Parametres[0].EnBooleen());
       }},
      {"SetAutoPublication",
       {{"AAutoPublication", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         GestionPublication().SetPublicationAutomatique(AAppel.Parametres[0].EnBooleen());
       }},
      {"SetHistoriqueAccessible",
       {{"AHistoriqueAccessible", KBooleen}},
       {},
       [](TAppelSoap&) { ComposantAbsent("GetGestionnaireServeurHttpEspaces"); }},
      {"SetPublicationEspace",
       {{"AIdentifiantEspace", KChaine}, {"APublication", KBooleen}},
       {},
       [](TAppelSoap&) { ComposantAbsent("GetAssistantPublication"); }},
      UrlInstallation("GetURLInstallCalvaneClientPreConfigure"),
      UrlInstallation("GetURLInstallZavClientPreConfigure"),
      UrlInstallation("GetURLInstallCalvaneClient"),
      UrlInstallation("GetURLInstallZavClient"),
  };
  return interface;
}

void EnregistrerSWPublicationServeur(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWPublicationServeur());
}

}  // namespace calvane
