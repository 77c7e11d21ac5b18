#pragma once

#include <string>

namespace calvane {

// True when the path lies on a network file system (NFS, SMB/CIFS, AFS and the like); false
// for local ones and when the path cannot be examined.
bool EstSurDisqueDistant(const std::string& AChemin);

}  // namespace calvane
