#pragma once

#include <span>

namespace calvane {

struct TGroupeTraductions;

// The groups of the spaces' texts about the general words, navigation, commands, login, home page,
// news and menus, in the order in which a page writes them.
std::span<const TGroupeTraductions> GroupesTraductionsGenerales();

}  // namespace calvane
