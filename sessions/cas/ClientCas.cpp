/*
 * Validates CAS tickets and builds the pages a browser shows around that exchange.
 * RedirigerVersServeurCasSiNecessaire serves a frameset that sends the browser to the CAS server;
 * the browser comes back with a ticket, which TraiterRequeteTRV or TraiterRequeteDonnees passes to
 * ValiderTicket. The ticket is checked over HTTP, by SAML or CAS 2, and the XML answer goes to
 * TraiterAuthentification or TraiterDonneesUtilisateur. The Get methods read the user's identity
 * from that answer. Failures travel as exceptions up to those two entry points, which turn them
 * into an error page.
 */
#include "sessions/cas/ClientCas.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "foundation/objet/ServicesApplication.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Chaine.h"
#include "http/echanges/I_ConnexionHttp.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "platform/httpapi/PrefixeUrlHttp.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "platform/threads/Mutex.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

// Namespace names are identifiers compared character by character, not addresses to fetch. The
// SAML 1 protocol name is also written into the request, so a change here affects both what is
// sent and what is recognised in the answer.
constexpr const char* KProtocoleSaml1 = "urn:oasis:names:tc:SAML:1.0:protocol";
constexpr const char* KAssertionSaml1 = "urn:oasis:names:tc:SAML:1.0:assertion";
constexpr const char* KProtocoleSaml2 = "urn:oasis:names:tc:SAML:2.0:protocol";
constexpr const char* KAssertionSaml2 = "urn:oasis:names:tc:SAML:2.0:assertion";
constexpr const char* KEspaceCas2 = "http://www.yale.edu/tp/cas";
constexpr const char* KEnveloppeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* KEntetesSamlCas = "Content-Type: application/xml; charset=\"utf-8\"";

// One step of an XPath path: the element of that local name in that namespace.
std::string ElementCas(std::string_view ANom, std::string_view AEspace) {
  // Matching on local name and namespace leaves the prefix free: a server may write cas:user, or
  // declare a default namespace and write user, and the same path finds both.
  return "*[local-name()='" + std::string(ANom) + "' and namespace-uri()='" + std::string(AEspace) +
         "']";
}

std::string TexteNoeudCas(const TDocumentXml& ADocument, const std::string& AXPath) {
  const TNoeudXml noeud = ADocument.Noeud().SelectionnerNoeud(AXPath);
  return noeud ? noeud.Texte() : std::string();
}

// The assertion namespace of a SAML answer; empty when the answer is not SAML.
std::string EspaceAssertionCas(const TDocumentXml& ADocument, std::string* AProtocole = nullptr) {
  for (const auto& [protocole, assertion] :
       {std::pair{KProtocoleSaml1, KAssertionSaml1}, std::pair{KProtocoleSaml2, KAssertionSaml2}})
    if (ADocument.Noeud().SelectionnerNoeud("//" + ElementCas("Response", protocole))) {
      if (AProtocole) *AProtocole = protocole;
      return assertion;
    }
  return {};
}

// Compares the tail of the text, which lets a qualified code pass: for samlp:Success and Success,
// 13 - 7 = 6, so the comparison starts at index 6, just after the colon. A text shorter than the
// ending is refused first, since the subtraction would wrap around.
bool FinitParSansCasse(std::string_view ATexte, std::string_view AFin) {
  if (ATexte.size() < AFin.size()) return false;
  const std::string_view fin = ATexte.substr(ATexte.size() - AFin.size());
  for (size_t i = 0; i < AFin.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(fin[i])) !=
        std::tolower(static_cast<unsigned char>(AFin[i])))
      return false;
  return true;
}

// The value of a parameter taken out of an address; false when it has none.
bool ExtraireParametreCas(std::string& AUrl, const std::string& ANom, std::string& AValeur) {
  // With /a?ticket=T1&x=2 and the name ticket, the value is T1 and the address becomes /a?x=2. The
  // value is handed back as written in the address, without decoding. When the parameter is
  // absent, AUrl and AValeur stay as they were.
  const size_t question = AUrl.find('?');
  if (question == std::string::npos) return false;
  std::string requete = AUrl.substr(question);
  bool trouve = false;
  size_t debut = 1;
  while (debut <= requete.size()) {
    size_t fin = requete.find('&', debut);
    if (fin == std::string::npos) fin = requete.size();
    const std::string paire = requete.substr(debut, fin - debut);
    const size_t egal = paire.find('=');
    // The first occurrence gives the value, while the removal below drops later ones of the same
    // name too. A name without an equals sign counts as found with an empty value.
    if (!trouve && paire.substr(0, egal) == ANom) {
      AValeur = egal == std::string::npos ? std::string() : paire.substr(egal + 1);
      trouve = true;
    }
    debut = fin + 1;
  }
  if (!trouve) return false;
  TClientCas::ExisteDesParamsApresSuppressionDuParametre(requete, ANom);
  AUrl = AUrl.substr(0, question) + requete;
  return true;
}

std::string ValeurParametreCas(const std::string& AUrl, const std::string& ANom) {
  std::string copie = AUrl, valeur;
  ExtraireParametreCas(copie, ANom, valeur);
  return valeur;
}

// Counts days from 30 December 1899, the TDateTime origin, so 1 January 1900 gives 2. AValide must
// be read before the result: an impossible date such as 30 February gives 0, which is also the
// value of the origin day.
TDateTime DateCas(int AAnnee, int AMois, int AJour, bool& AValide) {
  using namespace std::chrono;
  const year_month_day date{year{AAnnee}, month{static_cast<unsigned>(AMois)},
                            day{static_cast<unsigned>(AJour)}};
  AValide = date.ok();
  if (!AValide) return 0;
  constexpr year_month_day origine{year{1899}, December, day{30}};
  return static_cast<TDateTime>((sys_days{date} - sys_days{origine}).count());
}

// Reads exactly ANombre digits, so 2008 builds up as 2, 20, 200, 2008. A position past the end
// fails before the character is read. After a failure AValeur may hold a partial number.
bool ChiffresCas(std::string_view ATexte, size_t ADebut, size_t ANombre, int& AValeur) {
  AValeur = 0;
  for (size_t i = ADebut; i < ADebut + ANombre; ++i) {
    if (i >= ATexte.size() || ATexte[i] < '0' || ATexte[i] > '9') return false;
    AValeur = AValeur * 10 + (ATexte[i] - '0');
  }
  return true;
}

// One exchange on its own thread; the fields are read once it has finished.
class TThreadEchangeCas : public TThreadCommunicationReseau {
 public:
  TThreadEchangeCas(std::string AMethode, std::string AUrl, std::string ACorps,
                    std::string AEntetes)
      : FMethode(std::move(AMethode)),
        FUrl(std::move(AUrl)),
        FCorps(std::move(ACorps)),
        FEntetes(std::move(AEntetes)) {}
  // The thread must have ended before the members go, since Travailler uses them until its last
  // line.
  ~TThreadEchangeCas() override { Attendre(); }

  // Called from the thread that waits. The flag covers the moment when the request does not exist
  // yet, and the lock keeps the request from being destroyed while it is being interrupted.
  void Interrompre() override {
    TVerrouMutex verrou(FVerrou);
    FInterrompu = true;
    if (FRequete) FRequete->Interrompre();
  }

  // Not guarded by FVerrou: the worker writes it at the end, and EchangeHttpCasSurThread reads it
  // after Attendre.
  TypeReponseHttpCas FReponse;

 protected:
  void Travailler() override {
    TypeUrlDecomposee url;
    url.SetUrlComplete(FUrl);
    TClientHttp client(url.NomServeur, url.PortTcp);
    TRequeteHttp requete(client, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false,
                         "HTTP/1.1");
    {
      TVerrouMutex verrou(FVerrou);
      // An interruption that came before this point found no request to stop, so it is applied
      // now, under the same lock that publishes the pointer.
      if (FInterrompu) requete.Interrompre();
      FRequete = &requete;
    }
    // Declared after requete, so it is destroyed first and clears FRequete while the request still
    // exists. This also holds when Executer throws.
    struct TOubli {
      TThreadEchangeCas* Thread;
      ~TOubli() {
        TVerrouMutex verrou(Thread->FVerrou);
        Thread->FRequete = nullptr;
      }
    } oubli{this};
    requete.Executer(FCorps, FEntetes, false);
    FReponse = {requete.StatutReponse(), requete.StrStatutReponse(), requete.Reponse()};
  }

 private:
  const std::string FMethode, FUrl, FCorps, FEntetes;
  TMutex FVerrou;
  TRequeteHttp* FRequete CALVANE_GARDE_PAR(FVerrou) = nullptr;
  bool FInterrompu CALVANE_GARDE_PAR(FVerrou) = false;
};

// A text inside a script's double-quoted string: the characters that could end the string or
// the script, or that XHTML would read as markup, become escapes.
std::string ChaineScriptCas(std::string_view ATexte) {
  std::string resultat;
  for (const char c : ATexte) {
    switch (c) {
      case '\\':
        resultat += "\\\\";
        break;
      case '"':
        resultat += "\\\"";
        break;
      case '\'':
        resultat += "\\'";
        break;
      case '<':
        resultat += "\\u003C";
        break;
      case '>':
        resultat += "\\u003E";
        break;
      case '&':
        resultat += "\\u0026";
        break;
      case '\n':
        resultat += "\\n";
        break;
      case '\r':
        resultat += "\\r";
        break;
      default:
        resultat += c;
    }
  }
  return resultat;
}

std::string HtmlCas(std::string_view ATexte) {
  return EchapperXml(ATexte, true);
}

constexpr const char* KDocTypeTransitionnelCas =
    "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
    "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";

std::string EnteteCas(const std::string& ATitre) {
  return "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n"
         "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n"
         "<meta http-equiv=\"content-type\" content=\"application/xhtml+xml; charset=UTF-8\" />"
         "\r\n<title>" +
         HtmlCas(ATitre) + "</title>\r\n</head>\r\n";
}

// A page whose body is a heading repeating the title, then the given HTML.
std::string PageTitreeCas(const std::string& ATitre, const std::string& ACorps) {
  // The title is escaped here but ACorps goes in as it is, so callers escape the texts they place
  // in it. Escaping the whole body again would show its tags as text.
  return std::string(KDocTypeTransitionnelCas) + EnteteCas(ATitre) + "<body>\r\n<h1>" +
         HtmlCas(ATitre) + "</h1>\r\n" + ACorps + "</body>\r\n</html>";
}

// A result page: its body is only the script.
std::string PageScriptCas(const std::string& ATitre, const std::string& AScript) {
  // Values placed in AScript must already have gone through ChaineScriptCas. HTML escaping would
  // not fit here, as an HTML parser does not decode entities inside a script element.
  return std::string(KDocTypeTransitionnelCas) + EnteteCas(ATitre) +
         "<body>\r\n<script type=\"text/javascript\">\r\n" + AScript +
         "</script>\r\n</body>\r\n</html>";
}

std::string MessageExceptionCas(std::exception_ptr AException) {
  try {
    std::rethrow_exception(AException);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return {};
}

}  // namespace

std::string LibelleProfilUtilisateurCas(TypeProfilUtilisateurCas AProfil) {
  // The profile's value is the index, so the labels must stay in the order of the enumeration, and
  // a new profile needs a label at its own position.
  static const char* const libelles[] = {"Enseignants",
                                         "Élèves",
                                         "Parents",
                                         "Entreprise (Maîtres de stage)",
                                         "Académie (Inspecteurs pédagogiques)",
                                         "Vie Scolaire (Personnels)",
                                         "Appariteurs"};
  return libelles[AProfil];
}

TypeEchangeHttpCas EchangeHttpCasSurThread(uint32_t ADureeMaxMs) {
  return [ADureeMaxMs](const std::string& AMethode, const std::string& AUrl,
                       const std::string& ACorps, const std::string& AEntetes) {
    TThreadEchangeCas thread(AMethode, AUrl, ACorps, AEntetes);
    thread.Demarrer();
    const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(ADureeMaxMs);
    // On the main thread the wait handles pending events, so another request can be treated before
    // this one returns. Ticket and answer therefore have to stay in local variables, not in
    // members of TClientCas. The 5 ms sleep serves when there is no loop, no pending event or
    // another calling thread.
    TBouclePrincipale* boucle = TServicesApplication::Boucle();
    while (!thread.Termine()) {
      if (std::chrono::steady_clock::now() >= limite) {
        thread.Interrompre();
        thread.Attendre();
        throw Exception("Le serveur CAS n'a pas répondu dans le délai de " +
                        std::to_string(ADureeMaxMs / 1000) + " s.");
      }
      // The other requests of the spaces go on meanwhile.
      if (!boucle || !boucle->EstThreadPrincipal() || !boucle->TraiterUnEvenement(false))
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    thread.Attendre();
    // An error raised on the worker, such as a failed connection, continues here in the caller's
    // thread, so validation handles it like its own exceptions.
    if (thread.FExceptionARedeclencher) std::rethrow_exception(thread.FExceptionARedeclencher);
    return thread.FReponse;
  };
}

TClientCas::TClientCas(const TypeParamAuthCas& AParamAuthCas,
                       std::function<void(const std::string&)> AJournal,
                       TypeEchangeHttpCas AEchange, uint32_t ADureeMaxValidationMs)
    : FParamAuthCas(AParamAuthCas),
      FJournal(std::move(AJournal)),
      FEchange(AEchange ? std::move(AEchange) : EchangeHttpCasSurThread(ADureeMaxValidationMs)) {
  // The two addresses are required from the start, because redirects, validation and result pages
  // are built from them. ADureeMaxValidationMs matters only when no AEchange is given.
  if (!FParamAuthCas.UrlCasEstRenseignee())
    throw Exception("L'URL du serveur CAS n'est pas renseignée.");
  if (FParamAuthCas.UrlClientCas.empty())
    throw Exception("L'URL publique définie n'est pas valide.");
  // Inverts the settings: from a list of values per profile to a set of profiles per value. If the
  // value staff is listed for profiles 0 and 5, its entry holds both, and GetProfils finds them in
  // one search.
  for (int profil = 0; profil < KNombreCategoriesCas; ++profil)
    for (const std::string& valeur : FParamAuthCas.FiltresCategories[profil])
      FProfilsParCategorie[valeur].Inclure(static_cast<TypeProfilUtilisateurCas>(profil));
}

TClientCas::~TClientCas() = default;

bool TClientCas::ExisteDesParamsApresSuppressionDuParametre(std::string& AParams,
                                                            const std::string& ANom) {
  // The closing question mark goes first, so a lone one becomes an empty text. Taking ticket out
  // of ?ticket=T1&&a=2 also drops the empty pair and leaves ?a=2; when nothing remains, AParams is
  // empty with no question mark.
  std::string texte = AParams;
  if (!texte.empty() && texte.back() == '?') texte.pop_back();
  if (!texte.empty() && texte.front() == '?') texte.erase(0, 1);
  std::string resultat;
  size_t debut = 0;
  while (debut < texte.size()) {
    size_t fin = texte.find('&', debut);
    if (fin == std::string::npos) fin = texte.size();
    const std::string paire = texte.substr(debut, fin - debut);
    if (!paire.empty() && paire.substr(0, paire.find('=')) != ANom)
      resultat += (resultat.empty() ? "?" : "&") + paire;
    debut = fin + 1;
  }
  AParams = resultat;
  return !resultat.empty();
}

bool TClientCas::EstUnePageDeTest(const std::string& AUrl) {
  const std::string test = ValeurParametreCas(AUrl, "testcas");
  return test == "accueil" || test == "testvalidation";
}

std::string TClientCas::DocumentRequeteSaml(const std::string& ATicket,
                                            const std::string& ARequestID,
                                            const std::string& AIssueInstant) {
  // Each prefix used in an element name is declared by an xmlns attribute on the element where it
  // first appears, otherwise the receiver could not resolve it. The ticket travels as the text of
  // AssertionArtifact.
  TDocumentXml document;
  TNoeudXml enveloppe = document.Noeud().CreerElement("SOAP-ENV:Envelope");
  document.SetElementDocument(enveloppe);
  enveloppe.SetAttribut("xmlns:SOAP-ENV", KEnveloppeSoap11);
  TNoeudXml entete = enveloppe.CreerElement("SOAP-ENV:Header");
  enveloppe.AjouterFils(entete);
  TNoeudXml corps = enveloppe.CreerElement("SOAP-ENV:Body");
  enveloppe.AjouterFils(corps);
  TNoeudXml requete = corps.CreerElement("samlp:Request");
  corps.AjouterFils(requete);
  requete.SetAttribut("xmlns:samlp", KProtocoleSaml1);
  requete.SetAttribut("MajorVersion", "1");
  requete.SetAttribut("MinorVersion", "1");
  requete.SetAttribut("RequestID", ARequestID);
  requete.SetAttribut("IssueInstant", AIssueInstant);
  TNoeudXml artefact = requete.CreerElement("samlp:AssertionArtifact");
  artefact.AjouterFils(requete.CreerTexte(ATicket));
  requete.AjouterFils(artefact);
  return document.EnTexte(true, true);
}

std::string TClientCas::UrlValidation(const std::string& AUrl, const std::string& AChemin,
                                      const std::string& ATicket) {
  std::string url = FParamAuthCas.GetUrlValidServeurCas(AUrl, AChemin, ATicket);
  // In this mode the server also receives the school's code. AChemin has already opened the query
  // with its question mark, so the code is joined with an ampersand; a missing code stops the
  // validation before the request is sent.
  if (FParamAuthCas.ModePremiereConnexion ==
      TypeModePremiereConnexionCas::mpcChercherParIdProduit) {
    const std::string code = GetCodeEtablissement();
    if (code.empty()) throw Exception("Le numéro UAI de l'établissement n'est pas renseigné.");
    url += "&CODE_ETABLISSEMENT=" + EncoderParametreUrl(code);
  }
  return url;
}

TDocumentXml TClientCas::ValiderTicket(std::string& AUrl, std::string& ATicket, bool& ASaml) {
  ATicket.clear();
  ASaml = false;
  const std::string urlOrigine = AUrl;
  // The server compares the service address with the one the ticket was issued for, so the ticket,
  // which the server added on the way back, has to leave AUrl before that address is built.
  if (!ExtraireParametreCas(AUrl, "ticket", ATicket) || ATicket.empty())
    throw Exception("Ticket CAS non trouvé dans l'URL " + urlOrigine);
  std::string methode;
  // With ConfigStandard the method comes from the address and is removed from it; otherwise the
  // settings give it. An empty method means SAML. For example,
  // /x?ticket=T1&methode=serviceValidate&a=1 leaves /x?a=1 and goes to ValiderCas2.
  if (FParamAuthCas.ConfigStandard)
    ExtraireParametreCas(AUrl, "methode", methode);
  else
    methode = FParamAuthCas.GetMethodeValidation();
  if (methode.empty() || methode == "samlValidate") {
    ASaml = true;
    return ValiderSaml(AUrl, ATicket);
  }
  if (methode == "serviceValidate" || methode == "proxyValidate")
    return ValiderCas2(AUrl, methode, ATicket);
  throw Exception("Méthode de validation non gérée \"" + methode + "\"");
}

TDocumentXml TClientCas::ValiderSaml(const std::string& AUrl, const std::string& ATicket) {
  uint8_t octets[16];
  RemplirOctetsAleatoires(octets, sizeof(octets));
  static const char* const hexa = "0123456789abcdef";
  std::string identifiant = "{";
  for (size_t i = 0; i < sizeof(octets); ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give groups of 8, 4, 4, 4 and 12 digits. A byte such as
    // 0xA7 is written high half first, as a7.
    if (i == 4 || i == 6 || i == 8 || i == 10) identifiant += '-';
    identifiant += hexa[octets[i] >> 4];
    identifiant += hexa[octets[i] & 15];
  }
  identifiant += "}";
  const auto maintenant = std::chrono::system_clock::now();
  const std::time_t instant = std::chrono::system_clock::to_time_t(maintenant);
  std::tm local{};
  localtime_r(&instant, &local);
  char date[80] = {};
  std::strftime(date, sizeof(date), "%Y-%m-%dT%H:%M:%S", &local);
  // The strftime format stops at seconds, so the milliseconds are computed separately, from the
  // same maintenant, to keep both parts on one instant.
  const long millisecondes = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() %
      1000);
  char emission[120] = {};
  // The field tm_gmtoff is in seconds east of UTC. An offset of -12600 gives -210 minutes, written
  // -03:30: the sign is chosen separately and labs keeps it out of both numbers.
  const long decalage = local.tm_gmtoff / 60;
  if (decalage == 0)
    std::snprintf(emission, sizeof(emission), "%s.%03ldZ", date, millisecondes);
  else
    std::snprintf(emission, sizeof(emission), "%s.%03ld%c%02ld:%02ld", date, millisecondes,
                  decalage < 0 ? '-' : '+', std::labs(decalage) / 60, std::labs(decalage) % 60);

  // The ticket argument of UrlValidation is empty because the ticket is inside the posted
  // document.
  TDocumentXml reponse = EnvoyerRequeteValidation(
      "POST", UrlValidation(AUrl, "/samlValidate?TARGET=", {}),
      DocumentRequeteSaml(ATicket, identifiant, emission), KEntetesSamlCas);
  std::string protocole;
  if (EspaceAssertionCas(reponse, &protocole).empty())
    throw Exception("La réponse n'est dans un format SAML reconnu");
  const TNoeudXml statut =
      reponse.Noeud().SelectionnerNoeud("//" + ElementCas("StatusCode", protocole));
  // An answer that does not say the ticket is good does not open a space.
  if (!statut || !statut.AttributPresent("Value"))
    throw Exception("La réponse du serveur CAS ne donne pas le statut du ticket CAS.");
  const std::string code = statut.Attribut("Value");
  // The code is a qualified name whose prefix the server chooses, hence the test on its ending. On
  // a refusal the server's own message is preferred to the code.
  if (!FinitParSansCasse(code, "Success")) {
    const std::string message =
        TexteNoeudCas(reponse, "//" + ElementCas("StatusMessage", protocole));
    if (!message.empty())
      throw Exception("Le serveur CAS a rejeté le ticket CAS pour le motif : " + message);
    throw Exception("Le serveur CAS a rejeté le ticket CAS avec le code \"" + code + "\".");
  }
  return reponse;
}

TDocumentXml TClientCas::ValiderCas2(const std::string& AUrl, const std::string& AMethode,
                                     const std::string& ATicket) {
  // Here the ticket goes in the address and the request has no body. AMethode becomes the path, so
  // serviceValidate gives /serviceValidate?service= before the service address.
  TDocumentXml reponse = EnvoyerRequeteValidation(
      "GET", UrlValidation(AUrl, "/" + AMethode + "?service=", ATicket), {}, {});
  const TNoeudXml echec =
      reponse.Noeud().SelectionnerNoeud("//" + ElementCas("serviceResponse", KEspaceCas2) + "/" +
                                        ElementCas("authenticationFailure", KEspaceCas2));
  if (echec && echec.AttributPresent("code")) {
    const std::string message(SansBlancs(echec.Texte()));
    if (!message.empty())
      throw Exception("Le serveur CAS a rejeté le ticket CAS pour le motif : " + message);
    throw Exception("Le serveur CAS a rejeté le ticket CAS avec le code \"" +
                    echec.Attribut("code") + "\".");
  }
  return reponse;
}

TDocumentXml TClientCas::EnvoyerRequeteValidation(const std::string& AMethode,
                                                  const std::string& AUrl,
                                                  const std::string& ACorps,
                                                  const std::string& AEntetes) {
  const TypeReponseHttpCas reponse = FEchange(AMethode, AUrl, ACorps, AEntetes);
  // The status is compared as text, and a redirect or another success code is an error too, so
  // just a 200 answer reaches the XML reader.
  if (reponse.Statut != "200")
    throw Exception("Erreur du serveur CAS : " + reponse.Raison + " (" + reponse.Statut + ")");
  // The limits are set before loading because they bound the reading itself: 1 shifted by 20 is
  // 1,048,576 for the size, with nesting up to 64.
  TLimitesLectureXml limites;
  limites.FTailleMax = size_t{1} << 20;
  limites.FProfondeurMax = 64;
  return TDocumentXml::Charger(reponse.Corps, limites);
}

std::string TClientCas::GetIdentifiantCas(const TDocumentXml& ADocument, bool ASaml) const {
  std::string identifiant;
  if (FParamAuthCas.UtiliserAttributLogin) {
    // A CAS 2 answer is refused under this setting, since GetAttribut reads attributes from SAML
    // assertions.
    if (!ASaml)
      throw Exception("Seule la méthode samlValidate permet d'obtenir l'attribut \"" +
                      FParamAuthCas.NomsAttributs[aucLogin] + "\" utilisé comme identifiant CAS.");
    identifiant = GetAttribut(ADocument, aucLogin, true);
  } else if (ASaml) {
    const std::string assertion = EspaceAssertionCas(ADocument);
    if (!assertion.empty())
      identifiant = TexteNoeudCas(ADocument, "//" + ElementCas("Subject", assertion) + "/" +
                                                 ElementCas("NameIdentifier", assertion));
  } else {
    identifiant = TexteNoeudCas(ADocument, "//" + ElementCas("serviceResponse", KEspaceCas2) + "/" +
                                               ElementCas("authenticationSuccess", KEspaceCas2) +
                                               "/" + ElementCas("user", KEspaceCas2));
  }
  // This test covers the three sources, including a login attribute that is present but empty,
  // which GetAttribut accepts.
  if (identifiant.empty()) throw Exception("L'identifiant de l'utilisateur est introuvable.");
  return identifiant;
}

std::string TClientCas::GetAttribut(const TDocumentXml& ADocument,
                                    TypeAttributUtilisateurCas AAttribut, bool AObligatoire) const {
  const std::string& nom = FParamAuthCas.NomsAttributs[AAttribut];
  const std::string assertion = EspaceAssertionCas(ADocument);
  // The name is placed between quotes in the XPath, where a quote of its own would end the literal
  // early. Such a name is treated as not found.
  if (!assertion.empty() && nom.find_first_of("'\"") == std::string::npos) {
    const TNoeudXml valeur = ADocument.Noeud().SelectionnerNoeud(
        "//" + ElementCas("Attribute", assertion) + "[@AttributeName=\"" + nom + "\"]/" +
        ElementCas("AttributeValue", assertion));
    // The presence of the node is what counts: a mandatory attribute with an empty value returns
    // an empty string without an error.
    if (valeur) return valeur.Texte();
  }
  if (!AObligatoire) return {};
  std::vector<std::string> noms;
  if (!assertion.empty())
    for (const TNoeudXml& attribut :
         ADocument.Noeud().SelectionnerNoeuds("//" + ElementCas("Attribute", assertion)))
      noms.push_back(attribut.Attribut("AttributeName"));
  std::string suite;
  if (noms.empty()) {
    suite = "Or aucun attribut n'a été renvoyé.";
  } else if (noms.size() == 1) {
    suite = "Or seul l'attribut \"" + noms[0] + "\" a été renvoyé";
  } else {
    std::string premiers;
    // Stops before the last name, which the sentence joins with et: for a, b and c, premiers holds
    // the quoted a and b, and c follows.
    for (size_t i = 0; i + 1 < noms.size(); ++i)
      premiers += (i == 0 ? "\"" : ", \"") + noms[i] + "\"";
    suite = "Or les attributs renvoyés sont " + premiers + " et \"" + noms.back() + "\".";
  }
  throw Exception("Le serveur CAS doit être configuré pour renvoyer un attribut \"" + nom + "\". " +
                  suite);
}

TypeProfilsUtilisateurCas TClientCas::GetProfils(const TDocumentXml& ADocument) const {
  // Called for its exception: after it, the attribute is known to exist and its name to contain no
  // quote, so the same path can be built below.
  GetAttribut(ADocument, aucCategories, true);
  const std::string& nom = FParamAuthCas.NomsAttributs[aucCategories];
  const std::string assertion = EspaceAssertionCas(ADocument);
  TypeProfilsUtilisateurCas profils;
  std::string valeurs;
  for (const TNoeudXml& valeur : ADocument.Noeud().SelectionnerNoeuds(
           "//" + ElementCas("Attribute", assertion) + "[@AttributeName=\"" + nom + "\"]/" +
           ElementCas("AttributeValue", assertion))) {
    const std::string texte = valeur.Texte();
    valeurs += (valeurs.empty() ? "\"" : ", \"") + texte + "\"";
    // Values add up, and one unknown to the settings is ignored: with prof mapped to profile 0 and
    // x unmapped, the result is profile 0. The error below arises when no value gives a profile.
    if (const auto trouve = FProfilsParCategorie.find(texte); trouve != FProfilsParCategorie.end())
      profils = profils + trouve->second;
  }
  if (profils.Vide())
    throw Exception("Aucun espace n'est accessible (l'attribut CAS \"" + nom + "\" a pour valeur " +
                    valeurs + ").");
  return profils;
}

std::string TClientCas::GetNom(const TDocumentXml& ADocument) const {
  return GetAttribut(ADocument, aucNom, true);
}

std::string TClientCas::GetPrenom(const TDocumentXml& ADocument) const {
  return GetAttribut(ADocument, aucPrenom, true);
}

std::string TClientCas::GetIdProduit(const TDocumentXml& ADocument) const {
  return GetAttribut(ADocument, aucIdProduit, true);
}

std::string TClientCas::GetCodePostal(const TDocumentXml& ADocument) const {
  return GetAttribut(ADocument, aucCodePostal, false);
}

TDateTime TClientCas::GetDateNaissance(const TDocumentXml& ADocument) const {
  const std::string texte = GetAttribut(ADocument, aucDateNaissance, false);
  if (texte.empty()) return 0;
  // Ten characters are enough for the two forms with separators, and leave out a time that may
  // follow, as in 2008-03-15T00:00:00. A shorter text is kept whole and fails the size tests.
  const std::string debut = texte.substr(0, 10);
  int jour = 0, mois = 0, annee = 0;
  bool valide = false;
  // A text of the right shape may still be an impossible date: 31/02/2008 passes the digit tests,
  // DateCas refuses it, and the other forms are tried before the final error.
  if (debut.size() == 10 && debut[2] == '/' && debut[5] == '/' && ChiffresCas(debut, 0, 2, jour) &&
      ChiffresCas(debut, 3, 2, mois) && ChiffresCas(debut, 6, 4, annee)) {
    const TDateTime date = DateCas(annee, mois, jour, valide);
    if (valide) return date;
  }
  if (debut.size() == 10 && debut[4] == '-' && debut[7] == '-' && ChiffresCas(debut, 0, 4, annee) &&
      ChiffresCas(debut, 5, 2, mois) && ChiffresCas(debut, 8, 2, jour)) {
    const TDateTime date = DateCas(annee, mois, jour, valide);
    if (valide) return date;
  }
  // The form without separators accepts 20080315 alone or followed by a non-digit, while 200803151
  // is refused because of its ninth digit.
  if (texte.size() >= 8 && ChiffresCas(texte, 0, 4, annee) && ChiffresCas(texte, 4, 2, mois) &&
      ChiffresCas(texte, 6, 2, jour) &&
      (texte.size() == 8 || !std::isdigit(static_cast<unsigned char>(texte[8])))) {
    const TDateTime date = DateCas(annee, mois, jour, valide);
    if (valide) return date;
  }
  throw Exception("Erreur du format de la date de naissance");
}

std::string TClientCas::CheminSansBase(IConnexionHttp& AConnexion) const {
  std::string chemin = AConnexion.GetCheminSansPrefixe();
  const std::string& base = FParamAuthCas.ParamUrlBase;
  // Both texts have the same length at this point, so one containing the other amounts to equality
  // without regard to case.
  if (!base.empty() && chemin.size() >= base.size() &&
      ContientSansCasseAscii(chemin.substr(0, base.size()), base))
    chemin.erase(0, base.size());
  return chemin;
}

// This version just throws. A plain TClientCas can therefore serve the welcome, echo and test
// pages, while a real authentication ends in PageErreur with code 403.
TypeResultatAuthentificationCas TClientCas::TraiterAuthentification(const std::string&,
                                                                    const TDocumentXml&, bool) {
  throw Exception("La base n'est pas chargée.");
}

std::string TClientCas::TraiterDonneesUtilisateur(const std::string&, const TDocumentXml&, bool) {
  throw Exception("La base n'est pas chargée.");
}

void TClientCas::SetErreurServeur(const std::string& AErreur) {
  // Once this is set, RedirigerVersServeurCasSiNecessaire shows the text in place of the frameset;
  // setting an empty text brings the redirection back.
  FErreurServeur = AErreur;
  Journaliser("[" + NomClasse() + "] " + AErreur);
}

bool TClientCas::TraiterRequeteTRV(IConnexionHttp& AConnexion, std::string& AIdentifiantJeton,
                                   std::string& APage, uint32_t& AGenreEspace,
                                   std::string& ACleJeton) {
  // Outputs are cleared at once because several paths return false early. On true they describe
  // the token to deliver; on false, APage alone is meaningful.
  AIdentifiantJeton.clear();
  APage.clear();
  AGenreEspace = 0;
  ACleJeton.clear();
  AConnexion.SetContentType("text/html");
  AConnexion.SetCharset("utf-8");
  const std::string test = AConnexion.GetParametre("testcas");
  const std::string chemin = CheminSansBase(AConnexion);
  // The two hidden frames of PageFrameset load this path, so it is answered without a ticket.
  if (chemin == "/blank") {
    APage = PageEcho(chemin);
    AConnexion.SetCodeReponse(200, "OK");
    return false;
  }
  if (test == "accueil") {
    APage = PageAccueil("/?testcas=testvalidation");
    AConnexion.SetCodeReponse(200, "OK");
    return false;
  }
  const bool modeTest = test == "testvalidation";
  try {
    std::string url = chemin + AConnexion.GetChaineParametres();
    std::string ticket;
    bool saml = false;
    TDocumentXml reponse = ValiderTicket(url, ticket, saml);
    AConnexion.SetCodeReponse(200, "OK");
    // Test mode stops after the validation: the answer is displayed and TraiterAuthentification is
    // not called, so no token is delivered.
    if (modeTest) {
      APage = PageDebogage(ticket, reponse, saml);
      return false;
    }
    TypeResultatAuthentificationCas resultat;
    try {
      resultat = TraiterAuthentification(url, reponse, saml);
    } catch (...) {
      // The answer is logged here because the outer handler no longer has it; the exception then
      // goes on to produce the error page.
      Journaliser("Échec de l'authentification avec CAS. Réponse du serveur :\r\n" +
                  reponse.EnTexte());
      throw;
    }
    APage = resultat.Page;
    AGenreEspace = resultat.GenreEspace;
    ACleJeton = resultat.CleJeton;
    AIdentifiantJeton = resultat.IdentifiantJeton;
    return true;
  } catch (...) {
    APage = PageErreur(MessageExceptionCas(std::current_exception()));
    AIdentifiantJeton.clear();
    ACleJeton.clear();
    AGenreEspace = 0;
    // A failed test is a result to display, so its page is sent as 200, while a real refusal is
    // sent as 403.
    if (modeTest)
      AConnexion.SetCodeReponse(200, "OK");
    else
      AConnexion.SetCodeReponse(403, "Forbidden");
    return false;
  }
}

bool TClientCas::RedirigerVersServeurCasSiNecessaire(IConnexionHttp& AConnexion,
                                                     const std::string& ATitre) {
  const std::string requete = AConnexion.GetChaineParametres();
  const std::string urlPage = AConnexion.GetCheminSansPrefixe() +
                              (requete.size() > 1 && requete[0] == '?' ? requete : std::string());
  // The redirection is skipped for the page opened by PageDoubleAuthentification, which carries
  // doubleauth, and for login=true when LoginDirect allows it. Without these exits those requests
  // would be sent to CAS again.
  const bool necessaire =
      FParamAuthCas.ActiverAuth && AConnexion.GetParametre("doubleauth").empty() &&
      (!FParamAuthCas.LoginDirect || AConnexion.GetParametre("login") != "true");
  if (!necessaire) return false;
  const bool xhtml = AConnexion.GetAccept().find("application/xhtml+xml") != std::string::npos;
  AConnexion.SetContentType(xhtml ? "application/xhtml+xml" : "text/html");
  AConnexion.SetCodeReponse(200, "OK");
  AConnexion.SetCharset("utf-8");
  if (!FErreurServeur.empty())
    AConnexion.SetTexteReponse(
        PageTitreeCas("Le serveur HTTP pour l'authentification avec CAS s'est arrêté.",
                      "<p>" + HtmlCas(FErreurServeur) + "</p>\r\n"));
  else
    AConnexion.SetTexteReponse(PageFrameset(urlPage, ATitre, xhtml));
  return true;
}

void TClientCas::TraiterRequeteDonnees(IConnexionHttp& AConnexion) {
  const std::string chemin = CheminSansBase(AConnexion);
  if (chemin != "/blank") Journaliser("Requête : " + chemin);
  std::string page;
  try {
    std::string url = chemin + AConnexion.GetChaineParametres();
    std::string ticket;
    bool saml = false;
    TDocumentXml reponse = ValiderTicket(url, ticket, saml);
    try {
      page = TraiterDonneesUtilisateur(url, reponse, saml);
    } catch (...) {
      Journaliser("Échec de l'authentification avec CAS : " + reponse.EnTexte());
      throw;
    }
    AConnexion.SetCodeReponse(200, "OK");
  } catch (...) {
    AConnexion.SetCodeReponse(403, "Forbidden");
    page = PageErreur(MessageExceptionCas(std::current_exception()));
  }
  AConnexion.SetConnection("Close");
  AConnexion.SetTexteReponse(page);
}

void TClientCas::TraiterRequete(IConnexionHttp& AConnexion) {
  AConnexion.SetCodeReponse(200, "OK");
  const bool xhtml = AConnexion.GetAccept().find("application/xhtml+xml") != std::string::npos;
  std::string identifiant, page, cle;
  uint32_t espace = 0;
  // The token's identifier, space and key are not used here; just the page is sent. The content
  // type is set after this call, which sets text/html itself.
  const bool remis = TraiterRequeteTRV(AConnexion, identifiant, page, espace, cle);
  AConnexion.SetContentType(xhtml ? "application/xhtml+xml" : "text/html");
  AConnexion.SetCharset("utf-8");
  if (remis) AConnexion.SetConnection("Close");
  AConnexion.SetTexteReponse(page);
}

std::string TClientCas::PageFrameset(const std::string& AUrlPage, const std::string& ATitre,
                                     bool AXhtmlAccepte) const {
  const std::string publique = FParamAuthCas.UrlClientCas;
  const auto adresse = [&](const std::string& AUrl) {
    return AXhtmlAccepte ? HtmlCas(AUrl) : AUrl;
  };
  std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n";
  if (ContientSansCasseAscii(AUrlPage, "mobile"))
    page +=
        "<meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
        "width=device-width\" />\r\n";
  // The script first brings the browser to the public address, since the frameset must share the
  // origin of the later pages for them to reach its frames through parent.frames. It then waits
  // for both blank frames to load, counted by surChargement and checked every 100 ms, before
  // sending the third frame to CAS. The frame order matters: init and ajax are frames 0 and 1,
  // which the result pages address by index.
  page += "<title>" + HtmlCas(ATitre) +
          "</title>\r\n"
          "<script type=\"text/javascript\">\r\n"
          "var urlAttendue = \"" +
          ChaineScriptCas(publique + AUrlPage) +
          "\";\r\n"
          "var chargements = 0;\r\n"
          "function surChargement() { chargements++; }\r\n"
          "if (window.location.href != urlAttendue) {\r\n"
          "  window.location.replace(urlAttendue);\r\n"
          "} else {\r\n"
          "  var minuterie = setInterval(function () {\r\n"
          "    if (chargements >= 2) {\r\n"
          "      clearInterval(minuterie);\r\n"
          "      window.frames[\"authcas\"].location.replace(\"" +
          ChaineScriptCas(FParamAuthCas.GetUrlAuthServeurCas(AUrlPage)) +
          "\");\r\n"
          "    }\r\n"
          "  }, 100);\r\n"
          "}\r\n"
          "</script>\r\n</head>\r\n"
          "<frameset id=\"Cadres\" rows=\"0,0,*\" frameborder=\"0\" border=\"0\" "
          "framespacing=\"0\">\r\n"
          "<frame name=\"init\" src=\"" +
          adresse(publique + "/blank") +
          "\" onload=\"surChargement()\" />\r\n"
          "<frame name=\"ajax\" src=\"" +
          adresse(publique + "/blank") +
          "\" onload=\"surChargement()\" />\r\n"
          "<frame name=\"authcas\" />\r\n"
          "</frameset>\r\n</html>";
  return page;
}

std::string TClientCas::PageAuthentificationReussie(const std::string& AJeton,
                                                    const std::string& AEspace,
                                                    const std::string& AParametres,
                                                    bool AMobile) const {
  // The page runs in the third frame and drives the other two. The token is put in the name of
  // frame 0 before its navigation because a window's name outlives the change of page. AParametres
  // is added as it is, so a=1 ends the address with &mobile=false&a=1, and it must come without a
  // leading ampersand.
  const std::string publique = FParamAuthCas.UrlClientCas;
  const std::string connexion = publique + "/connexionent?espace=" + AEspace +
                                "&redimcadres=true&mobile=" + (AMobile ? "true" : "false") +
                                (AParametres.empty() ? std::string() : "&" + AParametres);
  return PageScriptCas("L'authentification par le serveur CAS a réussi",
                       "parent.frames[0].name = \"" + ChaineScriptCas(AJeton) +
                           "\";\r\n"
                           "parent.frames[0].location.replace(\"" +
                           ChaineScriptCas(publique + "/espaceent") +
                           "\");\r\n"
                           "parent.frames[1].location.replace(\"" +
                           ChaineScriptCas(connexion) + "\");\r\n");
}

std::string TClientCas::PageDoubleAuthentification(const std::string& APageEspace,
                                                   const std::string& AIdentifiantChiffre) const {
  // The doubleauth parameter makes RedirigerVersServeurCasSiNecessaire let the next request
  // through instead of sending it to CAS. AIdentifiantChiffre is joined without encoding, so it
  // must already suit a query string.
  return PageScriptCas(
      "Première connexion. Il faut vous authentifier.",
      "parent.frames[1].location.replace(\"" +
          ChaineScriptCas(FParamAuthCas.UrlClientCas + "/" + APageEspace +
                          "?doubleauth=" + AIdentifiantChiffre + "&redimcadres=true") +
          "\");\r\n");
}

std::string TClientCas::PageDebogage(const std::string& ATicket, const TDocumentXml& AReponse,
                                     bool ASaml) const {
  const auto ligne = [](const std::string& ALibelle, const std::string& AValeur) {
    return "<tr><td>" + ALibelle + "</td><td>" + AValeur + "</td></tr>\r\n";
  };
  const auto message = [] { return HtmlCas(MessageExceptionCas(std::current_exception())); };
  std::string identifiant;
  // The identifier has its own handler, so its error is shown in its row and the rest of the page
  // is still built.
  try {
    identifiant = HtmlCas(GetIdentifiantCas(AReponse, ASaml));
  } catch (...) {
    identifiant = message();
  }
  std::string attributs;
  if (ASaml) {
    for (const TNoeudXml& attribut :
         AReponse.Noeud().SelectionnerNoeuds("//*[local-name()='Attribute']"))
      attributs +=
          (attributs.empty() ? "" : "<br />") + HtmlCas(attribut.Attribut("AttributeName"));
  }
  if (attributs.empty()) attributs = " ";
  std::string libelle = " ", valeur = " ";
  try {
    if (FParamAuthCas.ModePremiereConnexion ==
        TypeModePremiereConnexionCas::mpcChercherParIdentite) {
      // Set before GetProfils, which throws when no space is accessible, so the error still
      // appears beside its label. The value is cleared after that call to remove the placeholder
      // blank.
      libelle = "Espaces accessibles :";
      const TypeProfilsUtilisateurCas profils = GetProfils(AReponse);
      valeur.clear();
      for (int profil = pucProfesseurs; profil <= pucPersonnelsTechniques; ++profil)
        if (profils.Contient(static_cast<TypeProfilUtilisateurCas>(profil)))
          valeur +=
              (valeur.empty() ? "" : "<br />") +
              HtmlCas(LibelleProfilUtilisateurCas(static_cast<TypeProfilUtilisateurCas>(profil)));
    } else if (FParamAuthCas.ModePremiereConnexion ==
               TypeModePremiereConnexionCas::mpcChercherParIdProduit) {
      libelle = HtmlCas(FParamAuthCas.NomsAttributs[aucIdProduit]) + " :";
      valeur = HtmlCas(GetIdProduit(AReponse));
    }
  } catch (...) {
    valeur = message();
  }
  return PageTitreeCas("Authentification par le serveur CAS",
                       "<table>\r\n" + ligne("Ticket CAS :", HtmlCas(ATicket)) +
                           ligne("Identifiant CAS :", identifiant) +
                           ligne("Attributs CAS reçus :", attributs) + ligne(libelle, valeur) +
                           "</table>\r\n<hr />\r\n<h2>Réponse complète du serveur CAS :</h2>\r\n"
                           "<p>" +
                           HtmlCas(AReponse.EnTexte()) + "</p>\r\n");
}

std::string TClientCas::PageErreur(const std::string& AMessage) const {
  // The error is logged here, so callers that build this page need not log its message themselves.
  Journaliser("[" + NomClasse() + "] " + AMessage);
  return PageTitreeCas(
      "Échec de l'authentification par le serveur CAS " + FParamAuthCas.UrlServeurCas + " :",
      "<p>" + HtmlCas(AMessage) + "</p>\r\n");
}

std::string TClientCas::PageAccueil(const std::string& AUrlTest) const {
  // The first link carries AUrlTest as the address to return to, which is how the test comes back
  // to TraiterRequeteTRV with a ticket.
  return PageTitreeCas(
      "Test d'authentification par le serveur CAS " + FParamAuthCas.UrlServeurCas,
      "<p><a href=\"" + HtmlCas(FParamAuthCas.GetUrlAuthServeurCas(AUrlTest)) +
          "\">Page d'authentification du serveur CAS</a></p>\r\n<p><a href=\"" +
          HtmlCas(FParamAuthCas.GetUrlLogoutServeurCas()) +
          "\">Page de déconnexion du serveur CAS</a> (cela supprime le cookie créé à "
          "l'authentification, obligeant ainsi à s'authentifier à nouveau)</p>\r\n");
}

std::string TClientCas::PageEcho(const std::string& AChemin) {
  return PageTitreeCas("Echo", "<p>" + HtmlCas(AChemin) + "</p>\r\n");
}

}  // namespace calvane
