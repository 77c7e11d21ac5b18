#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Removes every parameter of that name from a query ("?a=1&b=2"; a final "?" is dropped
// first) and tells whether parameters remain: the query then starts with "?", otherwise it is
// emptied.
bool ExisteDesParamsApresSuppressionDuParametre(std::string& ARequete, std::string_view ANom);

}  // namespace calvane
