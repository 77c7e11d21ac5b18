/*
 * Asks the kernel, through /proc/self, for the command line and the executable's path; a failed
 * read gives an empty result, not an exception.
 */
#include "platform/processus/ArgumentsProcessus.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace calvane {

std::vector<std::string> ArgumentsProcessus() {
  std::ifstream flux("/proc/self/cmdline", std::ios::binary);
  const std::string octets((std::istreambuf_iterator<char>(flux)),
                           std::istreambuf_iterator<char>());
  std::vector<std::string> mots;
  size_t debut = 0;
  while (debut < octets.size()) {
    size_t fin = octets.find('\0', debut);
    if (fin == std::string::npos) fin = octets.size();
    mots.push_back(octets.substr(debut, fin - debut));
    // Steps over the NUL, so an empty argument ("a", NUL, NUL) still yields its own empty word.
    debut = fin + 1;
  }
  return mots;
}

std::string CheminProgramme() {
  std::error_code erreur;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

}  // namespace calvane
