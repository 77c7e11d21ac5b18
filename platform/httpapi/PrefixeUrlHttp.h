#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/httpapi/FileRequetesHttp.h"

namespace calvane {

// The plain parts of the listener, apart from its sockets: URL prefixes and their matching,
// the request record built from a parsed head, and the bytes of a reply.

// A registered URL prefix.
struct TPrefixeUrlHttp {
  std::string Texte;  // as registered
  bool Https = false;
  int GenreHote = 0;  // 0 "+", 1 a named host, 2 "*"
  std::string Hote;   // lower case, for a named host
  uint16_t Port = 0;
  std::string Chemin;  // lower case, ends with "/"
};

// "http[s]://host:port/path/"; false when malformed.
bool AnalyserPrefixeUrlHttp(const std::string& ATexte, TPrefixeUrlHttp& APrefixe);
// The prefix that takes a request: same port and scheme, host accepted, the strongest host
// kind then the longest path. The path "/a" matches the prefix "/a/".
std::optional<TPrefixeUrlHttp> TrouverPrefixeUrlHttp(const std::vector<TPrefixeUrlHttp>& APrefixes,
                                                     uint16_t APort, bool AHttps,
                                                     std::string_view AHote,
                                                     std::string_view AChemin);

std::string MinusculesAscii(std::string_view ATexte);
// Whether the text holds the pattern, ASCII letters compared without case.
bool ContientSansCasseAscii(std::string_view ATexte, std::string_view AMotif);
// Letters, digits, ".", "-", ":" and brackets, 1 to 255 of them.
bool EstHoteHttpValide(std::string_view AHote);
// The host part of a Host header value, without its port.
std::string HoteHttpSansPort(std::string_view AHote);

// The head of a request as the parser gave it.
struct TEnteteRequeteLue {
  std::string Verbe;
  unsigned Version = 11;  // 10 or 11
  std::string Cible;
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Hote;  // the Host header's value
  bool SansCorps = false;
};

// Where a request arrived.
struct TExtremitesConnexionHttp {
  std::string AdresseLocale, PortLocal;
  bool LocaleIPv4 = true;
  std::string AdresseDistante, PortDistant;
  bool DistanteIPv4 = true;
  uint16_t PortEcoute = 0;
  bool Https = false;
};

// What the listener does with a parsed head: refuse it itself (a status and its reason), or
// hand the request over. APrefixes is matched under the caller's lock.
struct TDecisionRequeteHttp {
  uint16_t StatutRefus = 0;  // 0: hand over
  const char* RaisonRefus = "";
  bool GarderConnexion = false;  // after a refusal
  std::unique_ptr<TRequeteHttpApi> Requete;
};
TDecisionRequeteHttp DeciderRequeteHttp(TEnteteRequeteLue AEntete, bool AKeepAlive,
                                        const std::vector<TPrefixeUrlHttp>& APrefixes,
                                        const TExtremitesConnexionHttp& AExtremites);

// A whole reply of the listener's own: a small HTML page.
std::string ReponseHttpBrute(uint16_t AStatut, std::string_view ARaison, bool AFermer);
// The bytes of the main thread's reply to a request of that version and verb. AGarder says
// whether the connection may stay open; it comes back false when the reply closes it. A shared
// body (CorpsPartage) is left out: it follows these bytes in the same write.
std::string TexteReponseHttp(const TReponseHttpApi& AReponse, unsigned AVersion, bool AHead,
                             bool& AGarder);
// Makes a reply's body to make (CorpsAFaire) into its Corps and gives its Content-Length header
// that length. A making that fails turns the reply into a 500 without body. Gives the making's
// follow-up for the main thread.
TCorpsAFaire::TSuite FaireCorpsReponseHttp(TReponseHttpApi& AReponse);

}  // namespace calvane
