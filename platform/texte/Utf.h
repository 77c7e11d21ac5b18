#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calvane {

// Walks UTF-8 texts code point by code point (conversions to UTF-16 are in
// foundation/Utf16.h). Invalid sequences become U+FFFD.

// Decodes the code point that starts at APosition and moves APosition past it.
// REQUIRES: APosition < ATexte.size().
char32_t LirePointDeCode(std::string_view ATexte, size_t& APosition);

// Appends the UTF-8 form of the code point (U+FFFD for a surrogate or a value past U+10FFFF).
void AjouterPointDeCode(std::string& ATexte, char32_t APointDeCode);
std::string PointDeCodeEnUtf8(char32_t APointDeCode);

}  // namespace calvane
