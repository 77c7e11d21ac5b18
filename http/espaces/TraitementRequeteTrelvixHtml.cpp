/*
 * Provides the shared steps for answering a request with an HTML page of a space: testing that the
 * base is usable, testing the browser, then building the page or an error page.
 * VerifierBaseDisponible and VerifierNavigateur return true to go on, and false once they have put
 * a refusal in the connection; ComposerPageEspace instead fills a string of the caller. Each step
 * asks Analyse() afresh for the page side of the analyser and has an answer ready for when there
 * is none. Product options and settings come from an optional extension.
 */
#include "http/espaces/TraitementRequeteTrelvixHtml.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/Type_GenreEspace.h"
#include "http/navigateur/HttpNavigateur.h"
#include "http/navigateur/RSAPubliqueHttp.h"
#include "shared/application/InformationApplication.h"

namespace calvane {

namespace {

// Without the extension every option reads as off: VerifierNavigateur then accepts any browser,
// and ComposerPageEspace announces both "sCrA" and "sCoA".
bool OptionProduit(const std::string& ANom) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options && options->Option(ANom);
}

std::string ReglageProduit(const std::string& ANom) {
  TRef<IOptionsProduitEspaces> options =
      TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
  return options ? options->Reglage(ANom) : std::string();
}

// The search resumes after the inserted text, so a replacement that itself contains the pattern is
// not replaced again. AMotif must not be empty: an empty pattern is found at every position and
// the loop would not end.
void Remplacer(std::string& ATexte, const std::string& AMotif, const std::string& APar) {
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + APar.size()))
    ATexte.replace(position, AMotif.size(), APar);
}

// Empty when no application information is registered; the link text built from it then simply
// loses its "%version" mark.
std::string NomEtVersionProduit() {
  TRef<IInformationApplication> information = InformationApplication();
  if (!information) return {};
  return information->MotProduit() + " " + information->Version().EnChaine();
}

// The mobile counterpart of a desktop space; none (0) for the others.
uint32_t EspaceMobileDuBureau(uint32_t AGenreEspace) {
  // Zero can mean "none" because it is the number of Espace_Commun, which is not a mobile space.
  // The common space itself falls in the default case.
  switch (AGenreEspace) {
    case Espace_Eleve:
      return Mobile_Eleve;
    case Espace_Parent:
      return Mobile_Parent;
    case Espace_Professeur:
      return Mobile_Professeur;
    default:
      return 0;
  }
}

}  // namespace

TTraitementRequeteTrelvixHtml::TTraitementRequeteTrelvixHtml(
    TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
    TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
    : FDeclarationFichiersHttp(std::move(ADeclarationFichiersHttp)),
      FAnalyseRequeteXML(std::move(AAnalyseRequeteXML)) {}

TRef<IAnalyseRequetePagesEspaces> TTraitementRequeteTrelvixHtml::Analyse() const {
  // Null when the analyser does not offer this interface, or when there is no analyser to ask, so
  // callers test the result before using it.
  return Interroger<IAnalyseRequetePagesEspaces>(FAnalyseRequeteXML);
}

bool TTraitementRequeteTrelvixHtml::JetonConnexionValide(const std::string& AIdentifiant) {
  TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
  if (!analyse) return false;
  TypeJetonPageEspace jeton = analyse->JetonConnexion(AIdentifiant, false);
  // Finding the row is not enough: a token that exists but is no longer valid is refused too.
  return jeton.ArticleExiste && jeton.Valide;
}

std::string TTraitementRequeteTrelvixHtml::ComposerErreur(const std::string& ATitre,
                                                          const std::string& AMessage,
                                                          bool APourENT) {
  TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
  // The school's name is asked for only once the base is loaded; before that the error page is
  // composed with an empty name.
  std::string etablissement =
      analyse && analyse->BaseChargee() ? analyse->NomEtablissement() : std::string();
  // With no page publisher the error is still readable, as plain text: the title, a line break,
  // then the message.
  if (!FDeclarationFichiersHttp) return ATitre + "\r\n" + AMessage;
  return FDeclarationFichiersHttp->GetPageErreur(ATitre, AMessage, APourENT, etablissement);
}

void TTraitementRequeteTrelvixHtml::RepondreErreur(IConnexionHttp& AConnexion,
                                                   const TChaineRessource& ATitre,
                                                   const TChaineRessource& AMessage,
                                                   bool APourENT) {
  AConnexion.SetTexteReponse(
      ComposerErreur(ChaineRessource(ATitre), ChaineRessource(AMessage), APourENT));
}

bool TTraitementRequeteTrelvixHtml::VerifierBaseDisponible(IConnexionHttp& AConnexion) {
  TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
  // A loaded base is still refused while it reloads after exclusive mode; a missing analyser gets
  // the same maintenance page.
  if (analyse && analyse->BaseChargee() && !analyse->RechargementApresModeExclusif()) return true;
  RepondreErreur(AConnexion, kSTitreMomentanement, kSMessageMaintenance);
  return false;
}

bool TTraitementRequeteTrelvixHtml::Verifier(IConnexionHttp& AConnexion) {
  // The inherited check runs first, and its refusal stops the evaluation, so the maintenance page
  // cannot replace an answer it has already set.
  return TTraitementRequeteTrelvix::Verifier(AConnexion) && VerifierBaseDisponible(AConnexion);
}

bool TTraitementRequeteTrelvixHtml::VerifierNavigateur(IConnexionHttp& AConnexion,
                                                       uint32_t AGenreEspace) {
  // "FD=1" in the request skips the browser check altogether, whatever the options say.
  if (AConnexion.GetParametre("FD") == "1") return true;
  TypeUserAgent agent = TUtilitaireUserAgent::GetUserAgent(AConnexion.GetUserAgent());
  bool mobile = EstEspaceMobile(AGenreEspace);
  // The option is tested first: when it is off, compatibility is not even computed.
  if (!OptionProduit("ActiverControleNavigateur") || THttpNavigateur::EstCompatible(agent, mobile))
    return true;
  TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
  // The page of compatible browsers needs names and colours from the base; without a loaded base a
  // general error page takes its place. Both paths end in false, since the response is then
  // already set.
  if (analyse && analyse->BaseChargee()) {
    TypeDonneesPageNavigateurs donnees;
    donnees.EspaceCommun = AGenreEspace == Espace_Commun || AGenreEspace == Mobile_Commun;
    donnees.EspaceMobile = mobile;
    TRef<IPublicationDesEspaces> publication =
        TSingletonDictionnaireExtensions::Extension<IPublicationDesEspaces>();
    donnees.EspacePublie = publication && publication->EspacePublie(AGenreEspace);
    // For Espace_Eleve (3) this gives Mobile_Eleve (6), whose publication is then looked up. For a
    // space that is already mobile it gives 0, and the test against 0 below keeps that from being
    // read as a question about Espace_Commun.
    const uint32_t mobileDuBureau = EspaceMobileDuBureau(AGenreEspace);
    donnees.EspaceMobilePublie =
        publication && mobileDuBureau != 0 && publication->EspacePublie(mobileDuBureau);
    donnees.NomEspace = analyse->NomEspace(AGenreEspace);
    // A mobile space wears its desktop counterpart's colours.
    donnees.Theme = static_cast<int32_t>(analyse->ThemeEspace(EspaceDePublication(AGenreEspace)));
    donnees.NomEtablissement = analyse->NomEtablissement();
    donnees.UrlPage = PageDEspace(AGenreEspace);
    donnees.TitreProduit = ChaineRessource(kSTitrePage);
    donnees.DescriptionProduit = ReglageProduit("DescriptionProduit");
    donnees.MotsClesProduit = ReglageProduit("MotsClesProduit");
    donnees.NomEtVersionProduit = NomEtVersionProduit();
    donnees.AdresseSiteProduit = KAdresseSiteProduit;
    AConnexion.SetTexteReponse(THttpNavigateur::ComposeNavigateursCompatibles(
        donnees, agent, !AConnexion.GetParametre("redimcadres").empty(),
        AConnexion.GetChaineParametres(), AConnexion.GetCheminSansPrefixe()));
  } else {
    RepondreErreur(AConnexion, kSTitreImpossible, kSMessageIndisponible);
  }
  return false;
}

// APage is filled in both outcomes, with the page or with the error page, and the caller has to
// send it: the response text of AConnexion is not set here. The session is opened first because
// the start parameters carry its number.
bool TTraitementRequeteTrelvixHtml::ComposerPageEspace(
    IConnexionHttp& AConnexion, bool AAvecConnexionENT, std::string& APage,
    const std::string& ACleJeton, bool AAccesDirect, const TypeJetonPage* AJeton,
    const std::string& AParametrePage, uint32_t AGenreEspace) {
  TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
  // A missing analyser and a refused session both leave this null and lead to the same page.
  TRef<ISessionPageEspace> session =
      analyse ? analyse->OuvrirSession(AConnexion, AGenreEspace) : nullptr;
  if (!session) {
    APage = ComposerErreur(ChaineRessource(kSTitreMomentanement),
                           ChaineRessource(kSMessageSessionsOccupees), false);
    return false;
  }
  std::string doubleAuth = AConnexion.GetParametre("doubleauth");
  if (!doubleAuth.empty()) session->SetParametreDoubleAuth(doubleAuth);

  IPublicationPagesEspaces& pages = *FDeclarationFichiersHttp;
  bool mobile = EstEspaceMobile(AGenreEspace);
  std::string titre = ChaineRessource(kSTitrePage);
  // The built-in title has no "%etablissement" mark and stays as it is; only a title text that
  // carries the mark receives the school's name.
  Remplacer(titre, "%etablissement", analyse->NomEtablissement());
  APage = pages.GetDoctype() +
          "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">\r\n" +
          " <head>\r\n" +
          pages.GetEntete(titre, ReglageProduit("DescriptionProduit"), mobile,
                          ReglageProduit("MotsClesProduit")) +
          pages.ComposeCssEtScriptDEspace(AGenreEspace, false) +
          pages.DeclarationTraductions(AGenreEspace) +
          pages.GetScriptEspaces(!AConnexion.GetParametre("redimcadres").empty()) + " </head>\r\n";

  std::string texteLien = ChaineRessource(kSLienVersion);
  Remplacer(texteLien, "%version", NomEtVersionProduit());
  std::string lienCache = std::string("  <a target=\"_blank\" style=\"display:none\" href=\"") +
                          KAdresseSiteProduit + "\">" + texteLien + "</a>\r\n";

  // Each entry holds a key, its value and a label; the optional fourth field marks a value that
  // must stay a text.
  std::vector<TypeParametresStartHtml> parametres;
  parametres.push_back({"h", std::to_string(session->NumeroSession()), "numero session"});
  bool https = AConnexion.EstHttps();
  bool aes = OptionProduit("ActiverChiffrementAES");
  // The two flags switch AES encryption and compression off for the client. Over HTTPS, or with
  // AES disabled, both are sent. Over plain HTTP with AES enabled, "sCrA" is absent and "sCoA" is
  // sent only if compression is disabled; with both options on, neither appears.
  if (https || !aes) parametres.push_back({"sCrA", "1", "sans cryptage AES"});
  if (https || !OptionProduit("ActiverCompressionPourAES") || !aes)
    parametres.push_back({"sCoA", "1", "sans compression AES"});
  bool commun = AGenreEspace == Espace_Commun;
  // The root page carries neither space number nor token, so AJeton, AAccesDirect and
  // AAvecConnexionENT have no effect on it. Mobile_Commun is not covered by this test: it sends
  // "a" with 9.
  if (!commun) {
    parametres.push_back({"a", std::to_string(AGenreEspace), "numero espace"});
    if (AAvecConnexionENT) parametres.push_back({"b", "1", "AvecConnexionENT"});
    // With direct access, the session supplies the form of the token number and the caller
    // supplies the key. Otherwise the plain row number is sent and the key is looked up from it,
    // "f" being left out when none is found.
    if (AJeton) {
      if (AAccesDirect) {
        session->MarquerOuverteParAccesDirect();
        // An enciphered number is a text: all digits, or with leading zeros, it stays one.
        parametres.push_back(
            {"e", session->NumeroJetonDansReponse(AJeton->NumeroArticle), "numeroJeton", true});
        parametres.push_back({"f", ACleJeton, "cleJeton"});
      } else {
        parametres.push_back({"e", std::to_string(AJeton->NumeroArticle), "numeroJeton"});
        std::string cle = analyse->CleJetonEnt(AJeton->NumeroArticle);
        if (!cle.empty()) parametres.push_back({"f", cle, "cleJeton"});
      }
      parametres.push_back({"g", AAccesDirect ? "1" : "0", "AccesDirect"});
    }
  }
  parametres.push_back({"MR", TRSAPubliqueHttp::ModuloHexa(), "clé RSA publique (Modulo)"});
  parametres.push_back({"ER", TRSAPubliqueHttp::ExposantHexa(), "clé RSA publique (Exposant)"});
  // The page parameter is given to the session and is not added to the start parameters of the
  // page.
  if (!AParametrePage.empty()) session->DecoderParametrePage(AParametrePage);

  APage += pages.GetBodyEspaces(parametres, !commun, lienCache, !commun, !commun);
  APage += "</html>\r\n";
  return true;
}

// A text constant added to the header must be added to this list as well, or it will not be
// registered with the others.
void TTraitementRequeteTrelvixHtml::DeclarerChaines() {
  static constexpr TChaineRessource kChaines[] = {
      kSTitreImpossible,    kSMessageIndisponible,     kSMessageNonPublie, kSTitreMomentanement,
      kSMessageMaintenance, kSMessageSessionsOccupees, kSTitrePage,        kSLienVersion};
  DeclarerChainesRessources(kChaines);
}

}  // namespace calvane
