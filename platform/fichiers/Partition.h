#pragma once

#include <cstdint>
#include <string>

namespace calvane {

// True when the path lies on a network file system (NFS, SMB/CIFS, AFS and the like); false
// for local ones and when the path cannot be examined.
bool EstSurDisqueDistant(const std::string& AChemin);
// True when the path lies on a local disk that is neither removable nor optical; false for a
// network file system, a removable or optical medium, and a path that cannot be examined.
bool EstSurDisqueLocalFixe(const std::string& AChemin);
// True for the file-system types of optical media (ISO 9660, UDF), as statfs gives them.
bool EstSystemeOptique(uint32_t ATypeSysteme);
// The file system's identifier folded into 32 bits, the same on every start; 0 when the path
// is not on a local fixed disk or cannot be examined.
uint32_t NumeroSerieVolume(const std::string& AChemin);

}  // namespace calvane
