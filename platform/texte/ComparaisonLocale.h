#pragma once

#include <cstdint>
#include <string_view>

namespace calvane {

// Flags of the locale comparison, with the values that stored comparison modes use.
inline constexpr uint32_t kComparaisonIgnorerCasse = 0x1;
inline constexpr uint32_t kComparaisonIgnorerAccents = 0x2;

// Compares two UTF-8 texts by the French collation; the flags choose the strength
// (other bits are ignored). Answers -1, 0 or 1.
int ComparerSelonLocale(std::string_view a, std::string_view b, uint32_t aDrapeaux);

}  // namespace calvane
