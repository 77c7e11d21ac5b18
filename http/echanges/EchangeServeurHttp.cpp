/*
 * Holds one HTTP exchange between the request given by the listener and the reply handed back to
 * it. Request getters read what SetRequete stored and answer empty or zero without it. Setters
 * fill slots for status, headers and body, and PreparerReponse or ExtraireReponse turns the filled
 * ones into a TReponseHttpApi. The body has three forms, plain bytes, shared bytes or bytes made
 * later, and setting one drops the other two. Header values and the reason phrase pass through
 * EnAscii.
 */
#include "http/echanges/EchangeServeurHttp.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/CasseAscii.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"
#include "platform/texte/Encodages.h"
#include "platform/texte/Utf.h"

namespace calvane {

namespace {

// The position of a name is its header number, so entries cannot be moved or dropped: 11 is
// Content-Length, 20 Accept, 40 User-Agent, as the C_EnteteRequete constants expect.
constexpr const char* C_NomsEntetesRequete[] = {"Cache-Control",
                                                "Connection",
                                                "Date",
                                                "Keep-Alive",
                                                "Pragma",
                                                "Trailer",
                                                "Transfer-Encoding",
                                                "Upgrade",
                                                "Via",
                                                "Warning",
                                                "Allow",
                                                "Content-Length",
                                                "Content-Type",
                                                "Content-Encoding",
                                                "Content-Language",
                                                "Content-Location",
                                                "Content-MD5",
                                                "Content-Range",
                                                "Expires",
                                                "Last-Modified",
                                                "Accept",
                                                "Accept-Charset",
                                                "Accept-Encoding",
                                                "Accept-Language",
                                                "Authorization",
                                                "Cookie",
                                                "Expect",
                                                "From",
                                                "Host",
                                                "If-Match",
                                                "If-Modified-Since",
                                                "If-None-Match",
                                                "If-Range",
                                                "If-Unmodified-Since",
                                                "Max-Forwards",
                                                "Proxy-Authorization",
                                                "Referer",
                                                "Range",
                                                "TE",
                                                "Translate",
                                                "User-Agent"};

// Numbers 0 to 19 match the request table, then the two part: 22 is Accept-Encoding in a request
// and ETag in a reply. The array must stay full, since a missing name would leave a null pointer
// at its end for PreparerReponse to read.
constexpr const char* C_NomsEntetesReponse[C_NombreEntetesReponse] = {"Cache-Control",
                                                                      "Connection",
                                                                      "Date",
                                                                      "Keep-Alive",
                                                                      "Pragma",
                                                                      "Trailer",
                                                                      "Transfer-Encoding",
                                                                      "Upgrade",
                                                                      "Via",
                                                                      "Warning",
                                                                      "Allow",
                                                                      "Content-Length",
                                                                      "Content-Type",
                                                                      "Content-Encoding",
                                                                      "Content-Language",
                                                                      "Content-Location",
                                                                      "Content-MD5",
                                                                      "Content-Range",
                                                                      "Expires",
                                                                      "Last-Modified",
                                                                      "Accept-Ranges",
                                                                      "Age",
                                                                      "ETag",
                                                                      "Location",
                                                                      "Proxy-Authenticate",
                                                                      "Retry-After",
                                                                      "Server",
                                                                      "Set-Cookie",
                                                                      "Vary",
                                                                      "WWW-Authenticate"};

// Indexed like FEntetesSupplementaires. A third name needs that array's size, both range tests and
// the loop in PreparerReponse changed with it.
constexpr const char* C_NomsEntetesSupplementaires[] = {"Proxy-Connection", "Content-Disposition"};

}  // namespace

std::string EnAscii(const std::string& ATexte) {
  // Text already in ASCII is returned undecoded. The cast matters where char is signed: a byte
  // such as 0xC3 would compare as negative and pass for ASCII.
  if (std::all_of(ATexte.begin(), ATexte.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
    return ATexte;
  std::string resultat;
  resultat.reserve(ATexte.size());
  size_t position = 0;
  while (position < ATexte.size()) {
    size_t debut = position;
    char32_t c = LirePointDeCode(ATexte, position);
    // Forces progress if LirePointDeCode leaves the position where it was; the loop would
    // otherwise never end.
    if (position == debut) ++position;
    // One "?" stands for a whole code point, not for each of its bytes: "Été", five bytes in
    // UTF-8, becomes "?t?".
    resultat += c < 0x80 ? static_cast<char>(c) : '?';
  }
  return resultat;
}

// Without a request, the reference is to an empty one shared by all exchanges. Otherwise it lasts
// only until SetRequete replaces the request.
const TRequeteHttpApi& TEchangeServeurHttp::GetRequete() const {
  static const TRequeteHttpApi vide;
  return FRequete ? *FRequete : vide;
}

bool TEchangeServeurHttp::AccepteXhtml() const {
  return GetEnteteRequete(20).find("application/xhtml+xml") != std::string::npos;
}

std::string TEchangeServeurHttp::GetEnteteRequete(int ANumero) const {
  if (ANumero < 0 || ANumero >= static_cast<int>(std::size(C_NomsEntetesRequete))) return {};
  return GetEnteteRequeteParNom(C_NomsEntetesRequete[ANumero]);
}

std::string TEchangeServeurHttp::GetEnteteRequeteParNom(const std::string& ANom) const {
  if (!FRequete) return {};
  // The first match wins when a header is repeated; values are not joined. Names outside the
  // numbered table can be found here too.
  for (const auto& [nom, valeur] : FRequete->Entetes)
    if (EgalesSansCasseAscii(nom, ANom)) return DecoderTexte(valeur, TypeEncodage::Windows1252);
  return {};
}

std::string TEchangeServeurHttp::GetEnteteReponse(int ANumero) const {
  if (ANumero < 0 || ANumero >= C_NombreEntetesReponse) return {};
  return FEntetesReponse[static_cast<size_t>(ANumero)];
}

// An empty text takes the header out of the reply, since PreparerReponse skips empty slots. Each
// number holds one value, so a second call replaces the first. Numbers outside 0 to 29 are
// ignored.
void TEchangeServeurHttp::SetEnteteReponse(int ANumero, const std::string& ATexte) {
  if (ANumero < 0 || ANumero >= C_NombreEntetesReponse) return;
  FEntetesReponse[static_cast<size_t>(ANumero)] = EnAscii(ATexte);
}

std::string TEchangeServeurHttp::GetEnteteSupplementaire(int ANumero) const {
  return ANumero == 0 || ANumero == 1 ? FEntetesSupplementaires[static_cast<size_t>(ANumero)]
                                      : std::string();
}

void TEchangeServeurHttp::SetEnteteSupplementaire(int ANumero, const std::string& ATexte) {
  if (ANumero == 0 || ANumero == 1)
    FEntetesSupplementaires[static_cast<size_t>(ANumero)] = EnAscii(ATexte);
}

void TEchangeServeurHttp::SetLastModified(TDateTime ADate) {
  SetEnteteReponse(C_EnteteReponseLastModified, TUtilitaireConnexionHttp::RFC1123_Date(ADate));
}

void TEchangeServeurHttp::SetExpires(TDateTime ADate) {
  SetEnteteReponse(C_EnteteReponseExpires, TUtilitaireConnexionHttp::RFC1123_Date(ADate));
}

// Until this is called the status is 0, and PreparerReponse passes it on as it stands.
void TEchangeServeurHttp::SetStatutEtRaison(uint16_t AStatut, const std::string& ARaison) {
  FStatut = AStatut;
  FRaison = EnAscii(ARaison);
}

void TEchangeServeurHttp::SetCorpsReponse(std::string AOctets, const std::string& AContentType) {
  FCorpsPartage.reset();
  FCorpsAFaire.reset();
  FCorpsReponse = std::move(AOctets);
  // Measured on FCorpsReponse because AOctets has just been moved from. An empty body gives "0",
  // which is not an empty text, so Content-Length is still sent.
  SetEnteteReponse(C_EnteteReponseContentLength, std::to_string(FCorpsReponse.size()));
  SetEnteteReponse(C_EnteteReponseContentType, AContentType);
}

// Only the pointer is kept, which holds the bytes alive as long as this exchange needs them. A
// null pointer counts as a body of length 0.
void TEchangeServeurHttp::SetCorpsReponsePartage(std::shared_ptr<const std::string> AOctets,
                                                 const std::string& AContentType) {
  FCorpsReponse.clear();
  FCorpsAFaire.reset();
  FCorpsPartage = std::move(AOctets);
  SetEnteteReponse(C_EnteteReponseContentLength,
                   std::to_string(FCorpsPartage ? FCorpsPartage->size() : 0));
  SetEnteteReponse(C_EnteteReponseContentType, AContentType);
}

// The length is not known yet. The value set for it must not be empty, or PreparerReponse would
// leave Content-Length out.
void TEchangeServeurHttp::SetCorpsReponseAFaire(std::shared_ptr<TCorpsAFaire> AOctets,
                                                 const std::string& AContentType) {
  FCorpsReponse.clear();
  FCorpsPartage.reset();
  FCorpsAFaire = std::move(AOctets);
  // Its place among the headers is kept; the listener gives the value.
  SetEnteteReponse(C_EnteteReponseContentLength, "0");
  SetEnteteReponse(C_EnteteReponseContentType, AContentType);
}

// For a plain body, call this once and last: the headers stay as they were, so a second call would
// give an empty body under the first one's Content-Length.
TReponseHttpApi TEchangeServeurHttp::ExtraireReponse() {
  // Moved out before PreparerReponse runs, so that its copy of FCorpsReponse has no bytes to
  // duplicate.
  std::string corps = std::move(FCorpsReponse);
  // A moved-from string has an unspecified value; clearing it makes sure an empty one is copied.
  FCorpsReponse.clear();
  TReponseHttpApi reponse = PreparerReponse();
  reponse.Corps = std::move(corps);
  return reponse;
}

TReponseHttpApi TEchangeServeurHttp::PreparerReponse() const {
  TReponseHttpApi reponse;
  reponse.Statut = FStatut;
  reponse.Raison = FRaison;
  // Headers leave in number order, whatever order they were set in: Content-Type (12) precedes
  // Location (23) even when set after it.
  for (int i = 0; i < C_NombreEntetesReponse; ++i)
    if (!FEntetesReponse[static_cast<size_t>(i)].empty())
      reponse.Entetes.emplace_back(C_NomsEntetesReponse[i],
                                   FEntetesReponse[static_cast<size_t>(i)]);
  for (size_t i = 0; i < 2; ++i)
    if (!FEntetesSupplementaires[i].empty())
      reponse.Entetes.emplace_back(C_NomsEntetesSupplementaires[i], FEntetesSupplementaires[i]);
  reponse.Corps = FCorpsReponse;
  reponse.CorpsPartage = FCorpsPartage;
  reponse.CorpsAFaire = FCorpsAFaire;
  reponse.Deconnecter = Deconnecter;
  return reponse;
}

// A body set earlier is dropped in any of its forms, but headers other than Content-Length and
// Content-Type keep their values.
void TEchangeServeurHttp::RepondreErreurInterne(const std::string& AMessage) {
  SetStatutEtRaison(500, "Internal Server Error");
  std::string page =
      "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
      "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n"
      "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n"
      "<head>\r\n"
      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
      "<title>Internal Server Error</title>\r\n"
      "</head>\r\n"
      "<body>\r\n"
      "<p>" +
      EchapperXml(AMessage, false) +
      "</p>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  SetCorpsReponse(std::move(page), "text/html; charset=utf-8");
}

bool TEchangeServeurHttp::PrendreCorpsArrive() {
  if (!FRequete || !FRequete->CorpsArrive) return false;
  // The exchange empties CorpsArrive before the size is checked, so a body is taken at most once
  // and CorpsArriveNonPris is false from here on, even for a body over the limit. With the default
  // limit, 10485760 bytes are accepted and 10485761 are not.
  const std::string corps = *std::exchange(FRequete->CorpsArrive, std::nullopt);
  // Beyond the limit, the body is asked of the listener, which refuses it.
  if (corps.size() > TailleMaxCorps) return false;
  FCorpsRecu += corps;
  return true;
}

}  // namespace calvane
