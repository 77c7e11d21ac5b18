#pragma once

// Conversions between the UTF-8 text held by std::string and the UTF-16 code
// units that wire records count and order by.

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// Ill-formed UTF-8 sequences become U+FFFD, one per offending byte.
std::u16string Utf8VersUtf16(std::string_view ATexte);

// Unpaired surrogates become U+FFFD.
std::string Utf16VersUtf8(std::u16string_view ATexte);

// Replaces what is not well-formed UTF-8, byte by byte, by U+FFFD: what every
// reader of outside text does before the text reaches anything else.
void RendreUtf8Valide(std::string& ATexte);

// Length of the longest well-formed UTF-8 prefix of ATexte: ATexte.size() when
// the whole text is. ASCII runs are checked eight bytes at a time, so that a
// reader checks its strings at about the speed of copying them.
size_t LongueurUtf8Valide(std::string_view ATexte);

// Number of UTF-16 code units that ATexte takes.
int32_t LongueurUtf16(std::string_view ATexte);

// Ordinal comparison of the UTF-16 code units of two UTF-8 texts: −1, 0 or 1.
// It differs from a byte comparison only between characters above U+FFFF and
// characters U+E000..U+FFFF (a surrogate sorts before U+E000). Ill-formed
// bytes compare as the U+FFFD that RendreUtf8Valide puts in their place, so the
// order stays antisymmetric and transitive whatever the bytes.
int32_t ComparerUtf16(std::string_view ATexte1, std::string_view ATexte2);

}  // namespace calvane
