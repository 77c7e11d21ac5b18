/*
 * Describes and runs the console's SOAP service that changes server settings: external file
 * directories, the address given to rich clients, and which logs are active. The description built
 * here ties each operation's name and typed parameters to a handler, and the registration hands it
 * to the SOAP invoker. A handler reads its parameters by position and looks up the component it
 * acts on when called, so nothing is cached between calls. An absent component ends the call
 * without a fault and without a change.
 */
#include "http/console/SWConfigurationServeur.h"

#include "foundation/formatage/XmlUtilitaire.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/parametres/I_PersistanceParametresApplicatif.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/console/TypesSoapConsole.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/journaux/ListeJournauxHttp.h"
#include "http/soap/InvocateurSoap.h"

namespace calvane {

namespace {

// Replaces the directory recorded for one category: parameter 0 is the category, used as the
// node's name, and parameter 1 is the path, stored as its text.
void AjouterRepertoiresFichiersExternes(TAppelSoap& AAppel) {
  TRef<IPersistanceParametresApplicatif> parametres =
      TSingletonDictionnaireExtensions::Extension<IPersistanceParametresApplicatif>();
  if (!parametres) return;
  const std::string& categorie = AAppel.Parametres[0].Texte;
  TNoeudXml element;
  parametres->ObtenirElement("FICHIERSEXTERNES", 1, element, false);
  // Without the section there is nowhere to write, so the call ends before anything is changed or
  // saved.
  if (!element) return;
  // The old node goes first, so that setting a category again replaces its path rather than adding
  // a second node beside it.
  TXmlUtilitaire::DetruireNoeud(element, categorie);
  TXmlUtilitaire::CreerNoeudTexte(element, categorie, AAppel.Parametres[1].Texte);
  parametres->Sauver();
}

}  // namespace

TInterfaceSoap InterfaceSWConfigurationServeur() {
  TInterfaceSoap interface;
  interface.Nom = "ISWConfigurationServeur";
  interface.Guid = TGUID::Depuis("{C22DF78D-DD41-05C5-4D43-917D68C5003D}");
  interface.NomPort = "-PortConfigurationServeur";
  // The class name must match the operation's parameter type below, and the field names those that
  // the handler passes to Champ.
  interface.Classes = {
      {"TInfosConnexionExterneClientLourd",
       {{"Designation", KChaine}, {"AdresseExterne", KChaine}, {"PortExterne", KChaine}}}};
  interface.Operations = {
      {"AjouterRepertoiresFichiersExternes",
       {{"ACategorie", KChaine}, {"ARepertoireAbsolu", KChaine}},
       {},
       &AjouterRepertoiresFichiersExternes},
      {"SetInfosConnexionExterneClientLourd",
       {{"AParametres", "TInfosConnexionExterneClientLourd"}},
       {},
       [](TAppelSoap& AAppel) {
         TRef<IParametresConnexionClientRiche> client =
             TSingletonDictionnaireExtensions::Extension<IParametresConnexionClientRiche>();
         const TValeurSoap& valeur = AAppel.Parametres[0];
         // A null record carries no fields to read, so it leaves the three stored values as they
         // are.
         if (!client || valeur.Nul) return;
         client->SetDesignation(valeur.Champ("Designation").Texte);
         client->SetAdresseExterne(valeur.Champ("AdresseExterne").Texte);
         client->SetPortExterne(
             TFiltreFailleXSS::AutoriserNumerique(valeur.Champ("PortExterne").Texte, ""));
       }},
      {"SetJournauxActif",
       {{"ANomJournal", KChaine}, {"AActif", std::string(KSoapBooleen)}},
       {},
       [](TAppelSoap& AAppel) {
         // The name is the section written: any other section would be emptied.
         if (!TListeJournauxHttp::EstNoeudJournal(AAppel.Parametres[0].Texte))
           throw Exception("SetJournauxActif : \"" + AAppel.Parametres[0].Texte +
                           "\" n'est pas un journal.");
         // Looked up after the name check, so a wrong name is a fault even when no settings
         // component is registered.
         TRef<IPersistanceParametresApplicatif> parametres =
             TSingletonDictionnaireExtensions::Extension<IPersistanceParametresApplicatif>();
         if (!parametres) return;
         TListeJournauxHttp::Ecrire(parametres.get(), AAppel.Parametres[0].Texte,
                                    AAppel.Parametres[1].EnBooleen());
       }},
  };
  return interface;
}

void EnregistrerSWConfigurationServeur(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWConfigurationServeur());
}

}  // namespace calvane
