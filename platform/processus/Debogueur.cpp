/*
 * Looks for the tracer's line in the kernel's status text of this process.
 */
#include "platform/processus/Debogueur.h"

#include <fstream>
#include <string>

namespace calvane {

bool DebogueurAttache() {
  std::ifstream statut("/proc/self/status");
  std::string ligne;
  constexpr std::string_view cle = "TracerPid:";
  while (std::getline(statut, ligne)) {
    if (ligne.compare(0, cle.size(), cle) != 0) continue;
    const size_t debut = ligne.find_first_not_of(" \t", cle.size());
    // The kernel writes 0 for no tracer, and a real number never starts with 0.
    return debut != std::string::npos && ligne[debut] != '0';
  }
  return false;
}

}  // namespace calvane
