/*
 * Exposes the single sign-on settings of the spaces, and the related records of the current school
 * base, as a SOAP service for the console. Settings are handled by copy: a handler reads the whole
 * structure from the ENT component, alters fields and hands it back. Enumerated values travel as
 * names, and the tables below turn them into positions and back, so their order is part of the
 * contract. Both components are fetched before anything is written, which keeps a missing one from
 * leaving a partial change.
 */
#include "http/console/SWHttpGestionCAS.h"

#include <array>

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_BaseCouranteCAS.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "http/console/TypesSoapConsole.h"
#include "http/filtres/FiltreFailleXSS.h"
#include "http/soap/InvocateurSoap.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// The order must follow TypeModePremiereConnexionCas: positions are cast to it when saving, and
// its values index this table when reading. Position 1 also switches on the search by product
// identifier in the export record.
const std::vector<std::string> KModes = {"MPC_ChercherParIdentite", "MPC_ChercherParIdProduit",
                                         "MPC_DoubleAuth", "MPC_RefuserAcces"};
// Each position is also the index of that attribute's name in NomsAttributs, so reordering the
// list would attach stored names to other attributes.
const std::vector<std::string> KAttributs = {"AUC_Login",    "AUC_Categories",    "AUC_Nom",
                                             "AUC_Prenom",   "AUC_DateNaissance", "AUC_CodePostal",
                                             "AUC_IdProduit"};
// Positions are cast to TypeDestExportCasIdProduit when saving, and reading picks entry 0 or 1
// directly.
const std::vector<std::string> KDestinataires = {"DEC_Aucun", "DEC_Kosmos"};
// Declares the names allowed by the SOAP enumeration. Their positions are not used here: the link
// from a space to its filter comes from the next table.
const std::vector<std::string> KEspaces = {"GE_Espace_Commun",
                                           "GE_Espace_Professeur",
                                           "GE_Espace_Parent",
                                           "GE_Espace_Eleve",
                                           "GE_Espace_Entreprise",
                                           "GE_Espace_Academie",
                                           "GE_Mobile_Eleve",
                                           "GE_Mobile_Parent",
                                           "GE_Mobile_Professeur",
                                           "GE_Mobile_Commun",
                                           "GE_Administration_Inutilise",
                                           "GE_Administration_Serveur",
                                           "GE_Administration_ServeurHttp",
                                           "GE_Espace_Etablissement"};
// The space sent for each category filter; the technical staff's (6) is not sent.
constexpr std::array<const char*, 6> KEspaceDesFiltres = {
    "GE_Espace_Professeur", "GE_Espace_Eleve",    "GE_Espace_Parent",
    "GE_Espace_Entreprise", "GE_Espace_Academie", "GE_Espace_Etablissement"};
// Position of GE_Espace_Eleve in the table above; the two must move together.
constexpr size_t KFiltreEleves = 1;

// Position of a name in one of the tables. A name not found, or an empty one, gives 0 and so
// stands for the first entry: among the modes, MPC_ChercherParIdentite.
size_t Indice(const std::vector<std::string>& AValeurs, const std::string& AValeur) {
  for (size_t i = 0; i < AValeurs.size(); ++i)
    if (AValeurs[i] == AValeur) return i;
  return 0;
}

// The filter a space selects; every space not sent selects the pupils'.
size_t FiltreDeLEspace(const std::string& AEspace) {
  for (size_t i = 0; i < KEspaceDesFiltres.size(); ++i)
    if (AEspace == KEspaceDesFiltres[i]) return i;
  return KFiltreEleves;
}

// Raises when the component is absent, so callers use the result without a null test.
TRef<IGestionParametresENT> ParametresENT() {
  TRef<IGestionParametresENT> parametres =
      TSingletonDictionnaireExtensions::Extension<IGestionParametresENT>();
  if (!parametres) throw Exception("GestionCAS GetGestionParametresENT = NIL");
  return parametres;
}

// Raises when the component is absent. A registered component with no base loaded passes this
// check; its own calls on the base then raise.
TRef<IBaseCouranteCAS> BaseCourante() {
  TRef<IBaseCouranteCAS> base = TSingletonDictionnaireExtensions::Extension<IBaseCouranteCAS>();
  if (!base) throw Exception("GestionCAS GetBaseCourante = NIL");
  return base;
}

// The service's two components; a missing one is a fault that changes nothing.
void Composants() {
  // Only the exceptions matter here; the references returned are dropped at once.
  ParametresENT();
  BaseCourante();
}

// Builds the full settings record in one reply, mixing stored fields with addresses computed from
// them.
void GetParametresCAS(TAppelSoap& AAppel) {
  TRef<IGestionParametresENT> ent = ParametresENT();
  // The public address of the spaces is needed for the two addresses built below, the client's
  // configuration and the direct access. Fetching it first also makes a missing base component
  // raise before any of the record is built.
  const std::string publique = BaseCourante()->GetUrlPubliqueEspaces();
  const TypeParamAuthCas cas = ent->GetParamAuthCas();
  TValeurSoap valeur;
  valeur.AjouterChamp("ActivationCAS", TValeurSoap::Booleen(cas.ActiverAuth));
  valeur.AjouterChamp("ConfigStandard", TValeurSoap::Booleen(cas.ConfigStandard));
  valeur.AjouterChamp("URLServeurCAS", TValeurSoap::Chaine(cas.UrlServeurCas));
  valeur.AjouterChamp("URLAuthentificationCAS", TValeurSoap::Chaine(cas.GetUrlAuthServeurCas("/")));
  valeur.AjouterChamp("URLValidationCAS", TValeurSoap::Chaine(cas.GetUrlValidServeurCas(
                                              "/", "/samlValidate?TARGET=", "")));
  valeur.AjouterChamp("Perso_URLLoginCas", TValeurSoap::Chaine(cas.UrlLoginCas));
  valeur.AjouterChamp("Perso_URLValidationCas", TValeurSoap::Chaine(cas.UrlValidationCas));
  valeur.AjouterChamp("URLClientCAS", TValeurSoap::Chaine(cas.GetConfigServeurCas(publique)));
  valeur.AjouterChamp("AccesDirectAuxEspaces", TValeurSoap::Booleen(cas.LoginDirect));
  valeur.AjouterChamp("URLAccesDirect", TValeurSoap::Chaine(cas.GetUrlLoginDirect(publique)));
  // A constant: no stored setting stands behind this field.
  valeur.AjouterChamp("ActivationLogs", TValeurSoap::Booleen(true));
  TValeurSoap correspondances;
  // Filters and spaces share their index: entry 2 pairs GE_Espace_Parent with
  // FiltresCategories[2]. The bound is the table's size, which leaves the technical staff's filter
  // out.
  for (size_t i = 0; i < KEspaceDesFiltres.size(); ++i) {
    TValeurSoap correspondance;
    correspondance.AjouterChamp("Espace", TValeurSoap::Chaine(KEspaceDesFiltres[i]));
    correspondance.AjouterChamp("Categories",
                                TValeurSoap::Chaine(FiltresEnTexte(cas.FiltresCategories[i])));
    correspondances.Elements.push_back(std::move(correspondance));
  }
  valeur.AjouterChamp("CorrespondancesEspacesCategories", std::move(correspondances));
  TValeurSoap attributs;
  // One element goes out for each known attribute, in table order, even when its stored name is
  // empty.
  for (size_t i = 0; i < KAttributs.size(); ++i) {
    TValeurSoap attribut;
    attribut.AjouterChamp("Genre", TValeurSoap::Chaine(KAttributs[i]));
    attribut.AjouterChamp("Nom", TValeurSoap::Chaine(cas.NomsAttributs[i]));
    attributs.Elements.push_back(std::move(attribut));
  }
  valeur.AjouterChamp("AttributsCAS", std::move(attributs));
  valeur.AjouterChamp("UtiliserAttributLogin", TValeurSoap::Booleen(cas.UtiliserAttributLogin));
  // The stored mode indexes the table with no range test, so a mode added to the enumeration needs
  // its name added there too.
  valeur.AjouterChamp("ModePremiereConnexion",
                      TValeurSoap::Chaine(KModes[static_cast<size_t>(cas.ModePremiereConnexion)]));
  AAppel.Resultat = std::move(valeur);
}

// Saves the whole identification page in one call: attributes, filters, first connection mode,
// establishment number and export record. The parameters are read by position, in the order the
// operation declares them, not in the order they are used.
void SaisieParametresIdentificationUtilisateurs(TAppelSoap& AAppel) {
  TRef<IGestionParametresENT> ent = ParametresENT();
  TRef<IBaseCouranteCAS> base = BaseCourante();
  // Starts from the stored settings, so that what the call does not carry is kept, such as the
  // addresses and the technical staff's filter.
  TypeParamAuthCas cas = ent->GetParamAuthCas();
  // Attributes missing from the list keep their stored name. If one appears twice, the last
  // element wins.
  for (const TValeurSoap& attribut : AAppel.Parametres[0].Elements)
    if (!attribut.Nul)
      cas.NomsAttributs[Indice(KAttributs, attribut.Champ("Genre").Texte)] =
          attribut.Champ("Nom").Texte;
  // Several spaces can land on the same filter: GE_Mobile_Parent is not in the table, so it writes
  // the pupils' filter, as GE_Espace_Eleve does. The last one in the list is kept.
  for (const TValeurSoap& correspondance : AAppel.Parametres[1].Elements)
    if (!correspondance.Nul)
      cas.FiltresCategories[FiltreDeLEspace(correspondance.Champ("Espace").Texte)] =
          TexteEnFiltres(correspondance.Champ("Categories").Texte);
  // Kept as a position because it serves twice: as the stored mode here and for the export record
  // below.
  const size_t mode = Indice(KModes, AAppel.Parametres[3].Texte);
  cas.ModePremiereConnexion = static_cast<TypeModePremiereConnexionCas>(mode);
  cas.UtiliserAttributLogin = AAppel.Parametres[5].EnBooleen();
  // The sign-on settings are stored first, in one write, then the base's number. The base raises
  // when none is loaded, and by then the settings are already stored.
  ent->SetParamAuthCas(cas);
  base->ModifierNumeroRNE(AAppel.Parametres[4].Texte);
  const TValeurSoap& exportation = AAppel.Parametres[2];
  // Tested after the two writes above, so a null export record is reported once the settings and
  // the number have been passed on.
  if (exportation.Nul)
    throw Exception("SaisieParametresIdentificationUtilisateurs AInfosExport = NIL");
  TypeInfoExportCasIdProduit infos;
  // Derived from the first connection mode, not sent by the console: true for
  // MPC_ChercherParIdProduit, at position 1, and false for the other modes.
  infos.RechercheParIdProduit = mode == 1;
  infos.Destinataire = static_cast<TypeDestExportCasIdProduit>(
      Indice(KDestinataires, exportation.Champ("Destinataire").Texte));
  infos.CodeRapprochement = exportation.Champ("CodeRapprochement").Texte;
  infos.UrlExport = exportation.Champ("UrlExport").Texte;
  infos.ExportAutoActif = exportation.Champ("ExportAutoActif").EnBooleen();
  base->ModifierInfoExportCasIdProduit(infos);
}

// A setter of one CAS field: writes only a value that differs from the stored one.
template <class T>
TOperationSoap Setteur(std::string ANom, std::string AParametre, std::string AType,
                       T TypeParamAuthCas::*AChamp,
                       std::string (*AFiltre)(std::string_view, std::string_view) = nullptr) {
  // The member pointer selects the field and T its type, so one body serves the boolean and the
  // text settings. Both pointers are captured by value because the handler runs long after this
  // function has returned.
  return {std::move(ANom),
          {{std::move(AParametre), std::move(AType)}},
          {},
          [AChamp, AFiltre](TAppelSoap& AAppel) {
            // Checks the base component as well, although only the settings are written, so that
            // the service faults in the same way for every setter.
            Composants();
            TRef<IGestionParametresENT> ent = ParametresENT();
            TypeParamAuthCas cas = ent->GetParamAuthCas();
            T valeur;
            // Decided at compile time: the text branch would not compile for a boolean field,
            // whose value is not a string.
            if constexpr (std::is_same_v<T, bool>) {
              (void)AFiltre;
              valeur = AAppel.Parametres[0].EnBooleen();
            } else {
              // The filter, when given, runs before the comparison, so it is the filtered text
              // that is compared and stored.
              valeur =
                  AFiltre ? AFiltre(AAppel.Parametres[0].Texte, "") : AAppel.Parametres[0].Texte;
            }
            // Sending the stored value again ends here and avoids a needless write of the whole
            // structure.
            if (cas.*AChamp == valeur) return;
            cas.*AChamp = valeur;
            ent->SetParamAuthCas(cas);
          }};
}

}  // namespace

TInterfaceSoap InterfaceSWGestionCAS() {
  TInterfaceSoap interface;
  interface.Nom = "ISWGestionCAS";
  interface.Guid = TGUID::Depuis("{3886827F-7036-4321-249B-1338632F3A5C}");
  interface.NomPort = "-PortGestionCAS";
  // The tables used for conversion also feed the description, so the names announced and the names
  // understood cannot drift apart.
  interface.Enumerations = {{"TypeDestExportCasIdProduitSvcW", KDestinataires},
                            {"TypeModePremiereConnexionCasSvcW", KModes},
                            {"TypeGenreEspaceSWCAS", KEspaces},
                            {"TypeAttributUtilisateurCASSvcW", KAttributs}};
  interface.Classes = {
      {"TParametresCAS",
       {{"ActivationCAS", KBooleen},
        {"ConfigStandard", KBooleen},
        {"URLServeurCAS", KChaine},
        {"URLAuthentificationCAS", KChaine},
        {"URLValidationCAS", KChaine},
        {"Perso_URLLoginCas", KChaine},
        {"Perso_URLValidationCas", KChaine},
        {"URLClientCAS", KChaine},
        {"AccesDirectAuxEspaces", KBooleen},
        {"URLAccesDirect", KChaine},
        {"ActivationLogs", KBooleen},
        {"CorrespondancesEspacesCategories", "TArrayOfCorrespEspaceCategories"},
        {"AttributsCAS", "TArrayOfAttributCAS"},
        {"UtiliserAttributLogin", KBooleen},
        {"ModePremiereConnexion", "TypeModePremiereConnexionCasSvcW"}}},
      {"TInfoExportCasIdProduit",
       {{"Destinataire", "TypeDestExportCasIdProduitSvcW"},
        {"CodeRapprochement", KChaine},
        {"UrlExport", KChaine},
        {"ExportAutoActif", KBooleen}}},
      {"TCorrespEspaceCategories", {{"Espace", "TypeGenreEspaceSWCAS"}, {"Categories", KChaine}}},
      {"TAttributCAS", {{"Genre", "TypeAttributUtilisateurCASSvcW"}, {"Nom", KChaine}}}};
  interface.Tableaux = {{"TArrayOfCorrespEspaceCategories", "TCorrespEspaceCategories"},
                        {"TArrayOfAttributCAS", "TAttributCAS"}};
  // Accepted and ignored, once the service has its components.
  const auto rien = [](TAppelSoap&) { Composants(); };
  interface.Operations = {
      {"GetParametresCAS", {}, "TParametresCAS", &GetParametresCAS},
      {"GetInfoExportCasIdProduit",
       {},
       "TInfoExportCasIdProduit",
       [](TAppelSoap& AAppel) {
         // Both components are required even for a read that uses only the base.
         Composants();
         const TypeInfoExportCasIdProduit infos = BaseCourante()->GetInfoExportCasIdProduit();
         TValeurSoap valeur;
         // The comparison gives the index: 1, DEC_Kosmos, for that recipient and 0, DEC_Aucun, for
         // any other stored value.
         valeur.AjouterChamp(
             "Destinataire",
             TValeurSoap::Chaine(KDestinataires[infos.Destinataire == DEIP_Kosmos]));
         valeur.AjouterChamp("CodeRapprochement", TValeurSoap::Chaine(infos.CodeRapprochement));
         valeur.AjouterChamp("UrlExport", TValeurSoap::Chaine(infos.UrlExport));
         valeur.AjouterChamp("ExportAutoActif", TValeurSoap::Booleen(infos.ExportAutoActif));
         AAppel.Resultat = std::move(valeur);
       }},
      {"GetNumeroEtablissement",
       {},
       KChaine,
       [](TAppelSoap& AAppel) {
         Composants();
         AAppel.Resultat = TValeurSoap::Chaine(BaseCourante()->GetNumeroRNE());
       }},
      {"SaisieParametresIdentificationUtilisateurs",
       {{"AAttributsCAS", "TArrayOfAttributCAS"},
        {"ACorrespondancesEspacesCategories", "TArrayOfCorrespEspaceCategories"},
        {"AInfosExport", "TInfoExportCasIdProduit"},
        {"AModePremiereConnexion", "TypeModePremiereConnexionCasSvcW"},
        {"ANumeroEtablissement", KChaine},
        {"AUtiliserAttributLogin", KBooleen}},
       {},
       &SaisieParametresIdentificationUtilisateurs},
      Setteur("SetActivationCAS", "AActivationCAS", KBooleen, &TypeParamAuthCas::ActiverAuth),
      Setteur("SetConfigStandard", "AConfigStandard", KBooleen, &TypeParamAuthCas::ConfigStandard),
      Setteur("SetURLServeurCAS", "AURLServeurCAS", KChaine, &TypeParamAuthCas::UrlServeurCas,
              &TFiltreFailleXSS::FiltrerURL),
      Setteur("SetURLLoginCAS_Perso", "AURLLoginCAS", KChaine, &TypeParamAuthCas::UrlLoginCas,
              &TFiltreFailleXSS::FiltrerURL),
      Setteur("SetURLValidationCAS_Perso", "AURLValidationCAS", KChaine,
              &TypeParamAuthCas::UrlValidationCas, &TFiltreFailleXSS::FiltrerURL),
      Setteur("SetAccesDirectAuxEspaces", "AActivation", KBooleen, &TypeParamAuthCas::LoginDirect),
      {"SetHttps", {{"AHttpsActif", KBooleen}}, {}, rien},
      {"SetPort", {{"APort", std::string(KSoapWord)}}, {}, rien},
      {"SetURLPubliqueCalvaneRuz", {{"AUrlPublique", KChaine}}, {}, rien},
  };
  return interface;
}

// The description is passed as a temporary; its handlers capture only values, or nothing, so they
// do not depend on this call's locals.
void EnregistrerSWGestionCAS(TInvocateurSoap& AInvocateur) {
  AInvocateur.Enregistrer(InterfaceSWGestionCAS());
}

}  // namespace calvane
