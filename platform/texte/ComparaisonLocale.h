#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace calvane {

// Flags of the locale comparison, with the values that stored comparison modes use.
inline constexpr uint32_t kComparaisonIgnorerCasse = 0x1;
inline constexpr uint32_t kComparaisonIgnorerAccents = 0x2;

// Compares two UTF-8 texts by the French collation; the flags choose the strength
// (other bits are ignored). Answers -1, 0 or 1.
int ComparerSelonLocale(std::string_view AGauche, std::string_view ADroite, uint32_t ADrapeaux);

// The first 8 bytes of the text's sort key under the same collation and flags,
// big-endian, zero-padded. Order-preserving: ClePrefixeTri(a) < ClePrefixeTri(b)
// implies ComparerSelonLocale(a, b) < 0, and texts that compare equal have equal
// prefixes; equal prefixes say nothing more.
uint64_t ClePrefixeTri(std::string_view ATexte, uint32_t ADrapeaux);

// The whole sort key of the text under the same collation and flags, without
// its final zero: comparing two keys bytewise orders as ComparerSelonLocale,
// equal keys meaning texts that compare equal.
std::string CleTriSelonLocale(std::string_view ATexte, uint32_t ADrapeaux);
// The same key appended to ACle, with its final zero: a key holds no other zero byte, so keys
// put one after another still order bytewise as their texts do in turn. A loop over many texts
// reuses ACle's memory.
void AjouterCleTriSelonLocale(std::string_view ATexte, uint32_t ADrapeaux, std::string& ACle);

}  // namespace calvane
