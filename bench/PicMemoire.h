// The peak resident size of the benchmark's process, for the memory counters.
#pragma once

#include <fstream>
#include <string>

namespace calvane::banc {

// In bytes (VmHWM); 0 when the system does not tell.
inline double PicMemoire() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  while (std::getline(statut, ligne))
    if (ligne.rfind("VmHWM:", 0) == 0) return std::stod(ligne.substr(6)) * 1024.0;
  return 0;
}

}  // namespace calvane::banc
