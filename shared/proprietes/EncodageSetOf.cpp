#include "shared/proprietes/EncodageSetOf.h"

#include <charconv>
#include <optional>

#include "foundation/texte/Chaine.h"

namespace calvane {

namespace {

// A decimal integer filling the whole text (an optional sign, no blank).
std::optional<int64_t> Entier(std::string_view ATexte) {
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  int64_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    return std::nullopt;
  return valeur;
}

bool Present(const TypeByteSet& ASet, int AValeur) {
  return (ASet[AValeur / 8] >> (AValeur % 8)) & 1;
}
void Inclure(TypeByteSet& ASet, int64_t AValeur) {
  const auto b = static_cast<uint8_t>(AValeur);
  ASet[b / 8] = static_cast<uint8_t>(ASet[b / 8] | (1u << (b % 8)));
}

}  // namespace

bool TEncodageSetOf::DecoderChaineEnSetOf(std::string_view AChaine, TypeByteSet& ASetOf) {
  ASetOf.fill(0);
  const std::string_view texte = SansBlancs(AChaine);
  if (texte.size() <= 1 || texte.front() != '[' || texte.back() != ']') return false;
  const std::string_view dedans = texte.substr(1, texte.size() - 2);
  if (SansBlancs(dedans).empty()) return true;
  size_t debut = 0;
  while (true) {
    const size_t virgule = dedans.find(',', debut);
    const std::string_view item = SansBlancs(dedans.substr(
        debut, virgule == std::string_view::npos ? std::string_view::npos : virgule - debut));
    if (item.empty()) return false;
    const size_t points = item.find("..");
    if (points == std::string_view::npos) {
      const auto n = Entier(item);
      if (!n) return false;
      Inclure(ASetOf, *n);
    } else {
      // A blank before ".." leaves the first part unreadable; blanks after it are skipped.
      const std::string_view reste = item.substr(points + 2);
      if (reste.find("..") != std::string_view::npos) return false;
      const auto bas = Entier(item.substr(0, points));
      const auto haut = Entier(SansBlancs(reste));
      if (!bas || !haut) return false;
      if (*haut >= *bas) {
        // At most 256 distinct elements: a wider range adds them all.
        const int64_t fin = std::min(*haut, *bas + 255);
        for (int64_t v = *bas; v <= fin; ++v) Inclure(ASetOf, v);
      }
    }
    if (virgule == std::string_view::npos) break;
    debut = virgule + 1;
  }
  return true;
}

bool TEncodageSetOf::EncoderSetOfEnCHaine(std::string& AChaine, const TypeByteSet& ASetOf) {
  AChaine = "[";
  bool premier = true;
  for (int b = 0; b < 256;) {
    if (!Present(ASetOf, b)) {
      ++b;
      continue;
    }
    int fin = b;
    while (fin + 1 < 256 && Present(ASetOf, fin + 1)) ++fin;
    if (!premier) AChaine += ',';
    premier = false;
    AChaine += std::to_string(b);
    if (fin > b) AChaine += ".." + std::to_string(fin);
    b = fin + 1;
  }
  AChaine += ']';
  return true;
}

}  // namespace calvane
