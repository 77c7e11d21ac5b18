#pragma once

#include <cstdint>
#include <string_view>

namespace calvane {

// Linguistic comparison of texts in the user's locale (French collation), the
// order that lists and indexes show to users. Ignoring case keeps accents
// significant. Answers -1, 0 or 1. Usable from any thread.
int32_t ComparerTextesLocale(std::string_view a, std::string_view b, bool ignorerCasse);
int32_t ComparerTextesLocaleUtf16(std::u16string_view a, std::u16string_view b, bool ignorerCasse);

}  // namespace calvane
