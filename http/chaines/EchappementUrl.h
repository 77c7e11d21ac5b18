#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// URL escaping, as the shell's URL functions do it on the UTF-8 bytes of the text.
inline constexpr uint32_t URL_ESCAPE_SEGMENT_ONLY = 0x00002000;
inline constexpr uint32_t URL_ESCAPE_PERCENT = 0x00001000;

// Escapes the unsafe characters (controls, space, non-ASCII bytes and " < > [ \ ] ^ ` { | });
// "%" with URL_ESCAPE_PERCENT; "/", "?" and "#" too with URL_ESCAPE_SEGMENT_ONLY, otherwise
// nothing after the first "?" or "#" is escaped.
std::string EchapperUrl(std::string_view ATexte, uint32_t ADrapeaux);
// Decodes every %XX; a "%" not followed by two hexadecimal digits stays.
std::string DesechapperUrl(std::string_view ATexte, uint32_t ADrapeaux);
std::string EncoderUrl(std::string_view ATexte);
std::string DecoderUrl(std::string_view ATexte);
// "+" is a space, then DecoderUrl.
std::string DecoderParametreUrl(std::string_view ATexte);
// Takes the parameter ANom out of AUrl and gives its value (decoded when ADecoder).
void ExtraireParametreUrl(std::string_view ANom, std::string& AUrl, bool ADecoder,
                          std::string& AValeur);

}  // namespace calvane
