#pragma once

#include <string>
#include <string_view>

namespace calvane {

// Creates or empties the file and writes the bytes, the file readable and writable by its
// owner only (mode 0600, also when it existed with a wider mode) and held exclusively while
// it is written. False on any failure.
bool EcrireFichierPrive(const std::string& ANomFichier, std::string_view AOctets);

// The file's bytes; false when it cannot be read.
bool LireFichier(const std::string& ANomFichier, std::string& AOctets);

// The permission bits of a file; -1 when it does not exist.
int ModeFichier(const std::string& ANomFichier);

}  // namespace calvane
