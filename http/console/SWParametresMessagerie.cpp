/*
 * Exposes the stored SMTP settings as a SOAP interface that can write, read and test them. The
 * three operations go through TStockageParametresInternet, and the test takes no settings of its
 * own, so a client must write its settings before it tests them. Tester reports a failure in its
 * result and its trace, while the other two let exceptions leave the operation.
 */
#include "http/console/SWParametresMessagerie.h"

#include "foundation/objet/ServicesApplication.h"
#include "foundation/texte/Traceur.h"
#include "http/console/TypesSoapConsole.h"
#include "shared/internet/StockageParametresInternet.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/ClientSmtp.h"

namespace calvane {

namespace {

// Returns all the text gathered in the tracer's stream. The position goes back to 0 first because
// a read starts at the current position, which writing has moved forward. An empty trace gives an
// empty string.
std::string TexteTrace(TCustomTraceur& ATraceur) {
  TStream& flux = ATraceur.Flux();
  flux.SetPosition(0);
  std::string texte(static_cast<size_t>(flux.Size()), '\0');
  flux.ReadBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  return texte;
}

// Runs the mail client's test with the stored settings and answers with two values: the trace in
// the output parameter and the success in the result. A std::exception, even one raised while the
// settings are read, becomes a false result, so the caller still gets the trace.
void Tester(TAppelSoap& AAppel) {
  TCustomTraceur traceur;
  bool reussi = false;
  try {
    const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
    // Stays null when the application has no main loop; the client is then built without a wait
    // object.
    TRef<IAttenteRetourAsynchrone> attente;
    if (TBouclePrincipale* boucle = TServicesApplication::Boucle())
      attente = CreerAttenteRetourAsynchrone(*boucle);
    TClientSmtp client(parametres, attente, &traceur);
    client.Tester();
    reussi = true;
  } catch (const std::exception& erreur) {
    // The trace tells where the dialogue stopped; the reason closes it.
    traceur.TracerChaine(erreur.what());
  }
  // Index 0 is ATrace, the operation's single parameter, declared below as an output. The client
  // is already destroyed here, since it lived in the try block.
  AAppel.Parametres[0] = TValeurSoap::Chaine(TexteTrace(traceur));
  AAppel.Resultat = TValeurSoap::Booleen(reussi);
}

}  // namespace

TInterfaceSoap InterfaceSWParametresMessagerie() {
  TInterfaceSoap interface;
  interface.Nom = "ISWParametresMessagerie";
  interface.Guid = TGUID::Depuis("{14D6D497-128B-AAE0-CAA4-7954C5AE4320}");
  interface.NomPort = "-PortParametresMessagerie";
  interface.Classes = {{"TParametresMessagerie",
                        {{"NomServeur", KChaine},
                         {"PortTcpServeur", std::string(KSoapWord)},
                         {"NomExpediteur", KChaine},
                         {"AdresseExpediteur", KChaine},
                         {"AdresseReponse", KChaine},
                         {"ConserverUneCopie", KBooleen},
                         {"AdresseDesCopies", KChaine},
                         {"TousEnCopieCachee", KBooleen},
                         {"AvecAuthentification", KBooleen},
                         {"Identifiant", KChaine},
                         {"MotDePasse", KChaine},
                         {"TLSImplicite", KBooleen},
                         {"IgnorerStartTls", KBooleen},
                         {"TimeOut", std::string(KSoapCardinal)}}}};
  interface.Operations = {
      {"SetParametresMessagerie",
       {{"AParametres", "TParametresMessagerie"}},
       {},
       [](TAppelSoap& AAppel) {
         const TValeurSoap& valeur = AAppel.Parametres[0];
         if (valeur.Nul) throw Exception("SetParametresMessagerie : paramètres absents");
         // Starts from a new structure, not from the stored settings: a member that is not
         // assigned here is written with its default value.
         TypeParametresSmtp parametres;
         parametres.Confirmes = false;
         parametres.NomServeur = valeur.Champ("NomServeur").Texte;
         // The field is declared with KSoapWord, hence the narrowing to 16 bits; values up to
         // 65535 pass unchanged.
         parametres.PortTcpServeur =
             static_cast<uint16_t>(valeur.Champ("PortTcpServeur").EnCardinal());
         parametres.NomExpediteur = valeur.Champ("NomExpediteur").Texte;
         parametres.AdresseExpediteur = valeur.Champ("AdresseExpediteur").Texte;
         parametres.AdresseReponse = valeur.Champ("AdresseReponse").Texte;
         parametres.ConserverUneCopie = valeur.Champ("ConserverUneCopie").EnBooleen();
         parametres.AdresseDesCopies = valeur.Champ("AdresseDesCopies").Texte;
         parametres.TousEnCopieCachee = valeur.Champ("TousEnCopieCachee").EnBooleen();
         parametres.AvecAuthentification = valeur.Champ("AvecAuthentification").EnBooleen();
         // The login goes through Creer even when empty, so it replaces the stored one, unlike an
         // empty password.
         parametres.Identifiant.Creer(valeur.Champ("Identifiant").Texte);
         const std::string& motDePasse = valeur.Champ("MotDePasse").Texte;
         // The stored password is taken over in its encrypted form, without being decrypted. An
         // empty text therefore cannot erase it through this operation.
         if (motDePasse.empty())
           parametres.MotDePasse = TStockageParametresInternet::Lire().MotDePasse;
         else
           parametres.MotDePasse.Creer(motDePasse);
         parametres.TLSImplicite = valeur.Champ("TLSImplicite").EnBooleen();
         parametres.IgnorerStartTls = valeur.Champ("IgnorerStartTls").EnBooleen();
         parametres.TimeOut = valeur.Champ("TimeOut").EnCardinal();
         // Written once, after all the fields are converted: an exception above leaves the stored
         // settings as they were.
         TStockageParametresInternet::Ecrire(parametres);
       }},
      {"GetParametresMessagerie",
       {},
       "TParametresMessagerie",
       [](TAppelSoap& AAppel) {
         const TypeParametresSmtp parametres = TStockageParametresInternet::Lire();
         TValeurSoap valeur;
         valeur.AjouterChamp("NomServeur", TValeurSoap::Chaine(parametres.NomServeur));
         valeur.AjouterChamp("PortTcpServeur", TValeurSoap::Cardinal(parametres.PortTcpServeur));
         valeur.AjouterChamp("NomExpediteur", TValeurSoap::Chaine(parametres.NomExpediteur));
         valeur.AjouterChamp("AdresseExpediteur",
                             TValeurSoap::Chaine(parametres.AdresseExpediteur));
         valeur.AjouterChamp("AdresseReponse", TValeurSoap::Chaine(parametres.AdresseReponse));
         valeur.AjouterChamp("ConserverUneCopie",
                             TValeurSoap::Booleen(parametres.ConserverUneCopie));
         valeur.AjouterChamp("AdresseDesCopies", TValeurSoap::Chaine(parametres.AdresseDesCopies));
         valeur.AjouterChamp("TousEnCopieCachee",
                             TValeurSoap::Booleen(parametres.TousEnCopieCachee));
         valeur.AjouterChamp("AvecAuthentification",
                             TValeurSoap::Booleen(parametres.AvecAuthentification));
         // EnClair is called only when there is an encrypted value; without one the login reads as
         // an empty text.
         valeur.AjouterChamp("Identifiant",
                             TValeurSoap::Chaine(parametres.Identifiant.FValeurChiffree.empty()
                                                     ? std::string()
                                                     : parametres.Identifiant.EnClair()));
         valeur.AjouterChamp("MotDePasse", TValeurSoap::Chaine(""));
         valeur.AjouterChamp("TLSImplicite", TValeurSoap::Booleen(parametres.TLSImplicite));
         valeur.AjouterChamp("IgnorerStartTls", TValeurSoap::Booleen(parametres.IgnorerStartTls));
         valeur.AjouterChamp("TimeOut", TValeurSoap::Cardinal(parametres.TimeOut));
         AAppel.Resultat = std::move(valeur);
       }},
      {"Tester", {{"ATrace", KChaine, true}}, KBooleen, &Tester},
  };
  return interface;
}

void EnregistrerSWParametresMessagerie(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWParametresMessagerie());
}

}  // namespace calvane
