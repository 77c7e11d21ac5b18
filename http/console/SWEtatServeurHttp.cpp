/*
 * Answers the console's questions about the running server: its connection and loaded base, the
 * number of pending entries, and the program's version. The description pairs each result type
 * with a handler that builds a value whose field names match the declared class. Handlers read
 * live components at call time and change nothing. When a component is absent they still answer,
 * with false, zero or empty values, so the console gets a complete record rather than a fault.
 */
#include "http/console/SWEtatServeurHttp.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"
#include "http/console/TypesSoapConsole.h"
#include "http/soap/InvocateurSoap.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

// May be null: callers test the result before using it.
TRef<IEtatServeurConsole> Etat() {
  return TSingletonDictionnaireExtensions::Extension<IEtatServeurConsole>();
}

}  // namespace

TInterfaceSoap InterfaceSWEtatServeurHttp() {
  TInterfaceSoap interface;
  interface.Nom = "ISWEtatServeurHttp";
  interface.Guid = TGUID::Depuis("{2BC60929-6008-A6EF-A9F8-F26F8674E106}");
  interface.NomPort = "-PortEtatServeurHttp";
  interface.Classes = {{"TInfosEtatServeurHttp",
                        {{"ConnecteAuServeur", KBooleen},
                         {"Actif", KBooleen},
                         {"NomBaseChargee", std::string(KSoapChaine)},
                         {"ModeExclusif", KBooleen}}},
                       {"TInfosVersion",
                        {{"NoVersion", KCardinal},
                         {"NoSousVersion", KCardinal},
                         {"NoRelease", KCardinal},
                         {"NoSousRelease", KCardinal},
                         {"Millesime", std::string(KSoapChaine)}}}};
  interface.Operations = {
      {"GetInfosEtatServeurHttp",
       {},
       "TInfosEtatServeurHttp",
       [](TAppelSoap& AAppel) {
         TRef<IEtatServeurConsole> etat = Etat();
         // True only with a component present, so the base name below can be read on this flag
         // alone. With no component the record is false, false, empty, false.
         const bool connecte = etat && etat->ConnecteAuServeur();
         TValeurSoap valeur;
         valeur.AjouterChamp("ConnecteAuServeur", TValeurSoap::Booleen(connecte));
         // Independent of the connection: the spaces' state is reported even when the server is
         // not connected.
         valeur.AjouterChamp("Actif", TValeurSoap::Booleen(etat && etat->EspacesPublies()));
         valeur.AjouterChamp("NomBaseChargee",
                             TValeurSoap::Chaine(connecte ? etat->NomBaseChargee() : ""));
         valeur.AjouterChamp("ModeExclusif", TValeurSoap::Booleen(etat && etat->ModeExclusif()));
         AAppel.Resultat = std::move(valeur);
       }},
      {"GetNbrSaisiesEnAttente",
       {},
       KCardinal,
       [](TAppelSoap& AAppel) {
         TRef<IEtatServeurConsole> etat = Etat();
         AAppel.Resultat = TValeurSoap::Cardinal(etat ? etat->NbrSaisiesEnAttente() : 0);
       }},
      {"GetInfosVersion",
       {},
       "TInfosVersion",
       [](TAppelSoap& AAppel) {
         TValeurSoap valeur;
         TRef<IInformationApplication> information = InformationApplication();
         // The default version stands in when the application information is absent; the size test
         // below then covers whatever numbers it holds.
         const TypeVersion version = information ? information->Version() : TypeVersion();
         // Gives the version number at a position, or 0 past the end: a version holding only 5 and
         // 2 is sent as 5, 2, 0, 0.
         const auto numero = [&](size_t AIndice) {
           return TValeurSoap::Cardinal(AIndice < version.Numeros.size() ? version.Numeros[AIndice]
                                                                         : 0);
         };
         valeur.AjouterChamp("NoVersion", numero(0));
         valeur.AjouterChamp("NoSousVersion", numero(1));
         valeur.AjouterChamp("NoRelease", numero(2));
         valeur.AjouterChamp("NoSousRelease", numero(3));
         valeur.AjouterChamp("Millesime",
                             TValeurSoap::Chaine(information ? information->LibelleAnnee() : ""));
         AAppel.Resultat = std::move(valeur);
       }},
  };
  return interface;
}

void EnregistrerSWEtatServeurHttp(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWEtatServeurHttp());
}

}  // namespace calvane
