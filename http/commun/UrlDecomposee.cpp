/*
 * Splits a URL into its parts and joins them again. Decomposer works from left to right: scheme,
 * then the authority with its credentials, host and port, then path and extra part. Recomposer
 * writes the same parts back in that order.
 */
#include "http/commun/UrlDecomposee.h"

#include <algorithm>

namespace calvane {

TypeUrlDecomposee TypeUrlDecomposee::Decomposer(std::string_view AUrl) {
  TypeUrlDecomposee url;
  size_t schema = AUrl.find("://");
  if (schema == std::string_view::npos || schema == 0)
    throw EUrlDecomposee("URL incorrecte : " + std::string(AUrl));
  std::string protocole(AUrl.substr(0, schema));
  std::transform(protocole.begin(), protocole.end(), protocole.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  url.Https = protocole == "https";
  url.Protocole = url.Https ? "https" : "http";
  url.PortTcp = url.Https ? 443 : 80;
  std::string_view reste = AUrl.substr(schema + 3);
  // The authority ends at the first of these, so an "@" or ":" further on in a path or query is
  // not taken for credentials or a port.
  size_t finAutorite = reste.find_first_of("/?#");
  std::string_view autorite = reste.substr(0, finAutorite);
  std::string_view suite =
      finAutorite == std::string_view::npos ? std::string_view() : reste.substr(finAutorite);
  // The last "@" separates the host, and the first ":" before it ends the user name, so a password
  // may contain both characters.
  size_t arobase = autorite.rfind('@');
  if (arobase != std::string_view::npos) {
    std::string_view identite = autorite.substr(0, arobase);
    size_t deuxPoints = identite.find(':');
    url.Identifiant = std::string(identite.substr(0, deuxPoints));
    if (deuxPoints != std::string_view::npos)
      url.MotDePasse = std::string(identite.substr(deuxPoints + 1));
    autorite = autorite.substr(arobase + 1);
  }
  if (autorite.empty()) throw EUrlDecomposee("URL incorrecte : " + std::string(AUrl));
  // In a bracketed IPv6 host the search for the port starts at the "]": "[::1]:8080" gives the
  // host "[::1]" and port 8080.
  size_t finHote = autorite.front() == '[' ? autorite.find(']') : 0;
  size_t deuxPoints = autorite.find(':', finHote == std::string_view::npos ? 0 : finHote);
  url.NomServeur = std::string(autorite.substr(0, deuxPoints));
  if (url.NomServeur.empty()) throw EUrlDecomposee("URL incorrecte : " + std::string(AUrl));
  if (deuxPoints != std::string_view::npos) {
    std::string_view port = autorite.substr(deuxPoints + 1);
    // At most five digits are let through, so stoi cannot overflow; the range is checked
    // afterwards.
    if (port.empty() || port.size() > 5 ||
        !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw EUrlDecomposee("URL incorrecte : " + std::string(AUrl));
    url.PortTcp = std::stoi(std::string(port));
    if (url.PortTcp > 65535) throw EUrlDecomposee("URL incorrecte : " + std::string(AUrl));
  }
  // "/a/b?x=1#f" gives the path "/a/b" and the extra part "?x=1#f".
  size_t debutExtra = suite.find_first_of("?#");
  url.ParamUrl = std::string(suite.substr(0, debutExtra));
  if (debutExtra != std::string_view::npos) url.ExtraInfo = std::string(suite.substr(debutExtra));
  return url;
}

std::string TypeUrlDecomposee::Recomposer() const {
  std::string texte = Protocole + "://";
  if (!Identifiant.empty()) {
    texte += Identifiant;
    if (!MotDePasse.empty()) texte += ":" + MotDePasse;
    texte += "@";
  }
  texte += NomServeur;
  if (PortTcp != (Https ? 443 : 80)) texte += ":" + std::to_string(PortTcp);
  return texte + ParamUrl + ExtraInfo;
}

}  // namespace calvane
