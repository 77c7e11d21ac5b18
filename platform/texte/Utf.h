#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calvane {

// Walks UTF-8 texts code point by code point (conversions to UTF-16 are in
// foundation/Utf16.h). Invalid sequences become U+FFFD.

// Decodes the code point that starts at aPosition and moves aPosition past it.
// REQUIRES: aPosition < aTexte.size().
char32_t LirePointDeCode(std::string_view aTexte, size_t& aPosition);

// Appends the UTF-8 form of the code point (U+FFFD for a surrogate or a value past U+10FFFF).
void AjouterPointDeCode(std::string& aTexte, char32_t aPointDeCode);
std::string PointDeCodeEnUtf8(char32_t aPointDeCode);

}  // namespace calvane
