#pragma once

#include <cstdint>
#include <string>

#include "foundation/collections/Ensemble.h"
#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/internet/GenreInternetPublic.h"
#include "sessions/ent/MrvHttpEnt.h"

namespace calvane {

// A set of spaces, bit n for the space numbered n.
using TypeListeEspaces = uint16_t;

constexpr TypeListeEspaces BitEspace(TypeGenreEspace AGenreEspace) {
  return static_cast<TypeListeEspaces>(1u << static_cast<uint32_t>(AGenreEspace));
}

// Classifies the web spaces: which exist, which are mobile, their desktop counterpart, their
// audience. Pure functions, callable from any thread.
class TTypeGenreEspace {
 public:
  TTypeGenreEspace() = delete;

  // The desktop spaces, plus the three mobile ones and the common space when asked; never the
  // common mobile part nor the retired values.
  static TypeListeEspaces GetListeEspaces(bool AAvecEspaceMobile, bool AAvecEspaceCommun);
  static bool EstUnEspaceMobile(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace EspaceToEspaceMobile(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace EspaceMobileToEspace(TypeGenreEspace AGenreEspaceMobile);
  static bool EstUnEspaceVS(TypeGenreEspace AGenreEspace);
  static TypeGenreInternetPublic GetPublicDEspace(TypeGenreEspace AGenreEspace);
  static TypeGenreEspace UtilisateurInternetToEspace(
      TypeUtilisateurInternet AGenreUtilisateurInternet);
  // The value's name ("Espace_Eleve"); the number itself for a value out of the enumeration.
  static std::string ToStr(TypeGenreEspace AGenreEspace);
};

}  // namespace calvane
