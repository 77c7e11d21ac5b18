#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace calvane {

// Texts are std::string holding UTF-8. These helpers convert to and from UTF-16
// where a format counts UTF-16 code units, and walk a text code point by code point.
// Invalid sequences become U+FFFD.

std::u16string Utf8VersUtf16(std::string_view aTexte);
std::string Utf16VersUtf8(std::u16string_view aTexte);

// Number of UTF-16 code units of the text.
size_t LongueurUtf16(std::string_view aTexte);

// Decodes the code point that starts at aPosition and moves aPosition past it.
// REQUIRES: aPosition < aTexte.size().
char32_t LirePointDeCode(std::string_view aTexte, size_t& aPosition);

// Appends the UTF-8 form of the code point (U+FFFD for a surrogate or a value past U+10FFFF).
void AjouterPointDeCode(std::string& aTexte, char32_t aPointDeCode);
std::string PointDeCodeEnUtf8(char32_t aPointDeCode);

}  // namespace calvane
