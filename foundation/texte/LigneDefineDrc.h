#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace calvane {

// A "#define NAME ID" line of a "DRC" text: the name and the identifier (the
// number of up to 5 characters after the space). The line holds only ASCII
// where it matters, so its bytes may be read before or after decoding.
struct TypeLigneDefineDrc {
  std::string_view Nom;
  int32_t Identifiant = 0;
};

// The declaration of a "#define" line; nothing for any other line.
inline std::optional<TypeLigneDefineDrc> LireLigneDefineDrc(std::string_view ALigne) {
  if (!ALigne.starts_with("#define ")) return std::nullopt;
  std::string_view reste = ALigne.substr(8);
  size_t espace = reste.find(' ');
  if (espace == std::string_view::npos || espace == 0) return std::nullopt;
  TypeLigneDefineDrc d{reste.substr(0, espace), 0};
  std::string_view chiffres = reste.substr(espace + 1, 5);
  bool negatif = !chiffres.empty() && chiffres[0] == '-';
  for (char c : chiffres.substr(negatif ? 1 : 0)) {
    if (c < '0' || c > '9') break;
    d.Identifiant = d.Identifiant * 10 + (c - '0');
  }
  if (negatif) d.Identifiant = -d.Identifiant;
  return d;
}

}  // namespace calvane
