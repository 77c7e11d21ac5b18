#pragma once

#include <cstdint>
#include <string>

namespace calvane {

enum class TypeGenreNomNavigateur : uint8_t {
  NavigateurInconnu,
  Explorer,
  Netscape,
  Mozilla,
  Firefox,
  Iceweasel,
  Safari,
  Konqueror,
  Omniweb,
  Opera,
  Icab,
  Aol,
  Camino,
  Chrome,
  Fennec,
};
enum class TypeGenreNomSysteme : uint8_t { SystemeInconnu, Windows, Mac, Unix, Linux, Android };
enum class TypeGenreNomMoteur : uint8_t { MoteurInconnu, WebKit };
enum class TypeGenreNomAppareil : uint8_t { AppareilInconnu, IPhone, IPad, IPod };

// What a User-Agent header tells of the browser, its system and its device.
struct TypeUserAgent {
  std::string UserAgentString;
  TypeGenreNomNavigateur NomNavigateur = TypeGenreNomNavigateur::NavigateurInconnu;
  double VersionNavigateur = 0;
  TypeGenreNomSysteme NomSysteme = TypeGenreNomSysteme::SystemeInconnu;
  std::string VersionSysteme;
  bool ModeCompatible = false;
  TypeGenreNomMoteur NomMoteur = TypeGenreNomMoteur::MoteurInconnu;
  double VersionMoteur = 0;
  TypeGenreNomAppareil NomAppareil = TypeGenreNomAppareil::AppareilInconnu;
};

class TUtilitaireUserAgent {
 public:
  TUtilitaireUserAgent() = delete;
  static TypeUserAgent GetUserAgent(const std::string& AUserAgentString);
  // "Name version", then " (mode compatible)" when set.
  static std::string GetNavigateur(const TypeUserAgent& AUserAgent);
  // "Name version"; the blank is always there.
  static std::string GetSysteme(const TypeUserAgent& AUserAgent);
  static std::string GetNomNavigateur(TypeGenreNomNavigateur ANavigateur);
  static std::string GetNomSysteme(TypeGenreNomSysteme ASysteme);
};

}  // namespace calvane
