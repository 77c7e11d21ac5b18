// The memory a piece of work takes beyond what the program holds at rest:
// the freed memory is given back to the system, the resident size noted and
// the peak reset, so that the peak read after the work is that of the work
// on top of the program at rest.
#pragma once

#include <malloc.h>

#include <fstream>
#include <string>

namespace calvane::banc {

class TMemoireAuDelaDuRepos {
 public:
  TMemoireAuDelaDuRepos() {
    malloc_trim(0);
    FRepos = Lire("VmRSS:");
    // "5" resets the peak resident size to the current one.
    std::ofstream("/proc/self/clear_refs") << "5";
  }
  // In bytes; 0 when the system does not tell.
  double Pic() const {
    const double pic = Lire("VmHWM:");
    return pic > FRepos ? pic - FRepos : 0;
  }
  double Repos() const { return FRepos; }

 private:
  static double Lire(const char* AChamp) {
    std::ifstream statut("/proc/self/status");
    std::string ligne;
    const std::string champ(AChamp);
    while (std::getline(statut, ligne))
      if (ligne.rfind(champ, 0) == 0) return std::stod(ligne.substr(champ.size())) * 1024.0;
    return 0;
  }

  double FRepos = 0;
};

}  // namespace calvane::banc
