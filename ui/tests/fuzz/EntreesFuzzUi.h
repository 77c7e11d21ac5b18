#pragma once

// The fuzz entries of the administration program's readers of texts (fuzz/): the colour and
// font-style texts of its settings, its help sheets. Their corpus folders are named with the
// prefix "ui_"; the layer's tests replay them (CorpusFuzzUiTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view KPrefixeUi = "ui_";

std::span<const TEntreeFuzz> EntreesFuzzUi();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzUi(std::string_view ANom);

}  // namespace calvane::fuzz
