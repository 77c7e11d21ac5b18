#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// Gives a group full access (read, write, execute) to a folder, through its
// access list, and makes the same entry the default that new sub-folders and
// files inherit (POSIX ACLs). Unless AForcer, a folder whose lists already hold
// that entry for the group is left as it is. Answers 0, or the system's error
// code (errno): the group unknown, the file system without ACLs, no right to
// change them.
uint32_t AutoriserGroupeDossier(const std::string& ADossier, const std::string& AGroupe,
                                bool AForcer);

}  // namespace calvane
