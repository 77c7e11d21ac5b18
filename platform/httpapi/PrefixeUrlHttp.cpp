/*
 * Holds the listener's text work, with no socket or shared state. On the way in, a registered
 * prefix is parsed once into lower-case parts, and DeciderRequeteHttp matches a parsed head
 * against those parts to build either a refusal or the request record. On the way out,
 * FaireCorpsReponseHttp must run before TexteReponseHttp when a reply has a body to make, because
 * TexteReponseHttp reads only Corps and CorpsPartage.
 */
#include "platform/httpapi/PrefixeUrlHttp.h"

#include <algorithm>
#include <cctype>

namespace calvane {

namespace {

// A header value or reason phrase may not end the header block early.
bool EstRuptureDeLigne(char AC) {
  return AC == '\r' || AC == '\n' || AC == '\0';
}

std::string SansRuptureDeLigne(std::string_view ATexte) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  // The characters are dropped, not replaced: "a\r\nB: c" becomes "aB: c", which stays on one
  // header line.
  for (char c : ATexte)
    if (!EstRuptureDeLigne(c)) resultat += c;
  return resultat;
}

// A loop of its own: find_first_of looks each character of the text up in the set through a
// library call, several hundred a reply's head on the listening loop.
bool AvecRuptureDeLigne(std::string_view ATexte) {
  return std::any_of(ATexte.begin(), ATexte.end(), EstRuptureDeLigne);
}

// HTTP's names and tokens compare without case in ASCII alone, whatever the process's locale.
bool EgalSansCasseAscii(std::string_view ANom, std::string_view AMinuscules) {
  // Only ANom is folded, so AMinuscules must already be in lower case; a capital in it would never
  // match.
  return ANom.size() == AMinuscules.size() &&
         std::equal(ANom.begin(), ANom.end(), AMinuscules.begin(), [](char a, char b) {
           return (a >= 'A' && a <= 'Z' ? static_cast<char>(a - 'A' + 'a') : a) == b;
         });
}

}  // namespace

std::string MinusculesAscii(std::string_view ATexte) {
  std::string resultat(ATexte);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char above 127 may have.
  for (char& c : resultat) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return resultat;
}

bool ContientSansCasseAscii(std::string_view ATexte, std::string_view AMotif) {
  // An empty pattern is found in every text.
  return MinusculesAscii(ATexte).find(MinusculesAscii(AMotif)) != std::string::npos;
}

bool EstHoteHttpValide(std::string_view AHote) {
  // Length and characters alone are checked here, not the arrangement of dots, colons or brackets.
  if (AHote.empty() || AHote.size() > 255) return false;
  return std::all_of(AHote.begin(), AHote.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == ':' ||
           c == '[' || c == ']';
  });
}

std::string HoteHttpSansPort(std::string_view AHote) {
  // An IPv6 host has colons of its own, so the cut is made at the bracket: "[::1]:8080" gives
  // "[::1]". Without a closing bracket the whole value is kept.
  if (!AHote.empty() && AHote.front() == '[') {
    size_t fin = AHote.find(']');
    return std::string(AHote.substr(0, fin == std::string_view::npos ? AHote.size() : fin + 1));
  }
  size_t deuxPoints = AHote.find(':');
  // With no colon, deuxPoints is npos and substr returns the whole value.
  return std::string(AHote.substr(0, deuxPoints));
}

bool AnalyserPrefixeUrlHttp(const std::string& ATexte, TPrefixeUrlHttp& APrefixe) {
  std::string texte = MinusculesAscii(ATexte);
  size_t debut;
  if (texte.rfind("http://", 0) == 0) {
    APrefixe.Https = false;
    debut = 7;
  } else if (texte.rfind("https://", 0) == 0) {
    APrefixe.Https = true;
    debut = 8;
  } else {
    return false;
  }
  size_t barre = texte.find('/', debut);
  if (barre == std::string::npos || texte.back() != '/') return false;
  std::string hotePort = texte.substr(debut, barre - debut);
  size_t deuxPoints = hotePort.rfind(':');
  if (deuxPoints == std::string::npos || deuxPoints == 0) return false;
  std::string hote = hotePort.substr(0, deuxPoints);
  std::string port = hotePort.substr(deuxPoints + 1);
  // At most five digits reach std::stoul, so it can neither throw nor overflow; 99999 is then
  // refused by the range test.
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  unsigned long valeurPort = std::stoul(port);
  if (valeurPort > 65535) return false;
  if (hote == "+") {
    APrefixe.GenreHote = 0;
  } else if (hote == "*") {
    APrefixe.GenreHote = 2;
  } else {
    if (!EstHoteHttpValide(hote)) return false;
    APrefixe.GenreHote = 1;
    APrefixe.Hote = hote;
  }
  // Texte, Port and Chemin are written only after every check, but Https and the host fields may
  // already have changed when false is returned: APrefixe is meaningful only on true.
  APrefixe.Texte = ATexte;
  APrefixe.Port = static_cast<uint16_t>(valeurPort);
  APrefixe.Chemin = texte.substr(barre);
  return true;
}

std::optional<TPrefixeUrlHttp> TrouverPrefixeUrlHttp(const std::vector<TPrefixeUrlHttp>& APrefixes,
                                                     uint16_t APort, bool AHttps,
                                                     std::string_view AHote,
                                                     std::string_view AChemin) {
  std::string chemin = MinusculesAscii(AChemin);
  std::string hote = MinusculesAscii(HoteHttpSansPort(AHote));
  const TPrefixeUrlHttp* meilleur = nullptr;
  for (const TPrefixeUrlHttp& prefixe : APrefixes) {
    if (prefixe.Port != APort || prefixe.Https != AHttps) continue;
    if (prefixe.GenreHote == 1 && prefixe.Hote != hote) continue;
    // Chemin ends with "/", so the prefix "/a/" takes "/a/b" but not "/ab"; the added slash lets
    // "/a" match as well.
    bool correspond = chemin.rfind(prefixe.Chemin, 0) == 0 || chemin + "/" == prefixe.Chemin;
    if (!correspond) continue;
    // The host kind outranks the path length: "+" with "/a/" wins over a named host with "/a/b/".
    // On a full tie the earlier entry in the list stays.
    if (!meilleur || prefixe.GenreHote < meilleur->GenreHote ||
        (prefixe.GenreHote == meilleur->GenreHote &&
         prefixe.Chemin.size() > meilleur->Chemin.size()))
      meilleur = &prefixe;
  }
  if (!meilleur) return std::nullopt;
  // Returned as a copy, which stays usable if the list changes later.
  return *meilleur;
}

TDecisionRequeteHttp DeciderRequeteHttp(TEnteteRequeteLue AEntete, bool AKeepAlive,
                                        const std::vector<TPrefixeUrlHttp>& APrefixes,
                                        const TExtremitesConnexionHttp& AExtremites) {
  TDecisionRequeteHttp decision;
  std::string_view cible = AEntete.Cible;
  if (cible.empty() || cible.front() != '/') {
    decision.StatutRefus = 400;
    decision.RaisonRefus = "Bad Request";
    return decision;
  }
  std::string_view chemin = cible.substr(0, cible.find('?'));
  auto prefixe = TrouverPrefixeUrlHttp(APrefixes, AExtremites.PortEcoute, AExtremites.Https,
                                       AEntete.Hote, chemin);
  if (!prefixe) {
    decision.StatutRefus = 404;
    decision.RaisonRefus = "Not Found";
    // With a body still unread, its bytes would be taken for the next request, so the connection
    // is kept only when there is none.
    decision.GarderConnexion = AEntete.SansCorps && AKeepAlive;
    return decision;
  }
  auto requete = std::make_unique<TRequeteHttpApi>();
  requete->Verbe = std::move(AEntete.Verbe);
  // The version is one number: 11 gives 1 and 1, 10 gives 1 and 0.
  requete->VersionMajeure = static_cast<uint16_t>(AEntete.Version / 10);
  requete->VersionMineure = static_cast<uint16_t>(AEntete.Version % 10);
  requete->Entetes = std::move(AEntete.Entetes);
  requete->AdresseLocale = AExtremites.AdresseLocale;
  requete->PortLocal = AExtremites.PortLocal;
  requete->LocaleIPv4 = AExtremites.LocaleIPv4;
  requete->AdresseDistante = AExtremites.AdresseDistante;
  requete->PortDistant = AExtremites.PortDistant;
  requete->DistanteIPv4 = AExtremites.DistanteIPv4;
  requete->Https = AExtremites.Https;
  requete->PrefixeUrl = prefixe->Texte;
  requete->SansCorps = AEntete.SansCorps;
  std::string nomHote = HoteHttpSansPort(AEntete.Hote);
  // A missing or malformed Host falls back to the local address, bracketed for IPv6 so that its
  // colons do not mix with the port's.
  if (!EstHoteHttpValide(nomHote))
    nomHote =
        AExtremites.LocaleIPv4 ? AExtremites.AdresseLocale : "[" + AExtremites.AdresseLocale + "]";
  requete->UrlComplete = std::string(AExtremites.Https ? "https://" : "http://") + nomHote + ":" +
                         std::to_string(AExtremites.PortEcoute) + AEntete.Cible;
  requete->Cible = std::move(AEntete.Cible);
  decision.Requete = std::move(requete);
  return decision;
}

std::string ReponseHttpBrute(uint16_t AStatut, std::string_view ARaison, bool AFermer) {
  std::string corps = "<HTML><HEAD><TITLE>" + std::string(ARaison) + "</TITLE></HEAD><BODY><H1>" +
                      std::string(ARaison) + "</H1></BODY></HTML>";
  // Content-Length is counted from the finished page: 63 characters of tags plus the reason twice,
  // so "Not Found" gives 81.
  std::string texte =
      "HTTP/1.1 " + std::to_string(AStatut) + " " + std::string(ARaison) +
      "\r\nContent-Type: text/html\r\nContent-Length: " + std::to_string(corps.size()) + "\r\n";
  if (AFermer) texte += "Connection: close\r\n";
  return texte + "\r\n" + corps;
}

std::string TexteReponseHttp(const TReponseHttpApi& AReponse, unsigned AVersion, bool AHead,
                             bool& AGarder) {
  bool garder = AGarder && !AReponse.Deconnecter;
  const std::string& corps = AReponse.CorpsPartage ? *AReponse.CorpsPartage : AReponse.Corps;
  // Headers are appended in place, without a copy of each name and value, unless a line break
  // must be taken out of one.
  auto ajouterPropre = [](std::string& ATexteReponse, std::string_view AValeur) {
    if (!AvecRuptureDeLigne(AValeur))
      ATexteReponse += AValeur;
    else
      ATexteReponse += SansRuptureDeLigne(AValeur);
  };
  std::string texte;
  // A shared body is not appended to this text, so no room is reserved for it.
  texte.reserve(256 + (AReponse.CorpsPartage ? 0 : corps.size()));
  texte += AVersion == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
  texte += std::to_string(AReponse.Statut);
  texte += ' ';
  ajouterPropre(texte, AReponse.Raison);
  texte += "\r\n";
  bool longueur = false, connexion = false;
  for (auto& [nom, valeur] : AReponse.Entetes) {
    const bool nomAvecRupture = AvecRuptureDeLigne(nom);
    // nomPropre is a view, so the cleaned copy must live as long as the loop pass does.
    const std::string nomPropreTexte = nomAvecRupture ? SansRuptureDeLigne(nom) : std::string();
    const std::string_view nomPropre = nomAvecRupture ? nomPropreTexte : std::string_view(nom);
    // A name that is empty or holds a colon would change where the name ends for the client, so
    // the whole header is dropped.
    if (nomPropre.empty() || nomPropre.find(':') != std::string::npos) continue;
    if (EgalSansCasseAscii(nomPropre, "connection")) {
      if (EgalSansCasseAscii(valeur, "close")) garder = false;
      if (!garder) continue;  // replaced below
      connexion = true;
    }
    // A length given by the caller is written as it stands and suppresses the computed one; a HEAD
    // reply can thus announce the size of a body it does not carry.
    if (EgalSansCasseAscii(nomPropre, "content-length")) longueur = true;
    texte += nomPropre;
    texte += ": ";
    ajouterPropre(texte, valeur);
    texte += "\r\n";
  }
  if (!longueur) {
    texte += "Content-Length: ";
    texte += std::to_string(corps.size());
    texte += "\r\n";
  }
  // HTTP/1.1 keeps connections open by default, so only a 1.0 client has to be told keep-alive,
  // unless a Connection header was already written.
  if (!garder)
    texte += "Connection: close\r\n";
  else if (!connexion && AVersion == 10)
    texte += "Connection: keep-alive\r\n";
  texte += "\r\n";
  if (!AHead && !AReponse.CorpsPartage) texte += AReponse.Corps;
  AGarder = garder;
  return texte;
}

TCorpsAFaire::TSuite FaireCorpsReponseHttp(TReponseHttpApi& AReponse) {
  if (!AReponse.CorpsAFaire) return {};
  // Moving the maker out leaves CorpsAFaire empty, so a second call does nothing, while this local
  // keeps the maker alive until its follow-up is taken.
  std::shared_ptr<TCorpsAFaire> aFaire = std::move(AReponse.CorpsAFaire);
  try {
    AReponse.Corps = aFaire->Octets();
  } catch (const std::exception&) {
    // A fresh reply discards the headers and any body meant for the success; only the wish to
    // disconnect is carried over, and no follow-up is returned.
    TReponseHttpApi erreur;
    erreur.Statut = 500;
    erreur.Raison = "Internal Server Error";
    erreur.Deconnecter = AReponse.Deconnecter;
    AReponse = std::move(erreur);
    return {};
  }
  // Only an existing Content-Length is corrected; when there is none, TexteReponseHttp adds it
  // from Corps.
  for (auto& [nom, valeur] : AReponse.Entetes)
    if (EgalSansCasseAscii(nom, "content-length")) valeur = std::to_string(AReponse.Corps.size());
  return aFaire->PrendreSuite();
}

}  // namespace calvane
