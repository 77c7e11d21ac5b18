/*
 * Exposes the settings of the IGestionParametresENT component as a SOAP interface: one read
 * gathers them in a structure, and separate operations write them. The kinds of resource travel as
 * names but reach the component as numbers, both drawn from KGenresRessources. Plain text settings
 * are written by operations that SetteurTexte makes, with an optional filter on the way. The
 * password has its own operation, as it must be encrypted first.
 */
#include "http/console/SWPublicationENT.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/console/TypesSoapConsole.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// The rank of a name is the number passed to the component: GRE_Professeur is 0, GRE_Parent 1 and
// GRE_Eleve 2. The list also supplies the enumeration of the SOAP description. Reordering it would
// make the same name designate another resource.
const std::vector<std::string> KGenresRessources = {"GRE_Professeur", "GRE_Parent", "GRE_Eleve"};

// Looks the component up anew and throws if there is none, so callers can use the result without a
// null test.
TRef<IGestionParametresENT> ParametresENTPublication() {
  TRef<IGestionParametresENT> parametres =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  if (!parametres) throw Exception("PublicationENT GetGestionParametresENT = NIL");
  return parametres;
}

// Turns a name back into its rank by a linear search: GRE_Eleve matches at i = 2 and gives 2. A
// text that is not in the list gives 0, the number of GRE_Professeur.
int32_t Genre(const TValeurSoap& AValeur) {
  for (size_t i = 0; i < KGenresRessources.size(); ++i)
    if (KGenresRessources[i] == AValeur.Texte) return static_cast<int32_t>(i);
  return 0;
}

using TypeSetteurTexte = void (IGestionParametresENT::*)(const std::string&);

// Makes an operation with one text parameter and no result. The setter is a member pointer,
// applied to the component found when the operation runs; a filter that is not null transforms the
// text first. Both are captured by value, since the operation outlives this call.
TOperationSoap SetteurTexte(std::string ANom, std::string AParametre, TypeSetteurTexte ASetteur,
                            std::string (*AFiltre)(std::string_view, std::string_view)) {
  return {std::move(ANom),
          {{std::move(AParametre), KChaine}},
          {},
          [ASetteur, AFiltre](TAppelSoap& AAppel) {
            const std::string& texte = AAppel.Parametres[0].Texte;
            ((*ParametresENTPublication()).*ASetteur)(AFiltre ? AFiltre(texte, "") : texte);
          }};
}

}  // namespace

TInterfaceSoap InterfaceSWPublicationENT() {
  TInterfaceSoap interface;
  interface.Nom = "ISWPublicationENT";
  interface.Guid = TGUID::Depuis("{DFA512B6-22B7-304B-3387-74C787D4EB08}");
  interface.NomPort = "-PortPublicationENT";
  interface.Enumerations = {{"TypeGenreRessourceENTSvcW", KGenresRessources}};
  interface.Classes = {{"TInfosRessourceENTSvcW",
                        {{"Genre", "TypeGenreRessourceENTSvcW"},
                         {"Publie", KBooleen},
                         {"TypeIdentifiant", std::string(KSoapCardinal)}}},
                       {"TInfosPublicationENT",
                        {{"Publication", KBooleen},
                         {"Port", KChaine},
                         {"AdressePubliqueWSENT", KChaine},
                         {"PortPublicWSENT", KChaine},
                         {"IPEntranteENT", KChaine},
                         {"LogTotalENT", KBooleen},
                         {"NomIdentifiantENT", KChaine},
                         {"MotDePasseIdentifiantENTVide", KBooleen},
                         {"InfosRessourcesENT", "TArrayOfInfosRessourcesENT"}}}};
  // InfosRessourcesENT refers to this array by name, and the array to its element class, so the
  // names must stay the same in Classes and here.
  interface.Tableaux = {{"TArrayOfInfosRessourcesENT", "TInfosRessourceENTSvcW"}};
  interface.Operations = {
      {"GetInfosENT",
       {},
       "TInfosPublicationENT",
       [](TAppelSoap& AAppel) {
         // One reference serves the whole answer, so all the values come from the same component
         // object.
         TRef<IGestionParametresENT> ent = ParametresENTPublication();
         TValeurSoap infos;
         infos.AjouterChamp("Publication", TValeurSoap::Booleen(ent->GetPublicationENT()));
         infos.AjouterChamp("Port", TValeurSoap::Chaine(ent->GetPortPriveWSENT()));
         infos.AjouterChamp("AdressePubliqueWSENT",
                            TValeurSoap::Chaine(ent->GetAdressePubliqueWSENT()));
         infos.AjouterChamp("PortPublicWSENT", TValeurSoap::Chaine(ent->GetPortPublicWSENT()));
         infos.AjouterChamp("IPEntranteENT", TValeurSoap::Chaine(ent->GetIPEntranteENT()));
         infos.AjouterChamp("LogTotalENT", TValeurSoap::Booleen(ent->GetLogTotalENT()));
         infos.AjouterChamp("NomIdentifiantENT", TValeurSoap::Chaine(ent->GetNomIdentifiantENT()));
         const TypeMotDePasseChiffre motDePasse = ent->GetMotDePasseIdentifiantENT();
         // The answer tells only whether the password is empty. No encrypted value means empty;
         // otherwise the value is decrypted, because an empty text may have an encrypted form that
         // is not empty.
         bool vide = motDePasse.FValeurChiffree.empty();
         if (!vide) {
           std::string clair = motDePasse.EnClair();
           vide = clair.empty();
           // Puts zeros over the clear text, at the same length, before the string is released.
           clair.assign(clair.size(), '\0');
         }
         infos.AjouterChamp("MotDePasseIdentifiantENTVide", TValeurSoap::Booleen(vide));
         TValeurSoap ressources;
         for (size_t i = 0; i < KGenresRessources.size(); ++i) {
           // The component takes the kind as a number and the message carries it as a name; i
           // gives both.
           const auto genre = static_cast<int32_t>(i);
           TValeurSoap ressource;
           ressource.AjouterChamp("Genre", TValeurSoap::Chaine(KGenresRessources[i]));
           ressource.AjouterChamp("Publie",
                                  TValeurSoap::Booleen(ent->GetRessourceENTPubliee(genre)));
           ressource.AjouterChamp(
               "TypeIdentifiant",
               TValeurSoap::Cardinal(ent->GetTypeIdentifiantRessourceENT(genre)));
           // There is one element for each kind, in the order of the list, even when the resource
           // is not published.
           ressources.Elements.push_back(std::move(ressource));
         }
         infos.AjouterChamp("InfosRessourcesENT", std::move(ressources));
         AAppel.Resultat = std::move(infos);
       }},
      {"SetPublication",
       {{"APublication", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         ParametresENTPublication()->SetPublicationENT(AAppel.Parametres[0].EnBooleen());
       }},
      SetteurTexte("SetPortPriveWSENT", "APort", &IGestionParametresENT::SetPortPriveWSENT,
                   &TFiltreFailleXSS::AutoriserNumerique),
      {"SetPublicationRessourceENT",
       {{"AGenre", "TypeGenreRessourceENTSvcW"}, {"APublication", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         // Parameters are read by position, in the order declared just above: the kind, then the
         // flag.
         ParametresENTPublication()->SetRessourceENTPubliee(Genre(AAppel.Parametres[0]),
                                                            AAppel.Parametres[1].EnBooleen());
       }},
      {"SetTypeIdentifiantRessourceENT",
       {{"AGenre", "TypeGenreRessourceENTSvcW"}, {"ATypeIdentifiant", std::string(KSoapCardinal)}},
       {},
       [](TAppelSoap& AAppel) {
         ParametresENTPublication()->SetTypeIdentifiantRessourceENT(
             Genre(AAppel.Parametres[0]), AAppel.Parametres[1].EnCardinal());
       }},
      SetteurTexte("SetAdressePubliqueWSENT", "AAdressePubliqueWSENT",
                   &IGestionParametresENT::SetAdressePubliqueWSENT,
                   &TFiltreFailleXSS::FiltrerAdresseIP),
      SetteurTexte("SetIPEntranteENT", "AIPEntrante", &IGestionParametresENT::SetIPEntranteENT,
                   &TFiltreFailleXSS::FiltrerAdresseIP),
      {"SetLogTotalENT",
       {{"ALogTotalENT", KBooleen}},
       {},
       [](TAppelSoap& AAppel) {
         ParametresENTPublication()->SetLogTotalENT(AAppel.Parametres[0].EnBooleen());
       }},
      SetteurTexte("SetPortPublicWSENT", "APortPublicWSENT",
                   &IGestionParametresENT::SetPortPublicWSENT,
                   &TFiltreFailleXSS::AutoriserNumerique),
      SetteurTexte("SetNomIdentifiantENT", "ANom", &IGestionParametresENT::SetNomIdentifiantENT,
                   nullptr),
      {"SetMotDePasseIdentifiantENT",
       {{"AMdp", KChaine}},
       {},
       [](TAppelSoap& AAppel) {
         TypeMotDePasseChiffre motDePasse;
         // An empty text goes through Creer and is set as well: unlike in the mail settings,
         // nothing here keeps the previous password.
         motDePasse.Creer(AAppel.Parametres[0].Texte);
         ParametresENTPublication()->SetMotDePasseIdentifiantENT(motDePasse);
       }},
  };
  return interface;
}

void EnregistrerSWPublicationENT(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWPublicationENT());
}

}  // namespace calvane
