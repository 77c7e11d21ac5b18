#include "foundation/InfoType.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace calvane {

std::string_view NomGenreType(TypeGenreType genre) {
  static constexpr std::string_view noms[] = {
      "tkUnknown", "tkInteger",  "tkChar",    "tkEnumeration", "tkFloat",   "tkString",
      "tkSet",     "tkClass",    "tkMethod",  "tkWChar",       "tkLString", "tkWString",
      "tkVariant", "tkArray",    "tkRecord",  "tkInterface",   "tkInt64",   "tkDynArray",
      "tkUString", "tkClassRef", "tkPointer", "tkProcedure"};
  auto i = static_cast<size_t>(genre);
  return i < std::size(noms) ? noms[i] : "tkUnknown";
}

namespace detail {

std::string NomTypeCxx(const std::type_info& type) {
  int statut = 0;
  std::unique_ptr<char, void (*)(void*)> nom(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &statut), std::free);
  std::string texte = statut == 0 && nom ? nom.get() : type.name();
  // Keep the type's own name, without its namespaces.
  size_t profondeur = 0, debut = 0;
  for (size_t i = 0; i < texte.size(); ++i) {
    char c = texte[i];
    if (c == '<') ++profondeur;
    if (c == '>' && profondeur > 0) --profondeur;
    if (profondeur == 0 && c == ':' && i + 1 < texte.size() && texte[i + 1] == ':') {
      debut = i + 2;
      ++i;
    }
  }
  return texte.substr(debut);
}

std::string TexteFlottant(double valeur) {
  char tampon[32];
  auto [fin, erreur] = std::to_chars(tampon, tampon + sizeof tampon, valeur);
  return erreur == std::errc{} ? std::string(tampon, fin) : std::string("?");
}

std::string TexteUtf16(char16_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

std::string TexteOctets(const std::vector<uint8_t>& octets) {
  static constexpr char chiffres[] = "0123456789ABCDEF";
  std::string s;
  for (uint8_t o : octets) {
    s += chiffres[o >> 4];
    s += chiffres[o & 15];
  }
  return s;
}

}  // namespace detail
}  // namespace calvane
