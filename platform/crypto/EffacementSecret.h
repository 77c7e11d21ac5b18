#pragma once

#include <string>

namespace calvane {

// Overwrites a secret with zeros before its memory is given back, in a way the
// compiler cannot drop as a dead store, and empties it.
void EffacerSecret(std::string& ASecret);

}  // namespace calvane
