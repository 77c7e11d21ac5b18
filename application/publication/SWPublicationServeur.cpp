#include "application/publication/SWPublicationServeur.h"

#include "application/publication/AuxSWPublicationServeurHttpCVL.h"
#include "application/publication/GestionPublicationServeurHttpEspacesMrv.h"
#include "application/publication/ParametresPublicationServeurHttpXCFG.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/TypesSoapConsole.h"
#include "http/espaces/ImplServeurHttpEspaces.h"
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

// The console's publication assistant.
IAuxSWPublicationServeurHttp& AssistantPublication() {
  TRef<IAuxSWPublicationServeurHttp> assistant =
      TSingletonDictionnaireExtensions::Extension<IAuxSWPublicationServeurHttp>();
  if (!assistant) throw Exception("PublicationServeur GetAssistantPublication = NIL");
  return *assistant;
}

// The web-spaces server manager, which keeps whether the support service may read the history
// (the journals at a distance).
IServeurHttpEspaces& ServeurHttpEspaces() {
  TRef<IServeurHttpEspaces> serveur =
      TSingletonDictionnaireExtensions::Extension<IServeurHttpEspaces>();
  if (!serveur) throw Exception("PublicationServeur GetGestionnaireServeurHttpEspaces = NIL");
  return *serveur;
}

// A port of the publication: a decimal number from 1 to 65535, nothing else (the spaces could
// not listen on anything else, and the publication would fail at its next start).
bool EstPortPublication(const std::string& APort) {
  if (APort.empty() || APort.size() > 5) return false;
  uint32_t valeur = 0;
  for (char c : APort) {
    if (c < '0' || c > '9') return false;
    valeur = valeur * 10 + static_cast<uint32_t>(c - '0');
  }
  return valeur >= 1 && valeur <= 65535;
}

TValeurSoap ValeurEspace(const TEspaceSvcW& AEspace) {
  TValeurSoap espace;
  espace.AjouterChamp("Identifiant", TValeurSoap::Chaine(AEspace.Identifiant));
  espace.AjouterChamp("TypeEspace", TValeurSoap::Chaine(AEspace.TypeEspace));
  espace.AjouterChamp(
      "GenreTerminal",
      TValeurSoap::Chaine(AEspace.GenreTerminal == GT_Mobile ? "GT_Mobile" : "GT_StationTravail"));
  espace.AjouterChamp("Url", TValeurSoap::Chaine(AEspace.Url));
  espace.AjouterChamp("Publie", TValeurSoap::Booleen(AEspace.Publie));
  espace.AjouterChamp("NbUtilisateursConnectes",
                      TValeurSoap::Entier(static_cast<int32_t>(AEspace.NbUtilisateursConnectes)));
  return espace;
}

using TypeSetteurParametre = void (TParametresPublicationServeurHttpXCFG::*)(const std::string&);

TOperationSoap SetteurParametre(std::string ANom, std::string AParametre,
                                TypeSetteurParametre ASetteur) {
  return {std::move(ANom), {{std::move(AParametre), KChaine}}, {}, [ASetteur](TAppelSoap& AAppel) {
            (ParametresPublication().*ASetteur)(AAppel.Parametres[0].Texte);
          }};
}

TOperationSoap UrlInstallation(std::string ANom,
                               std::string (IAuxSWPublicationServeurHttp::*AAdresse)()) {
  return {std::move(ANom), {}, KChaine, [AAdresse](TAppelSoap& AAppel) {
            AAppel.Resultat = TValeurSoap::Chaine((AssistantPublication().*AAdresse)());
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
      {"Publier",
       {},
       {},
       [](TAppelSoap&) {
         TGestionPublicationServeurHttpEspacesMrv& gestion = GestionPublication();
         gestion.Publier(true);
         // A start that failed without raising (port taken, files missing) has told only the
         // administrators' journal: the console's caller is told by the fault.
         if (!gestion.GetEstPublie())
           throw ExceptionPublicationServeurHttp("Publication impossible.",
                                                 "Le serveur HTTP n'a pas pu démarrer.");
       }},
      {"GetInfosPublication",
       {},
       "TInfosPublicationHttp",
       [](TAppelSoap& AAppel) {
         TValeurSoap infos;
         infos.AjouterChamp("AdressePublique",
                            TValeurSoap::Chaine(ParametresPublication().GetAdressePublique()));
         infos.AjouterChamp("AutoPublication",
                            TValeurSoap::Booleen(GestionPublication().GetPublicationAutomatique()));
         infos.AjouterChamp("HistoriqueAccessible",
                            TValeurSoap::Booleen(ServeurHttpEspaces().GetAutoriserLogADistance()));
         TValeurSoap espaces;
         for (const TEspaceSvcW& espace : AssistantPublication().ListeEspaces())
           espaces.Elements.push_back(ValeurEspace(espace));
         infos.AjouterChamp("Espaces", std::move(espaces));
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
         if (!EstPortPublication(AAppel.Parametres[0].Texte))
           throw ExceptionPublicationServeurHttp("Port invalide",
                                                 "Le port doit être un nombre de 1 à 65535.");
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
       [](TAppelSoap& AAppel) {
         ServeurHttpEspaces().SetAutoriserLogADistance(AAppel.Parametres[0].EnBooleen());
       }},
      {"SetPublicationEspace",
       {{"AIdentifiantEspace", KChaine}, {"APublication", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         AssistantPublication().SetEspacePublie(AAppel.Parametres[0].Texte,
                                                AAppel.Parametres[1].EnBooleen());
       }},
      // The preconfigured clients are installed from the parameter files that the console
      // serves; the others from the product's installer.
      UrlInstallation("GetURLInstallCalvaneClientPreConfigure",
                      &IAuxSWPublicationServeurHttp::FichierParametresClientCalvane),
      UrlInstallation("GetURLInstallZavClientPreConfigure",
                      &IAuxSWPublicationServeurHttp::FichierParametresClientZav),
      UrlInstallation("GetURLInstallCalvaneClient",
                      &IAuxSWPublicationServeurHttp::AdresseInstallateurClientCalvane),
      UrlInstallation("GetURLInstallZavClient",
                      &IAuxSWPublicationServeurHttp::AdresseInstallateurClientZav),
  };
  return interface;
}

void EnregistrerSWPublicationServeur(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWPublicationServeur());
}

}  // namespace calvane
