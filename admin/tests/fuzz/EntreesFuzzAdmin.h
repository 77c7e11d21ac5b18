#pragma once

// The fuzz entries of the administration program's own readers (fuzz/): the descriptors of the
// machine's URL reservations as the permissions editor reads them, the files given to the
// certificate import, a server's journal pages. Their corpus folders are
// named with the prefix "admin_"; the layer's tests replay them (CorpusFuzzAdminTest.cpp).

#include <span>
#include <string_view>

#include "foundation/tests/fuzz/EntreesFuzz.h"

namespace calvane::fuzz {

inline constexpr std::string_view KPrefixeAdmin = "admin_";

std::span<const TEntreeFuzz> EntreesFuzzAdmin();
// Null when no entry has that name.
const TEntreeFuzz* EntreeFuzzAdmin(std::string_view ANom);

}  // namespace calvane::fuzz
