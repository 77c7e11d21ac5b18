#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Case mapping and accent removal of UTF-8 texts, with the French rules.

std::string EnMinuscules(std::string_view ATexte);
// Lower case one code point at a time (simple mapping): "İ" gives "i", never
// "i" and a combining dot.
std::string EnMinusculesSimples(std::string_view ATexte);
std::string EnMajuscules(std::string_view ATexte);

// Upper case of one code point (simple mapping: one code point gives one).
char32_t PointDeCodeEnMajuscule(char32_t APointDeCode);

// The text with its combining marks removed: "Élève" gives "Eleve".
std::string SansAccents(std::string_view ATexte);
// Whether the code point is a non-spacing combining mark (an accent written
// after its letter).
bool EstMarqueNonEspacante(char32_t APointDeCode);

}  // namespace calvane
