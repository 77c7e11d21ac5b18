/*
 * Rewrites a text so that only an allowed set of characters remains. Each public method passes its
 * own test to Filtrer, which walks the text one code point at a time and substitutes whatever the
 * test refuses. Two methods double the slashes beforehand, so the backslashes this produces go
 * through the test as well.
 */
#include "http/filtres/FiltreFailleXSS.h"

#include "platform/texte/Utf.h"

namespace calvane {

namespace {

bool EstChiffre(char32_t ACaractere) {
  return ACaractere >= '0' && ACaractere <= '9';
}
bool EstLettre(char32_t ACaractere) {
  return (ACaractere >= 'a' && ACaractere <= 'z') || (ACaractere >= 'A' && ACaractere <= 'Z');
}
bool Parmi(char32_t ACaractere, std::u32string_view AListe) {
  return AListe.find(ACaractere) != std::u32string_view::npos;
}

// Every character (a whole code point) that APermis refuses becomes ARemplacement.
template <class TPermis>
std::string Filtrer(std::string_view ATexte, std::string_view ARemplacement, TPermis APermis) {
  std::string resultat;
  resultat.reserve(ATexte.size());
  size_t position = 0;
  while (position < ATexte.size()) {
    size_t debut = position;
    char32_t c = LirePointDeCode(ATexte, position);
    // If the reader did not advance, one byte is skipped so that the loop always ends.
    if (position == debut) ++position;
    // A kept code point is written as a single char, so APermis must accept ASCII only, as the
    // tests here do. A refused character of several bytes gives one ARemplacement, not one per
    // byte.
    if (APermis(c))
      resultat += static_cast<char>(c);
    else
      resultat += ARemplacement;
  }
  return resultat;
}

std::string BarresDoublees(std::string_view ATexte) {
  std::string resultat;
  for (char c : ATexte) {
    if (c == '/')
      resultat += "\\\\";
    else
      resultat += c;
  }
  return resultat;
}

}  // namespace

std::string TFiltreFailleXSS::AutoriserNumerique(std::string_view ATexte,
                                                 std::string_view ARemplacement) {
  return Filtrer(ATexte, ARemplacement, EstChiffre);
}

std::string TFiltreFailleXSS::AutoriserAlphabetique(std::string_view ATexte,
                                                    std::string_view ARemplacement) {
  return Filtrer(ATexte, ARemplacement, EstLettre);
}

std::string TFiltreFailleXSS::FiltrerURL(std::string_view ATexte, std::string_view ARemplacement) {
  return Filtrer(ATexte, ARemplacement, [](char32_t c) {
    return EstLettre(c) || EstChiffre(c) || Parmi(c, U":-._?,'/\\+&%$#=~");
  });
}

std::string TFiltreFailleXSS::FiltrerURIPourLog(std::string_view ATexte,
                                                std::string_view ARemplacement) {
  // The backslash is in the allowed set, so the doubled bars survive: "/a" becomes two backslashes
  // and "a".
  return Filtrer(BarresDoublees(ATexte), ARemplacement,
                 [](char32_t c) { return EstLettre(c) || EstChiffre(c) || Parmi(c, U".\\"); });
}

std::string TFiltreFailleXSS::FiltrerAdresseIP(std::string_view ATexte,
                                               std::string_view ARemplacement) {
  // The backslash is not allowed here, so each "/" ends as two replacements: "1/2" with "_" gives
  // "1__2".
  return Filtrer(BarresDoublees(ATexte), ARemplacement,
                 [](char32_t c) { return EstLettre(c) || EstChiffre(c) || Parmi(c, U"_;-."); });
}

std::string TFiltreFailleXSS::FiltrerXForwardedForPourLog(std::string_view ATexte,
                                                          std::string_view ARemplacement) {
  return Filtrer(ATexte, ARemplacement,
                 [](char32_t c) { return EstChiffre(c) || Parmi(c, U". \t\r\n\f\v[]"); });
}

}  // namespace calvane
