#pragma once

// The order in which a school base creates its tables: the time labels and
// sequences first, then the others in nearly alphabetical order, each after
// every table its constructor takes.

#include <cstddef>
#include <span>
#include <string_view>

namespace calvane {

std::span<const std::string_view> OrdreTablesMrv();
// The position of the table class in that order; the count of the order for
// a class it does not hold.
size_t PositionTableMrv(std::string_view ANomClasse);

}  // namespace calvane
