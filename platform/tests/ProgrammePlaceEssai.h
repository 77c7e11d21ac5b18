#pragma once

#include <filesystem>
#include <system_error>

namespace calvane::essai {

// Puts the built program at ADestination, in a folder of the test's own where its option files
// lie beside it: a hard link, which the program sees under its new path as a copy would, without
// writing the sanitized program's several hundred megabytes again for every case; a copy where
// the two folders are on different file systems.
inline void PlacerProgramme(const std::filesystem::path& ASource,
                            const std::filesystem::path& ADestination) {
  std::error_code erreur;
  std::filesystem::create_hard_link(ASource, ADestination, erreur);
  if (erreur) std::filesystem::copy_file(ASource, ADestination);
}

}  // namespace calvane::essai
