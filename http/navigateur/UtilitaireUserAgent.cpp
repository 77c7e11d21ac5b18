#include "http/navigateur/UtilitaireUserAgent.h"

#include <array>
#include <charconv>
#include <cstdlib>

namespace calvane {

namespace {

using N = TypeGenreNomNavigateur;

// A number read at a position: digits and one decimal separator; 0 when there is none.
double LireNombre(const std::string& ATexte, size_t APosition) {
  std::string nombre;
  bool separateur = false;
  for (size_t i = APosition; i < ATexte.size(); ++i) {
    char c = ATexte[i];
    if (c >= '0' && c <= '9') {
      nombre += c;
    } else if ((c == '.' || c == ',') && !separateur) {
      separateur = true;
      nombre += '.';
    } else {
      break;
    }
  }
  double valeur = 0;
  auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), valeur);
  if (erreur != std::errc() || fin == nombre.data()) return 0;
  return valeur;
}

}  // namespace

TypeUserAgent TUtilitaireUserAgent::GetUserAgent(const std::string& AUserAgentString) {
  std::string u = AUserAgentString;
  for (char& c : u)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  auto contient = [&](std::string_view AMarque) { return u.find(AMarque) != std::string::npos; };
  auto apres = [&](std::string_view AMarque, size_t ADecalage = 0) {
    size_t position = u.find(AMarque);
    return position == std::string::npos ? 0.0
                                         : LireNombre(u, position + AMarque.size() + ADecalage);
  };

  const bool gecko = contient("gecko") && !contient("safari");
  const bool chrome = contient("chrome/");
  const bool crios = contient("crios/");
  const bool fennec = contient("fennec/");
  const bool safari = !chrome && !crios && contient("safari");
  const bool konqueror = contient("konqueror");
  const bool omniweb = contient("omniweb");
  const bool opera = contient("opera");
  const bool icab = contient("icab");
  const bool trident = contient("trident");
  const bool msie = contient("msie") && !opera && !contient("webtv");
  size_t positionGecko = u.find("gecko/");
  const bool mozillaDate = gecko && positionGecko != std::string::npos && u.size() >= 14 &&
                           positionGecko == u.size() - 14;
  bool netscape;
  if (gecko)
    netscape = contient("netscape");
  else
    netscape = contient("mozilla") && !opera && !safari && !chrome && !crios &&
               !contient("spoofer") && !contient("compatible") && !contient("webtv") &&
               !contient("hotjava ");
  const bool camino = gecko && contient("camino/");
  bool firefox = gecko && contient("firefox/") && !camino;
  const bool iceweasel = gecko && contient("iceweasel/");
  const bool namoroka = gecko && contient("namoroka/");
  const bool seamonkey = gecko && contient("seamonkey/");
  const bool shiretoko = gecko && contient("shiretoko/");
  const bool bonecho = gecko && contient("bonecho/");
  const bool webkit = contient("applewebkit/");
  const bool windows = contient("win") &&
                       (contient("windows") || contient("9x") || contient("95") || contient("98") ||
                        contient("nt") || contient("win32") || contient("32bit") || contient("xp"));
  const bool mac = contient("mac");
  const bool android = contient("android");
  const bool linux = contient("linux") && !android;
  const bool unix = contient("unix") || contient("sunos") || contient("bsd") || contient("x11");

  double version = 0;
  if (gecko && !mozillaDate && !firefox && !trident) {
    std::string suite = positionGecko != std::string::npos ? u.substr(positionGecko + 6)
                                                           : (u.size() > 5 ? u.substr(5) : "");
    size_t barre = suite.find('/');
    version = LireNombre(suite, barre == std::string::npos ? 0 : barre + 1);
  } else if (chrome) {
    version = apres("chrome/");
  } else if (crios) {
    version = apres("crios/");
  } else if (fennec) {
    version = apres("fennec/");
  } else if (firefox) {
    version = apres("firefox/");
  } else if (namoroka) {
    version = apres("namoroka/");
  } else if (seamonkey) {
    version = apres("seamonkey/");
  } else if (shiretoko) {
    version = apres("shiretoko/");
  } else if (iceweasel) {
    version = apres("iceweasel/");
  } else if (bonecho) {
    version = apres("bonecho/");
  } else if (mozillaDate) {
    version = apres("rv:");
  } else if (msie) {
    version = apres("msie ");
  } else if (konqueror) {
    version = apres("konqueror/");
  } else if (safari) {
    version = apres("version/");
  } else if (omniweb) {
    version = apres("omniweb/");
  } else if (opera) {
    version = apres("opera", 1);
  } else if (icab) {
    version = apres("icab", 1);
  }
  if (bonecho) firefox = true;

  TypeUserAgent agent;
  if (trident) {
    double versionTrident = apres("trident/") + 4;
    agent.ModeCompatible = version > 0 && version != versionTrident;
    version = versionTrident;
  }
  if (safari)
    agent.NomNavigateur = N::Safari;
  else if (trident || msie)
    agent.NomNavigateur = N::Explorer;
  else if (mozillaDate)
    agent.NomNavigateur = N::Mozilla;
  else if (netscape)
    agent.NomNavigateur = N::Netscape;
  else if (firefox || namoroka || seamonkey || shiretoko)
    agent.NomNavigateur = N::Firefox;
  else if (iceweasel)
    agent.NomNavigateur = N::Iceweasel;
  else if (camino)
    agent.NomNavigateur = N::Camino;
  else if (chrome || crios)
    agent.NomNavigateur = N::Chrome;
  else if (fennec)
    agent.NomNavigateur = N::Fennec;
  else if (opera)
    agent.NomNavigateur = N::Opera;

  agent.NomMoteur = webkit ? TypeGenreNomMoteur::WebKit : TypeGenreNomMoteur::MoteurInconnu;
  using S = TypeGenreNomSysteme;
  agent.NomSysteme = windows   ? S::Windows
                     : mac     ? S::Mac
                     : android ? S::Android
                     : linux   ? S::Linux
                     : unix    ? S::Unix
                               : S::SystemeInconnu;
  using A = TypeGenreNomAppareil;
  agent.NomAppareil = contient("iphone") ? A::IPhone
                      : contient("ipad") ? A::IPad
                      : contient("ipod") ? A::IPod
                                         : A::AppareilInconnu;
  agent.VersionNavigateur = version;
  if (windows) {
    static constexpr std::array<std::pair<const char*, const char*>, 9> KVersions = {{
        {"nt 6.3", "8"},
        {"nt 6.1", "Seven"},
        {"nt 6.0", "Vista"},
        {"nt 5.2", "2003"},
        {"nt 5.1", "XP"},
        {"nt 5.01", "2000 SP1"},
        {"nt 5.0", "2000"},
        {"9x", "Millennium"},
        {"98", "98"},
    }};
    for (const auto& [marque, texte] : KVersions) {
      if (contient(marque)) {
        agent.VersionSysteme = texte;
        break;
      }
    }
  }
  agent.UserAgentString = AUserAgentString;
  return agent;
}

std::string TUtilitaireUserAgent::GetNomNavigateur(TypeGenreNomNavigateur ANavigateur) {
  static constexpr std::array<const char*, 15> KNoms = {
      "",          "Internet Explorer", "Netscape", "Mozilla", "Firefox", "Iceweasel", "Safari",
      "Konqueror", "Omniweb",           "Opera",    "Icab",    "Aol",     "Camino",    "Chrome",
      "Fennec"};
  size_t rang = static_cast<size_t>(ANavigateur);
  return rang < KNoms.size() ? KNoms[rang] : "";
}

std::string TUtilitaireUserAgent::GetNomSysteme(TypeGenreNomSysteme ASysteme) {
  static constexpr std::array<const char*, 6> KNoms = {"Inconnu", "Windows", "Macintosh",
                                                       "Unix",    "Linux",   "Android"};
  size_t rang = static_cast<size_t>(ASysteme);
  return rang < KNoms.size() ? KNoms[rang] : "";
}

std::string TUtilitaireUserAgent::GetNavigateur(const TypeUserAgent& AUserAgent) {
  std::string texte = GetNomNavigateur(AUserAgent.NomNavigateur);
  if (!texte.empty() && AUserAgent.VersionNavigateur > 0) {
    char nombre[32];
    auto [fin, erreur] =
        std::to_chars(nombre, nombre + sizeof nombre, AUserAgent.VersionNavigateur);
    if (erreur == std::errc()) texte += " " + std::string(nombre, fin);
  }
  if (AUserAgent.ModeCompatible) texte += " (mode compatible)";
  return texte;
}

std::string TUtilitaireUserAgent::GetSysteme(const TypeUserAgent& AUserAgent) {
  return GetNomSysteme(AUserAgent.NomSysteme) + " " + AUserAgent.VersionSysteme;
}

}  // namespace calvane
