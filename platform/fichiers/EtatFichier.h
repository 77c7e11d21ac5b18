#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// What one look at a file tells: enough to know whether a copy of it kept in memory is
// still the file.
struct TEtatFichier {
  bool Regulier = false;
  uint64_t Taille = 0;
  // The last write, in nanoseconds since 1970 (UTC).
  int64_t EcritureNs = 0;
};

// Answers false when the file cannot be looked at (absent, or a folder on the way not
// readable); a folder or a device answers true with Regulier false. One system call.
bool LireEtatFichier(const std::string& ANomFichier, TEtatFichier& AEtat);

}  // namespace calvane
