#include "sessions/cas/ClientCas.h"

#include <chrono>
#include <ctime>
#include <mutex>
#include <thread>

#include "foundation/texte/Chaine.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/sortant/ServiceQuelmRequeteHttpThreadSecondaire.h"
#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "platform/mainloop/BouclePrincipale.h"
#include "shared/application/ServicesApplication.h"
#include "shared/internet/ClientHttp.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

constexpr const char* KProtocoleSaml1 = "urn:oasis:names:tc:SAML:1.0:protocol";
constexpr const char* KAssertionSaml1 = "urn:oasis:names:tc:SAML:1.0:assertion";
constexpr const char* KProtocoleSaml2 = "urn:oasis:names:tc:SAML:2.0:protocol";
constexpr const char* KAssertionSaml2 = "urn:oasis:names:tc:SAML:2.0:assertion";
constexpr const char* KEspaceCas2 = "http://www.yale.edu/tp/cas";
constexpr const char* KEnveloppeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr const char* KEntetesSamlCas = "Content-Type: application/xml; charset=\"utf-8\"";

// One step of an XPath path: the element of that local name in that namespace.
std::string ElementCas(std::string_view ANom, std::string_view AEspace) {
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

TDateTime DateCas(int AAnnee, int AMois, int AJour, bool& AValide) {
  using namespace std::chrono;
  const year_month_day date{year{AAnnee}, month{static_cast<unsigned>(AMois)},
                            day{static_cast<unsigned>(AJour)}};
  AValide = date.ok();
  if (!AValide) return 0;
  constexpr year_month_day origine{year{1899}, December, day{30}};
  return static_cast<TDateTime>((sys_days{date} - sys_days{origine}).count());
}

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
  ~TThreadEchangeCas() override { Attendre(); }

  void Interrompre() override {
    std::lock_guard verrou(FVerrou);
    FInterrompu = true;
    if (FRequete) FRequete->Interrompre();
  }

  TypeReponseHttpCas FReponse;

 protected:
  void Travailler() override {
    TypeUrlDecomposee url;
    url.SetUrlComplete(FUrl);
    TClientHttp client(url.NomServeur, url.PortTcp);
    TRequeteHttp requete(client, FMethode, url.ParamUrl + url.ExtraInfo, url.Https, false,
                         "HTTP/1.1");
    {
      std::lock_guard verrou(FVerrou);
      if (FInterrompu) requete.Interrompre();
      FRequete = &requete;
    }
    struct TOubli {
      TThreadEchangeCas* Thread;
      ~TOubli() {
        std::lock_guard verrou(Thread->FVerrou);
        Thread->FRequete = nullptr;
      }
    } oubli{this};
    requete.Executer(FCorps, FEntetes, false);
    FReponse = {requete.StatutReponse(), requete.StrStatutReponse(), requete.Reponse()};
  }

 private:
  const std::string FMethode, FUrl, FCorps, FEntetes;
  std::mutex FVerrou;
  TRequeteHttp* FRequete = nullptr;
  bool FInterrompu = false;
};

}  // namespace

std::string LibelleProfilUtilisateurCas(TypeProfilUtilisateurCas AProfil) {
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
  if (!FParamAuthCas.UrlCasEstRenseignee())
    throw Exception("L'URL du serveur CAS n'est pas renseignée.");
  if (FParamAuthCas.UrlClientCas.empty())
    throw Exception("L'URL publique définie n'est pas valide.");
  for (int profil = 0; profil < KNombreCategoriesCas; ++profil)
    for (const std::string& valeur : FParamAuthCas.FiltresCategories[profil])
      FProfilsParCategorie[valeur].Inclure(static_cast<TypeProfilUtilisateurCas>(profil));
}

TClientCas::~TClientCas() = default;

bool TClientCas::ExisteDesParamsApresSuppressionDuParametre(std::string& AParams,
                                                            const std::string& ANom) {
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
  if (!ExtraireParametreCas(AUrl, "ticket", ATicket) || ATicket.empty())
    throw Exception("Ticket CAS non trouvé dans l'URL " + urlOrigine);
  std::string methode;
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
  const long millisecondes = static_cast<long>(
      std::chrono::duration_cast<std::chrono::milliseconds>(maintenant.time_since_epoch()).count() %
      1000);
  char emission[120] = {};
  const long decalage = local.tm_gmtoff / 60;
  if (decalage == 0)
    std::snprintf(emission, sizeof(emission), "%s.%03ldZ", date, millisecondes);
  else
    std::snprintf(emission, sizeof(emission), "%s.%03ld%c%02ld:%02ld", date, millisecondes,
                  decalage < 0 ? '-' : '+', std::labs(decalage) / 60, std::labs(decalage) % 60);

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
  if (reponse.Statut != "200")
    throw Exception("Erreur du serveur CAS : " + reponse.Raison + " (" + reponse.Statut + ")");
  TLimitesLectureXml limites;
  limites.FTailleMax = size_t{1} << 20;
  limites.FProfondeurMax = 64;
  return TDocumentXml::Charger(reponse.Corps, limites);
}

std::string TClientCas::GetIdentifiantCas(const TDocumentXml& ADocument, bool ASaml) const {
  std::string identifiant;
  if (FParamAuthCas.UtiliserAttributLogin) {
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
  if (identifiant.empty()) throw Exception("L'identifiant de l'utilisateur est introuvable.");
  return identifiant;
}

std::string TClientCas::GetAttribut(const TDocumentXml& ADocument,
                                    TypeAttributUtilisateurCas AAttribut, bool AObligatoire) const {
  const std::string& nom = FParamAuthCas.NomsAttributs[AAttribut];
  const std::string assertion = EspaceAssertionCas(ADocument);
  if (!assertion.empty() && nom.find_first_of("'\"") == std::string::npos) {
    const TNoeudXml valeur = ADocument.Noeud().SelectionnerNoeud(
        "//" + ElementCas("Attribute", assertion) + "[@AttributeName=\"" + nom + "\"]/" +
        ElementCas("AttributeValue", assertion));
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
    for (size_t i = 0; i + 1 < noms.size(); ++i)
      premiers += (i == 0 ? "\"" : ", \"") + noms[i] + "\"";
    suite = "Or les attributs renvoyés sont " + premiers + " et \"" + noms.back() + "\".";
  }
  throw Exception("Le serveur CAS doit être configuré pour renvoyer un attribut \"" + nom + "\". " +
                  suite);
}

TypeProfilsUtilisateurCas TClientCas::GetProfils(const TDocumentXml& ADocument) const {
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
  const std::string debut = texte.substr(0, 10);
  int jour = 0, mois = 0, annee = 0;
  bool valide = false;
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
  if (texte.size() >= 8 && ChiffresCas(texte, 0, 4, annee) && ChiffresCas(texte, 4, 2, mois) &&
      ChiffresCas(texte, 6, 2, jour) &&
      (texte.size() == 8 || !std::isdigit(static_cast<unsigned char>(texte[8])))) {
    const TDateTime date = DateCas(annee, mois, jour, valide);
    if (valide) return date;
  }
  throw Exception("Erreur du format de la date de naissance");
}

}  // namespace calvane
