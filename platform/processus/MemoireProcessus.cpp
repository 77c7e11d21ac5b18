/*
 * Reads the status text of the process whole, then parses it apart from the file, so the parsing
 * also works on a text given by the caller. Both steps raise the same exception when the figure
 * cannot be had.
 */
#include "platform/processus/MemoireProcessus.h"

#include <charconv>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/erreurs/Exception.h"

namespace calvane {

uint32_t TMemory::ProcessMemoryDepuisStatut(std::string_view AStatut) {
  constexpr std::string_view KCle = "VmHWM:";
  size_t debut = 0;
  while (debut < AStatut.size()) {
    size_t fin = AStatut.find('\n', debut);
    if (fin == std::string_view::npos) fin = AStatut.size();
    std::string_view ligne = AStatut.substr(debut, fin - debut);
    debut = fin + 1;
    if (ligne.substr(0, KCle.size()) != KCle) continue;
    ligne.remove_prefix(KCle.size());
    while (!ligne.empty() && (ligne.front() == ' ' || ligne.front() == '\t'))
      ligne.remove_prefix(1);
    uint64_t kilooctets = 0;
    const auto [reste, erreur] =
        std::from_chars(ligne.data(), ligne.data() + ligne.size(), kilooctets);
    // Parsing stops at the first non-digit, so the " kB" after the number is ignored; a line
    // without a number leaves the loop for the throw below.
    if (erreur != std::errc() || reste == ligne.data()) break;
    // Saturates instead of wrapping, first in 64 bits, then in 32: 4194303 kB gives 4294966272,
    // while 4194304 kB would be 4294967296 and gives 4294967295.
    const uint64_t octets = kilooctets > std::numeric_limits<uint64_t>::max() / 1024
                                ? std::numeric_limits<uint64_t>::max()
                                : kilooctets * 1024;
    return octets > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                         : static_cast<uint32_t>(octets);
  }
  throw EErreurPlateforme("Taille du processus inconnue");
}

uint32_t TMemory::ProcessMemory() {
  std::ifstream fichier("/proc/self/status");
  if (!fichier) throw EErreurPlateforme("Taille du processus inconnue");
  std::ostringstream texte;
  texte << fichier.rdbuf();
  return ProcessMemoryDepuisStatut(texte.str());
}

}  // namespace calvane
