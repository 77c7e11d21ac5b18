#pragma once

#include <boost/json/object.hpp>
#include <string_view>

namespace calvane {

// Whether a member of a request or reply holds a secret that a debug copy must not keep:
// a password under any of its names, or a key (the session's cipher key, an activation key).
bool EstMembreSecret(std::string_view ANom);

// The object with every secret member removed, at any depth; the copy written to the debug
// folder when the libraries' debug option is on.
boost::json::object SansMembresSecrets(const boost::json::object& AObjet);

}  // namespace calvane
