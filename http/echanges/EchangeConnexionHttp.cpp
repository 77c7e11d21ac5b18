/*
 * Turns a raw server exchange into the request and reply operations that handlers use.
 * DecoderRequete comes first, because the addresses, path and query string are read from what it
 * stores. Parameters are then looked up in the body and the query string, and the reply is
 * gathered as status, headers and either a text, a deferred text or a stream. Error replies and
 * redirections share RepondreErreur, which replaces the body prepared so far when the status has a
 * message. Objects attached by type live at most as long as the exchange.
 */
#include "http/echanges/EchangeConnexionHttp.h"

#include <atomic>
#include <charconv>
#include <limits>

#include "foundation/formatage/DateHeure.h"
#include "http/chaines/EchappementUrl.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"

namespace calvane {

namespace {

// Exchanges are numbered across every server of the process, from 1.
std::atomic<uint32_t> GCompteurEchanges{0};

// Indexed by the HTTP_VERB value, so the order must follow that enumeration. Every entry starts
// with the 8 characters "HttpVerb", which GetVerbe skips.
constexpr const char* C_NomsVerbes[] = {
    "HttpVerbUnparsed", "HttpVerbUnknown", "HttpVerbInvalid",  "HttpVerbOPTIONS",
    "HttpVerbGET",      "HttpVerbHEAD",    "HttpVerbPOST",     "HttpVerbPUT",
    "HttpVerbDELETE",   "HttpVerbTRACE",   "HttpVerbCONNECT",  "HttpVerbTRACK",
    "HttpVerbMOVE",     "HttpVerbCOPY",    "HttpVerbPROPFIND", "HttpVerbPROPPATCH",
    "HttpVerbMKCOL",    "HttpVerbLOCK",    "HttpVerbUNLOCK",   "HttpVerbSEARCH"};

}  // namespace

// The atomic increment gives simultaneous exchanges different numbers.
TEchangeConnexionHttp::TEchangeConnexionHttp(std::string ARacine)
    : FNumeroEchange(++GCompteurEchanges), FRacine(std::move(ARacine)) {}

TEchangeConnexionHttp::~TEchangeConnexionHttp() {
  // An object attached without a release function belongs to someone else and is left alone.
  for (auto& [classe, attache] : FObjets)
    if (attache.Liberer) attache.Liberer(attache.Objet);
}

// The caller gets a function it can call in either case and need not test it.
std::function<void()> TEchangeConnexionHttp::GetReveilReponseDifferee() {
  // Without a server's loop, whoever pumps the server runs the deferred calls.
  if (!ReveilDiffere) return [] {};
  return ReveilDiffere;
}

void TEchangeConnexionHttp::DecoderRequete() {
  const TRequeteHttpApi& requete = GetRequete();
  FLocale = {requete.AdresseLocale, requete.PortLocal, requete.LocaleIPv4};
  FDistante = {requete.AdresseDistante, requete.PortDistant, requete.DistanteIPv4};
  // Done last because it may raise; the addresses are stored by then and can still be read.
  FUrl.SetUrlComplete(requete.UrlComplete);
}

int64_t TEchangeConnexionHttp::GetContentLength() const {
  std::string texte = GetEnteteRequete(C_EnteteRequeteContentLength);
  if (texte.empty()) return 0;
  uint64_t valeur = 0;
  auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // Read as unsigned so that values between the signed and unsigned 64-bit limits are recognised
  // and capped too. This test precedes the syntax test because a number beyond 64 bits is also
  // reported as an error.
  if (erreur == std::errc::result_out_of_range ||
      (erreur == std::errc() &&
       valeur > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())))
    return std::numeric_limits<int64_t>::max();
  // Text left after the digits makes the header unreadable, so "12abc" gives 0, as does "-5".
  if (erreur != std::errc() || fin != texte.data() + texte.size()) return 0;
  return static_cast<int64_t>(valeur);
}

HTTP_VERB TEchangeConnexionHttp::GetVerbe() {
  const std::string& verbe = GetRequete().Verbe;
  // Starts at OPTIONS to pass over the three entries that are not real verbs. The comparison is
  // case-sensitive: "POST" matches "HttpVerbPOST" from its ninth character, and "post" gives
  // HttpVerbUnknown.
  for (int i = static_cast<int>(HTTP_VERB::HttpVerbOPTIONS);
       i < static_cast<int>(std::size(C_NomsVerbes)); ++i)
    if (verbe == C_NomsVerbes[i] + 8) return static_cast<HTTP_VERB>(i);
  return HTTP_VERB::HttpVerbUnknown;
}

// Only the three common verbs get their short name; PUT, for instance, is given as "HttpVerbPUT".
std::string TEchangeConnexionHttp::GetVerbeStr() {
  HTTP_VERB verbe = GetVerbe();
  if (verbe == HTTP_VERB::HttpVerbGET) return "GET";
  if (verbe == HTTP_VERB::HttpVerbHEAD) return "HEAD";
  if (verbe == HTTP_VERB::HttpVerbPOST) return "POST";
  return C_NomsVerbes[static_cast<int>(verbe)];
}

// With the root "/App", the path "/app/Page" gives "/Page": case is ignored in the search but kept
// in the answer. A path without the root gives an empty text, and an empty root gives the whole
// path.
std::string TEchangeConnexionHttp::GetCheminSansPrefixe() {
  if (FRacine.empty()) return FUrl.ParamUrl;
  // ASCII lowering keeps byte positions, so that the answer is cut from the path as received.
  auto minuscules = [](std::string ATexte) {
    for (char& c : ATexte)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ATexte;
  };
  std::string racine = minuscules(FRacine);
  size_t position = minuscules(FUrl.ParamUrl).find(racine);
  if (position == std::string::npos) return {};
  return FUrl.ParamUrl.substr(position + racine.size());
}

std::string TEchangeConnexionHttp::GetCheminTraitement() {
  return FCheminTraitementDefini ? FCheminTraitement : GetCheminSansPrefixe();
}

// The flag, not the text, marks the path as set, so an empty path given here also replaces the
// computed one.
void TEchangeConnexionHttp::SetCheminTraitement(const std::string& AChemin) {
  FCheminTraitement = AChemin;
  FCheminTraitementDefini = true;
}

std::unique_ptr<TListeFormatsCompressionHttp>
TEchangeConnexionHttp::GetFormatsCompressionAcceptes() {
  return TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(
      GetEntete(C_EnteteRequeteAcceptEncoding));
}

std::string TEchangeConnexionHttp::FragmentMultiPartie(const std::string& ANom,
                                                       std::string& ANomFichier) {
  // Cleared before the early returns, so that the caller never keeps a file name from an earlier
  // call.
  ANomFichier.clear();
  std::string type = GetEntete(C_EnteteRequeteContentType);
  if (GetVerbe() != HTTP_VERB::HttpVerbPOST ||
      type.find("multipart/form-data") == std::string::npos)
    return {};
  size_t frontiere = type.find("boundary=");
  std::string valeur;
  if (frontiere == std::string::npos) return {};
  // Skips the 9 characters of "boundary=" and passes on the rest of the header.
  TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(ANom, type.substr(frontiere + 9),
                                                                valeur, ANomFichier, CorpsRecu());
  return valeur;
}

std::string TEchangeConnexionHttp::GetParametre(const std::string& ANom) {
  std::string valeur;
  if (GetVerbe() == HTTP_VERB::HttpVerbPOST) {
    if (GetEntete(C_EnteteRequeteContentType).find("multipart/form-data") != std::string::npos) {
      std::string nomFichier;
      valeur = FragmentMultiPartie(ANom, nomFichier);
    } else if (TUtilitaireConnexionHttp::ExtraireParametreHttp(GetCorpsTexte(), ANom, valeur)) {
      // Form bodies carry URL-encoded values; the multipart branch takes its value as it stands.
      valeur = DecoderUrl(valeur);
    }
  }
  // A POST whose body lacks the parameter, or holds it empty, falls back to the query string.
  // Verbs other than GET and POST get here with an empty value and so read the query string as
  // well.
  if (GetVerbe() == HTTP_VERB::HttpVerbGET || valeur.empty()) {
    std::string parametres = GetChaineParametres();
    if (!parametres.empty()) ExtraireParametreUrl(ANom, parametres, true, valeur);
  }
  return valeur;
}

std::unique_ptr<TFluxSerialisable> TEchangeConnexionHttp::GetFichier(const std::string& ANom,
                                                                     std::string& ANomFichier) {
  auto flux = std::make_unique<TFluxSerialisable>();
  std::string octets = FragmentMultiPartie(ANom, ANomFichier);
  // When no part matches, the caller still receives a stream, with nothing written to it, rather
  // than null.
  if (!octets.empty()) flux->WriteBuffer(octets);
  return flux;
}

std::string TEchangeConnexionHttp::GetCorpsTexte() {
  return CorpsRecu();
}

std::string TEchangeConnexionHttp::GetChaineProxy() {
  return TUtilitaireConnexionHttp::ExtraireChaineProxy(GetAdresseIP(), GetXForwardedFor());
}

std::string TEchangeConnexionHttp::GetVersionHttp() {
  return "HTTP/" + std::to_string(GetRequete().VersionMajeure) + "." +
         std::to_string(GetRequete().VersionMineure);
}

void TEchangeConnexionHttp::SetStatut(int AStatut) {
  SetStatutEtRaison(static_cast<uint16_t>(AStatut), "");
}

void TEchangeConnexionHttp::SetCodeReponse(int AStatut, const std::string& ARaison) {
  SetStatutEtRaison(static_cast<uint16_t>(AStatut), ARaison);
}

void TEchangeConnexionHttp::SetContentType(const std::string& AValeur) {
  // The bare type is kept apart from the header, so that a later charset can be joined to it:
  // "text/html" and "utf-8" give "text/html; charset=utf-8".
  FContentType = AValeur;
  SetEnteteReponse(C_EnteteReponseContentType,
                   FCharset.empty() ? FContentType : FContentType + "; charset=" + FCharset);
}

void TEchangeConnexionHttp::SetCharset(const std::string& AValeur) {
  FCharset = AValeur;
  // Rewrites the header from the stored type, so type and charset may be set in either order.
  SetContentType(FContentType);
}

void TEchangeConnexionHttp::RepondreErreur(int AStatut) {
  std::string raison = TUtilitaireConnexionHttp::DescriptionStatut(AStatut);
  SetStatutEtRaison(static_cast<uint16_t>(AStatut), raison);
  FFluxReponse.reset();
  std::string message = TUtilitaireConnexionHttp::MessageStatut(AStatut);
  // A deferred text takes precedence in GetTexteReponse and would hide the error page, so it is
  // dropped. For a status without a message, both kinds of text stay as they were.
  if (!message.empty()) FTexteAFaire.reset();
  if (!message.empty())
    FTexteReponse = "<HTML><HEAD><TITLE>" + raison + "</TITLE></HEAD><BODY><H1>" + raison +
                    "</H1>" + message + "<P></BODY></HTML>";
}

void TEchangeConnexionHttp::RepondreNonAutorise(const std::string& AWwwAuthenticate) {
  RepondreErreur(401);
  SetEnteteReponse(C_EnteteReponseWwwAuthenticate, AWwwAuthenticate);
}

void TEchangeConnexionHttp::RedirigerPermanent(const std::string& AUrl) {
  RepondreErreur(301);
  SetLocation(AUrl);
}

void TEchangeConnexionHttp::RedirigerTemporaire(const std::string& AUrl) {
  RepondreErreur(302);
  SetLocation(AUrl);
}

void TEchangeConnexionHttp::SansCache() {
  SetPragma("no-cache");
  SetCacheControl("no-cache");
}

void TEchangeConnexionHttp::SansStockage() {
  SetPragma("no-cache");
  SetCacheControl("no-store, no-cache, must-revalidate");
  // A date long past makes caches that rely on Expires treat the reply as stale.
  SetExpires(EncoderDateHeure(2001, 1, 1, 11, 11, 11, 11));
}

// Empties the two headers that SansCache fills; Expires is not touched, and AutoriserCacheJusqua
// sets it.
void TEchangeConnexionHttp::AutoriserCache() {
  SetPragma("");
  SetCacheControl("");
}

void TEchangeConnexionHttp::AutoriserCacheJusqua(TDateTime ADate) {
  AutoriserCache();
  SetExpires(ADate);
}

void* TEchangeConnexionHttp::GetObjet(std::type_index AClasse) {
  auto trouve = FObjets.find(AClasse);
  return trouve == FObjets.end() ? nullptr : trouve->second.Objet;
}

void TEchangeConnexionHttp::AjouterObjet(std::type_index AClasse, void* AObjet,
                                         std::function<void(void*)> ALiberer) {
  auto trouve = FObjets.find(AClasse);
  if (trouve != FObjets.end()) {
    // The object being replaced is released, unless the same pointer is attached again: then only
    // its release function changes.
    if (trouve->second.Liberer && trouve->second.Objet != AObjet)
      trouve->second.Liberer(trouve->second.Objet);
    FObjets.erase(trouve);
  }
  FObjets[AClasse] = {AObjet, std::move(ALiberer)};
}

void TEchangeConnexionHttp::RetirerObjet(std::type_index AClasse, void* AObjet) {
  auto trouve = FObjets.find(AClasse);
  if (trouve == FObjets.end()) return;
  TObjetAttache attache = std::move(trouve->second);
  // The entry leaves the map before the release function runs, so a lookup made from that function
  // no longer finds the object.
  FObjets.erase(trouve);
  if (attache.Liberer && attache.Objet == AObjet) attache.Liberer(attache.Objet);
}

}  // namespace calvane
