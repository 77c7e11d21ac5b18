/*
 * Runs a SOAP service over HTTP: the server's callbacks pass GET requests to SurGet, POST headers
 * to SurPost and body bytes to SurDonneesPostees. SurPost checks publication, length, client
 * address and authentication in turn, and asks for the body when they pass; the complete body then
 * goes to the invoker and its reply, or a fault, goes back. Answers built here leave through
 * TSvcWConnexion::Repondre, which traces, sends, journals and closes. Since a challenge and its
 * answer thus come on different connections, the Digest challenges live in a table held by the
 * authentication object, which ages them at each check and each new challenge.
 */
#include "http/ent/MrvWebService.h"

#include <algorithm>
#include <cstdio>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/QSFactoryGUID.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/temps/CustomTime.h"
#include "http/commun/CustomJournal.h"
#include "http/journaux/JournalHttpCommun.h"
#include "platform/crypto/HacheurCrypto.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

// The body of both 401 answers, Basic and Digest; their Content-Length is taken from its size, so
// the text can change freely.
constexpr std::string_view KPage401 =
    "<HTML><HEAD><TITLE>401 Unauthorized</TITLE></HEAD><BODY><H1>401 Unauthorized</H1>"
    "<P>The requested URL  is unauthorized on this server.</P></BODY></HTML>\r\n";
constexpr std::string_view KFormatDigestAttendu =
    "Format : Digest username=<Ident>,realm=\"Web Services Calvane\",qop=\"auth\","
    "algorithm=\"MD5\",uri=\"/ICvSvcWPage\",nonce=<Challenge>,nc=00000001,"
    "cnonce=<ChallengeClient>,opaque=<Opaque>,response=<ChallengeRésolu>";

// Trims spaces and tabs at both ends only; a text made of nothing else gives an empty string.
std::string SansBlancs(const std::string& ATexte) {
  size_t debut = ATexte.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  size_t fin = ATexte.find_last_not_of(" \t");
  return ATexte.substr(debut, fin - debut + 1);
}

std::string Majuscules(std::string ATexte) {
  // The cast to unsigned char matters: toupper is undefined for negative values, which the bytes
  // of accented UTF-8 letters would be where char is signed.
  for (char& c : ATexte) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return ATexte;
}

std::string Minuscules(std::string ATexte) {
  for (char& c : ATexte) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ATexte;
}

// Gives the journal text of a 400 answer. The client does not see it: RepondreRequeteInvalide
// sends it the expected Digest format instead.
std::string MessageRequeteInvalide(TypeResultAuthentification ARaison) {
  switch (ARaison) {
    case TypeResultAuthentification::AuthResAlgorithmInconnu:
      return " Algorithme inconnu";
    case TypeResultAuthentification::AuthResOpaqueDiff:
      return " Les valeurs opaques émises et recues sont différentes";
    case TypeResultAuthentification::AuthResErrCountNonce:
      return " Le compteur de nonce est faux";
    case TypeResultAuthentification::AuthResManqueContentLength:
      return " Il manque la zone Content-Length";
    default:
      return "Requête invalide.";
  }
}

// The page of a refusal, with its status line and headers.
std::string PageRefus(const std::string& AStatut, const std::string& ATexte) {
  std::string corps = "<HTML><HEAD><TITLE>" + AStatut + "</TITLE></HEAD><BODY><H1>" + AStatut +
                      "</H1><P>" + ATexte + "</P></BODY></HTML>\r\n";
  // The length counts bytes, not characters, so accented letters in the text are covered.
  return "HTTP/1.0 " + AStatut +
         "\r\nContent-Type: text/plain; encoding=UTF-8\r\nContent-Length: " +
         std::to_string(corps.size()) + "\r\nConnection: Close\r\n\r\n" + corps;
}

// The search resumes after the inserted text, so a replacement that contains the pattern is not
// expanded again and the loop ends.
void RemplacerTout(std::string& ATexte, std::string_view AMotif, const std::string& APar) {
  for (size_t position = ATexte.find(AMotif); position != std::string::npos;
       position = ATexte.find(AMotif, position + APar.size()))
    ATexte.replace(position, AMotif.size(), APar);
}

}  // namespace

std::string Md5Hexa(const std::string& ATexte) {
  THacheurCrypto hacheur(TypeAlgorithmeHachage::MD5);
  hacheur.Ajouter(ATexte.data(), ATexte.size());
  std::string hexa;
  // Two hexadecimal digits and the terminating null that snprintf writes.
  char chiffres[3];
  for (uint8_t octet : hacheur.Empreinte()) {
    std::snprintf(chiffres, sizeof chiffres, "%02x", octet);
    hexa += chiffres;
  }
  return hexa;
}

// With the key "nc=", the value `qop="auth",nc=00000001,cnonce=...` gives 00000001; with "qop=" it
// gives auth, without the quotes.
std::string ParametreDigest(const std::string& AValeur, const std::string& ACle) {
  size_t position = AValeur.find(ACle);
  if (position == std::string::npos) return {};
  size_t debut = position + ACle.size();
  if (debut >= AValeur.size()) return {};
  // A quoted value runs to its closing quote, so it may contain commas.
  if (AValeur[debut] == '"') {
    size_t fin = AValeur.find('"', debut + 1);
    return fin == std::string::npos ? std::string() : AValeur.substr(debut + 1, fin - debut - 1);
  }
  size_t fin = AValeur.find(',', debut);
  return fin == std::string::npos ? std::string() : AValeur.substr(debut, fin - debut);
}

// ---------------------------------------------------------------------------------------------

TypeDemandeAuthentification* TXiDemandeAuthentification::Chercher(const std::string& ANonce) {
  // The pointer aims into the map: it stays good while other rows come and go, but not after its
  // own row is removed.
  auto trouve = FLignes.find(ANonce);
  return trouve == FLignes.end() ? nullptr : &trouve->second;
}

// A copy of the keys, which lets NettoyerTable remove rows while it goes through them.
std::vector<std::string> TXiDemandeAuthentification::Nonces() const {
  std::vector<std::string> nonces;
  for (const auto& [nonce, ligne] : FLignes) nonces.push_back(nonce);
  return nonces;
}

// A plain scan of the rows. It relies on IdentDemandeFaite being declared before
// IdentDemandeResolu, so that unanswered challenges compare lower; on a full tie the first nonce
// in text order stays.
const TypeDemandeAuthentification* TXiDemandeAuthentification::PremierParEtatEtHeure() const {
  const TypeDemandeAuthentification* premier = nullptr;
  for (const auto& [nonce, ligne] : FLignes)
    if (!premier || ligne.EtatConnexion < premier->EtatConnexion ||
        (ligne.EtatConnexion == premier->EtatConnexion && ligne.Heure < premier->Heure))
      premier = &ligne;
  return premier;
}

// ---------------------------------------------------------------------------------------------

void TSvcWConnexion::Journaliser(const std::string& AMessage) {
  // The "S" attribute takes DernierStatut as it stands now, so a line written before any answer,
  // such as "Non publié" on a new connection, shows 0.
  const TQsConnexionHttp& requete = Requete();
  std::string ligne = "<Evenement";
  ligne += AttributXml("IP", AdresseIP());
  ligne += AttributXml("M", requete.Methode);
  ligne += AttributXml("H", HeureCourte(TUtilitaireDateTime::Maintenant()));
  ligne += AttributXml("URI", requete.Chemin);
  ligne += AttributXml("S", std::to_string(DernierStatut));
  ligne += AttributXml("MSG", AMessage);
  ligne += "/>";
  TCustomJournal::TracerDansJournal("EvenementsENTSansCAS", ligne);
}

void TSvcWConnexion::Tracer(bool AEntree, const std::string& ATexte) {
  // Leaves before any text is built, so callers can trace without asking first whether traces are
  // on.
  if (!TracesActives()) return;
  std::string entete = AEntree ? "--> Entree" : "<-- Sortie";
  entete += " Heure : " + HeureCourte(TUtilitaireDateTime::Maintenant());
  entete += " IP : " + AdresseIP();
  entete += " Identifiant :" + Nom();
  entete += " Release : " + TexteRelease();
  TCustomJournal::TracerDansJournal("TracesWeb", entete);
  TCustomJournal::TracerDansJournal("TracesWeb", ATexte);
}

// The one way out for answers built in this class. The status must be set before Journaliser,
// which reads it, and the connection is closed last.
void TSvcWConnexion::Repondre(const std::string& ATexte, int32_t AStatut,
                              const std::string& AMessage) {
  Tracer(false, ATexte);
  Envoyer(ATexte);
  DernierStatut = AStatut;
  Journaliser(AMessage);
  // Every answer of the service says "Connection: Close".
  Fermer();
}

// Takes the content by value because the markers are replaced in that copy; the stored WSDL and
// HTML documents keep theirs for the next request, which may name another host.
void TSvcWConnexion::RepondreOK(std::string AContenu, const std::string& ATypeContenu) {
  const TQsConnexionHttp& requete = Requete();
  // Without a Host header, the local address and port on which the request came in stand for the
  // host.
  std::string hote =
      EntetePresente("Host") ? ValeurEntete("Host") : AdresseLocale() + ":" + PortLocal();
  RemplacerTout(AContenu, "{RequestHost}", hote);
  RemplacerTout(AContenu, "{DateCopyright}", "2005");
  // Content-Length is computed here, after the replacements, since they change the size.
  Repondre(requete.Version + " 200 OK\r\nContent-Type: " + ATypeContenu +
               " \r\nConnection: Close\r\nContent-Length: " + std::to_string(AContenu.size()) +
               "\r\n\r\n" + AContenu,
           200, "");
}

void TSvcWConnexion::RepondreRequeteInvalide(TypeResultAuthentification ARaison) {
  RaisonRequeteInvalide = MessageRequeteInvalide(ARaison);
  Repondre(PageRefus("400 Bad Request", std::string(KFormatDigestAttendu)), 400,
           RaisonRequeteInvalide);
}

void TSvcWConnexion::RepondreRefus(const std::string& AMessage) {
  Repondre(PageRefus("403 Forbidden", AMessage), 403, AMessage);
}

void TSvcWConnexion::DemanderBasic(const std::string& ARealm) {
  Repondre("HTTP/1.0 401 Unauthorized\r\nContent-Type: text/html\r\nContent-Length: " +
               std::to_string(KPage401.size()) +
               "\r\nConnection: Close\r\nWWW-Authenticate: Basic realm=\"" + ARealm + "\"\r\n\r\n" +
               std::string(KPage401),
           401, "Demande Basic");
}

void TSvcWConnexion::DemanderDigest(const std::string& ARealm, const std::string& ANonce,
                                    TypeResultAuthentification ARaison,
                                    const std::string& AOpaque) {
  std::string texte = Requete().Version + " 401 Unauthorized\r\nContent-Type: text/html\r\n" +
                      "Content-Length: " + std::to_string(KPage401.size()) +
                      "\r\nConnection: Close\r\nWWW-Authenticate: Digest realm=\"" + ARealm +
                      "\", qop=\"auth\", nonce=\"" + ANonce + "\", opaque=\"" + AOpaque +
                      "\", algorithm=\"MD5\"";
  // In Digest, "stale" tells the client that its credentials were right and only the nonce is out
  // of date, so it can answer the new challenge without asking for the password again.
  if (ARaison == TypeResultAuthentification::AuthResNonceInconnuResolu) texte += ", stale=\"true\"";
  texte += "\r\n\r\n" + std::string(KPage401);
  std::string message;
  if (ARaison == TypeResultAuthentification::AuthResOK)
    message = "Demande Digest : Première identification";
  else if (ARaison == TypeResultAuthentification::AuthResNonceInconnuResolu)
    message = "Demande Digest : Redemande authentification";
  else
    message = "Demande Digest (" + std::to_string(static_cast<int>(ARaison)) + ")";
  Repondre(texte, 401, message);
}

// The fault travels through RepondreOK, so its HTTP status is 200 and the journal line has no
// message. The text is escaped because an exception message may contain "<" or "&".
void TSvcWConnexion::RepondreFauteSoap(const std::string& AMessage) {
  RepondreOK(
      "<?xml version=\"1.0\" encoding='UTF-8'?><SOAP-ENV:Envelope "
      "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
      "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>" +
          EchapperXml(AMessage, false) +
          "</faultstring></SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>",
      "text/xml");
}

// ---------------------------------------------------------------------------------------------

TWebServiceAuthentification::TWebServiceAuthentification(std::string AIdentifiant,
                                                         TypeMotDePasseChiffre AMotDePasse,
                                                         std::string ARealm,
                                                         TypeAuthentification ATypeAuthentification)
    : Maintenant([] { return TUtilitaireDateTime::Maintenant(); }),
      FIdentifiant(std::move(AIdentifiant)),
      FMotDePasse(std::move(AMotDePasse)),
      FTypeAuthentification(ATypeAuthentification),
      FRealm(std::move(ARealm)) {
  // Only Digest has a table. The type cannot change after construction, so VerifierDigest and
  // NouvelleDemande, which use the table without a test, must be called for Digest only.
  if (FTypeAuthentification == TypeAuthentification::AuthDigest)
    FTable = std::make_unique<TXiDemandeAuthentification>();
}

TypeResultAuthentification TWebServiceAuthentification::VerifieAuthentification(
    TSvcWConnexion& AConnexion) {
  std::string autorisation = AConnexion.ValeurEntete("Authorization");
  switch (FTypeAuthentification) {
    case TypeAuthentification::AuthBasic:
      return VerifierBasic(autorisation);
    case TypeAuthentification::AuthDigest:
      return VerifierDigest(autorisation);
    default:
      // AuthAucune ends here as a failure, so callers ask AuthentificationNecessaire first, as
      // SurPost does.
      return TypeResultAuthentification::AuthResRepEchec;
  }
}

TypeResultAuthentification TWebServiceAuthentification::VerifierBasic(
    const std::string& AAutorisation) {
  // Encodes the expected credentials and compares whole header values, rather than decoding what
  // the client sent; the word "Basic" must match in case too.
  std::string attendu = "Basic " + EncoderBase64(FIdentifiant + ":" + FMotDePasse.EnClair());
  return SansBlancs(AAutorisation) == attendu ? TypeResultAuthentification::AuthResOK
                                              : TypeResultAuthentification::AuthResRepEchec;
}

TypeResultAuthentification TWebServiceAuthentification::VerifierDigest(
    const std::string& AAutorisation) {
  using R = TypeResultAuthentification;
  std::string valeur = SansBlancs(AAutorisation);
  // Accepts a header value wrapped as a whole in double quotes.
  if (valeur.size() >= 2 && valeur.front() == '"' && valeur.back() == '"')
    valeur = valeur.substr(1, valeur.size() - 2);
  // Expired challenges go first, so an answer to one of them is handled below as an unknown nonce.
  NettoyerTable();
  std::string utilisateur = ParametreDigest(valeur, "Digest username=");
  std::string qop = ParametreDigest(valeur, "qop=");
  std::string algorithme = ParametreDigest(valeur, "algorithm=");
  std::string uri = ParametreDigest(valeur, "uri=");
  std::string nonce = ParametreDigest(valeur, "nonce=");
  std::string nc = ParametreDigest(valeur, "nc=");
  std::string cnonce = ParametreDigest(valeur, "cnonce=");
  std::string opaque = ParametreDigest(valeur, "opaque=");
  std::string reponse = ParametreDigest(valeur, "response=");
  // Digest takes MD5 when the client names no algorithm.
  if (algorithme.empty()) algorithme = "MD5";
  if (algorithme != "MD5") return R::AuthResAlgorithmInconnu;

  // The hash uses the service's own identifier and realm, not those in the header, so a wrong
  // username does not alter it and needs its own test further down.
  std::string ha1 = Md5Hexa(FIdentifiant + ":" + FRealm + ":" + FMotDePasse.EnClair());
  // The method is fixed because authentication is checked for POST only; a missing uri counts as
  // the page of the expected format.
  std::string ha2 = Md5Hexa("POST:" + (uri.empty() ? std::string("/ICvSvcWPage") : uri));
  std::string attendue =
      Md5Hexa(ha1 + ":" + nonce + ":" + nc + ":" + cnonce + ":" + qop + ":" + ha2);

  TypeDemandeAuthentification* demande = FTable->Chercher(nonce);
  // The nonce is unknown, but a matching response still proves the password: SurPost then sends a
  // new challenge, whereas a wrong one gets a 403.
  if (!demande)
    return attendue == reponse ? R::AuthResNonceInconnuResolu : R::AuthResNonceInconnuNonResolu;
  char compte[16];
  // The client must send exactly the next count, as eight hexadecimal digits in either case: when
  // NonceCount is 26, "0000001A" and "0000001a" pass, while a repeated or skipped number is
  // refused.
  std::snprintf(compte, sizeof compte, "%08X", demande->NonceCount);
  if (compte != Majuscules(nc)) return R::AuthResErrCountNonce;
  if (demande->NonceCount == 1 && opaque != demande->Opaque) return R::AuthResOpaqueDiff;
  if (utilisateur != FIdentifiant) return R::AuthResIdentInconnu;
  if (attendue != reponse) return R::AuthResRepEchec;
  // The first good answer restarts the age, so the ten minutes run from it; later answers do not
  // extend them.
  if (demande->NonceCount == 1 &&
      demande->EtatConnexion == TypeEtatIdentification::IdentDemandeFaite)
    demande->Heure = Maintenant();
  // Reached only on success: after a refusal the same count is still expected.
  ++demande->NonceCount;
  demande->EtatConnexion = TypeEtatIdentification::IdentDemandeResolu;
  return R::AuthResOK;
}

void TWebServiceAuthentification::NettoyerTable() {
  if (!FTable || FTable->Nombre() == 0) return;
  TDateTime maintenant = Maintenant();
  for (const std::string& nonce : FTable->Nonces()) {
    const TypeDemandeAuthentification& demande = *FTable->Chercher(nonce);
    // Dates are in days, so 45 seconds give about 0.00052: too old for an unanswered challenge
    // (0.00034722), still good for an answered one (0.0069444).
    double age = maintenant - demande.Heure;
    // The count starts at 1 and grows with each good answer, so after 1000 of them it is 1001 and
    // the row goes at the next cleaning.
    bool perimee = demande.EtatConnexion == TypeEtatIdentification::IdentDemandeFaite
                       ? age > KAgeMaxDemandeFaite
                       : age > KAgeMaxDemandeResolue || demande.NonceCount > KNonceCountMax;
    if (perimee) FTable->Supprimer(nonce);
  }
  // Drops one row at most per pass. As NouvelleDemande cleans before it adds, the table can hold
  // 51 rows until the next pass. The nonce is copied because the original lies in the row being
  // erased.
  if (FTable->Nombre() > KNombreMaxDemandes)
    FTable->Supprimer(std::string(FTable->PremierParEtatEtHeure()->Nonce));
}

void TWebServiceAuthentification::NouvelleDemande(std::string& ANonce, std::string& AOpaque) {
  NettoyerTable();
  // Draws again while the nonce is in use, since Ajouter would overwrite the challenge already
  // stored under it.
  do {
    ANonce = Minuscules(TQSFactoryGUID::CreateGUIDHexa());
  } while (FTable->Chercher(ANonce));
  AOpaque = Minuscules(TQSFactoryGUID::CreateGUIDHexa());
  // The count of 1 is what makes "00000001" the first nc accepted.
  FTable->Ajouter({ANonce, AOpaque, Maintenant(), 1, TypeEtatIdentification::IdentDemandeFaite});
}

void TWebServiceAuthentification::DemandeAuthentification(
    TSvcWConnexion& AConnexion, TypeResultAuthentification ARaisonDeLaDemande) {
  if (FTypeAuthentification == TypeAuthentification::AuthBasic) {
    AConnexion.DemanderBasic(FRealm);
  } else if (FTypeAuthentification == TypeAuthentification::AuthDigest) {
    std::string nonce, opaque;
    NouvelleDemande(nonce, opaque);
    AConnexion.DemanderDigest(FRealm, nonce, ARaisonDeLaDemande, opaque);
  }
}

// ---------------------------------------------------------------------------------------------

TCvlWebService::TCvlWebService(std::unique_ptr<TQsHttpServer> AServeurHttp,
                               IInvocateurSoapSvcW* AInvocateur, std::string APort,
                               std::string AAdresseIpEntrante, TFabriqueConnexion AConnectionClass,
                               std::string ARessourceWSDL, std::string ARessourceHTML,
                               std::unique_ptr<TWebServiceAuthentification> AAuthentification)
    : FPort(std::move(APort)),
      FAdresseIpEntrante(std::move(AAdresseIpEntrante)),
      FServeurHttp(std::move(AServeurHttp)),
      FInvocateur(AInvocateur),
      FRessourceWSDL(std::move(ARessourceWSDL)),
      FRessourceHTML(std::move(ARessourceHTML)),
      FAuthentification(std::move(AAuthentification)) {
  // The callbacks set here capture this, so the service must stay at the same address and outlive
  // the server's activity.
  FServeurHttp->FabriqueConnexion =
      [fabrique = std::move(AConnectionClass)](
          TQsHttpServer& AServeur, uint64_t AId,
          const TypeInfosConnexionTcp& AInfos) -> std::unique_ptr<TQsHttpConnection> {
    if (fabrique) return fabrique(AServeur, AId, AInfos);
    return std::make_unique<TSvcWConnexion>(AServeur, AId, AInfos);
  };
  // The factory makes only service connections.
  FServeurHttp->SurGet = [this](TQsHttpConnection& AConnexion) {
    return SurGet(static_cast<TSvcWConnexion&>(AConnexion));
  };
  FServeurHttp->SurPost = [this](TQsHttpConnection& AConnexion) {
    SurPost(static_cast<TSvcWConnexion&>(AConnexion));
  };
  FServeurHttp->SurDonneesPostees = [this](TQsHttpConnection& AConnexion) {
    SurDonneesPostees(static_cast<TSvcWConnexion&>(AConnexion));
  };
}

TCvlWebService::~TCvlWebService() {
  // Stops the server while the members its callbacks use still exist.
  ArreterServeur();
}

void TCvlWebService::SetPort(const std::string& APort) {
  FPort = APort;
  FServeurHttp->Port = APort;
}

std::string TCvlWebService::Identifiant() const {
  return FAuthentification ? FAuthentification->Identifiant() : std::string();
}

// Without an authentication object the value is dropped, and the matching getter gives an empty
// one; the same goes for the password.
void TCvlWebService::SetIdentifiant(const std::string& AValeur) {
  if (FAuthentification) FAuthentification->SetIdentifiant(AValeur);
}

TypeMotDePasseChiffre TCvlWebService::MotDePasse() const {
  return FAuthentification ? FAuthentification->MotDePasse() : TypeMotDePasseChiffre();
}

void TCvlWebService::SetMotDePasse(const TypeMotDePasseChiffre& AValeur) {
  if (FAuthentification) FAuthentification->SetMotDePasse(AValeur);
}

void TCvlWebService::DemarrerServeur() {
  if (FServeurHTTPEnEcoute) return;
  TypeModule module = TRessources::ModulePrincipal();
  // An empty resource name loads nothing, and SurGet then treats that document as absent.
  if (!FRessourceWSDL.empty())
    TRessourceTexte(module, FRessourceWSDL).LireContenu(FDocumentWSDL, TypeEncodage::UTF8);
  if (!FRessourceHTML.empty())
    TRessourceTexte(module, FRessourceHTML).LireContenu(FDocumentHTML, TypeEncodage::UTF8);
  FServeurHttp->Port = FPort;
  FServeurHttp->Start();
  // Set only once Start has returned: if it raises, the service still counts as stopped and can be
  // started again.
  FServeurHTTPEnEcoute = true;
}

void TCvlWebService::ArreterServeur() {
  if (!FServeurHTTPEnEcoute) return;
  FServeurHttp->Stop();
  FServeurHTTPEnEcoute = false;
}

// Compares the client address as exact text with each item of a ";" list: no ranges, and spaces
// are not trimmed. An empty list refuses everyone. On false the 403 has already been sent, so the
// caller must not answer again.
bool TCvlWebService::AdresseAutorisee(TSvcWConnexion& AConnexion) {
  std::string_view liste = FAdresseIpEntrante;
  while (!liste.empty()) {
    size_t fin = liste.find(';');
    if (liste.substr(0, fin) == AConnexion.AdresseIP()) return true;
    if (fin == std::string_view::npos) break;
    liste.remove_prefix(fin + 1);
  }
  AConnexion.RepondreRefus("Adresse IP : " + AConnexion.AdresseIP() + " non autorisée.");
  return false;
}

// The result tells the server whether a 404 is still to be sent or the answer has gone. No
// authentication is asked for here.
TypeSuiteGet TCvlWebService::SurGet(TSvcWConnexion& AConnexion) {
  if (!FActif) {
    AConnexion.Journaliser("Non publié");
    return TypeSuiteGet::Reponse404;
  }
  if (!AdresseAutorisee(AConnexion)) return TypeSuiteGet::ReponseEnvoyee;
  std::string chemin = Minuscules(AConnexion.Requete().Chemin);
  // The path is compared in lower case, so "/WSDL" works too. Any other path gets the HTML
  // document, as does "/wsdl" itself when no WSDL is loaded.
  if (!FDocumentWSDL.empty() && chemin == "/wsdl") {
    AConnexion.RepondreOK(FDocumentWSDL, "text/xml");
  } else if (!FDocumentHTML.empty()) {
    AConnexion.RepondreOK(FDocumentHTML, "text/html");
  } else {
    AConnexion.Journaliser("Requête inconnue");
    return TypeSuiteGet::Reponse404;
  }
  return TypeSuiteGet::ReponseEnvoyee;
}

// Decides on the headers alone. Each refusal answers and returns before AccepterCorps, the step
// that lets the body in.
void TCvlWebService::SurPost(TSvcWConnexion& AConnexion) {
  using R = TypeResultAuthentification;
  const TQsConnexionHttp& requete = AConnexion.Requete();
  std::string entetes;
  for (const std::string& ligne : requete.LignesEntete) entetes += ligne + " ";
  AConnexion.Tracer(true, entetes);
  if (!FActif) {
    AConnexion.Journaliser("Non publié");
    AConnexion.EnvoyerPage404();
    return;
  }
  if (!FAuthentification) {
    AConnexion.Journaliser("Identifiant ou mot de passe non renseigné");
    AConnexion.EnvoyerPage404();
    return;
  }
  // A positive length is required because SurDonneesPostees has no other way to know that the body
  // is complete.
  if (requete.ContentLength <= 0) {
    AConnexion.RepondreRequeteInvalide(R::AuthResManqueContentLength);
    return;
  }
  if (requete.ContentLength > KTailleMaxCorps) {
    // Any reason outside the listed ones answers "Requête invalide.".
    AConnexion.RepondreRequeteInvalide(R::AuthResOK);
    return;
  }
  if (!AdresseAutorisee(AConnexion)) return;
  if (FAuthentification->AuthentificationNecessaire()) {
    // The usual first exchange: the client comes without credentials, gets a 401 with a challenge,
    // and comes back with its answer.
    if (!AConnexion.EntetePresente("Authorization")) {
      FAuthentification->DemandeAuthentification(AConnexion, R::AuthResOK);
      return;
    }
    R resultat = FAuthentification->VerifieAuthentification(AConnexion);
    switch (resultat) {
      case R::AuthResIdentInconnu:
        AConnexion.RepondreRefus("Erreur authentification : Identifiant inconnu");
        return;
      case R::AuthResAlgorithmInconnu:
      case R::AuthResOpaqueDiff:
      case R::AuthResErrCountNonce:
        AConnexion.RepondreRequeteInvalide(resultat);
        return;
      case R::AuthResRepEchec:
        AConnexion.RepondreRefus("Erreur authentification : Erreur identification");
        return;
      // The one failed check that leads to a new challenge instead of a refusal.
      case R::AuthResNonceInconnuResolu:
        FAuthentification->DemandeAuthentification(AConnexion, resultat);
        return;
      case R::AuthResNonceInconnuNonResolu:
        AConnexion.RepondreRefus("Erreur authentification : Challenge inconnu");
        return;
      default:
        break;
    }
  }
  // Only the header's presence is required; its value may be empty and goes to the invoker as it
  // is.
  if (!AConnexion.EntetePresente("SOAPAction")) {
    AConnexion.EnvoyerPage404();
    return;
  }
  std::string action = SansBlancs(AConnexion.ValeurEntete("SOAPAction"));
  // The header value is usually quoted: "urn:x" in quotes becomes urn:x, and a lone quote is left
  // alone.
  if (action.size() >= 2 && action.front() == '"' && action.back() == '"')
    action = action.substr(1, action.size() - 2);
  AConnexion.SoapAction = action;
  // The body state must be reset before AccepterCorps, since SurDonneesPostees counts on from what
  // Corps holds.
  AConnexion.Corps.clear();
  AConnexion.CorpsTraite = false;
  AConnexion.AccepterCorps();
}

// May run several times for one request. With a length of 1000 and 600 bytes at hand, the first
// call stores 600 and returns; the next asks for the missing 400 and makes the SOAP call.
void TCvlWebService::SurDonneesPostees(TSvcWConnexion& AConnexion) {
  int64_t manque =
      AConnexion.Requete().ContentLength - static_cast<int64_t>(AConnexion.Corps.size());
  // Bytes beyond the announced length are read and thrown away, and the call is not made a second
  // time.
  if (manque <= 0) {
    while (AConnexion.DonneesDisponibles() > 0) AConnexion.LireDonnees(511);
    return;
  }
  AConnexion.Corps += AConnexion.LireDonnees(static_cast<size_t>(manque));
  if (static_cast<int64_t>(AConnexion.Corps.size()) < AConnexion.Requete().ContentLength ||
      AConnexion.CorpsTraite)
    return;
  AConnexion.Tracer(true, AConnexion.Corps);
  // Set before the call, so that data arriving later cannot start it again.
  AConnexion.CorpsTraite = true;
  AppelerSoap(AConnexion);
}

void TCvlWebService::AppelerSoap(TSvcWConnexion& AConnexion) {
  try {
    // The invoker may be null and is not owned, so a non-null one must outlive the service.
    // Raising inside the try turns its absence into an ordinary SOAP fault.
    if (!FInvocateur) throw Exception("Pas d'invocateur SOAP");
    // The path is always "/soap", whatever path the client posted to.
    std::string reponse = FInvocateur->Dispatcher("/soap", AConnexion.SoapAction, AConnexion.Corps);
    AConnexion.RepondreOK(reponse, "text/xml");
  } catch (const Exception& e) {
    AConnexion.RepondreFauteSoap(e.Message());
  }
}

}  // namespace calvane
