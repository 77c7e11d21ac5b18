/*
 * Answers questions about the running process from /proc/self and from system calls, keeping
 * nothing between calls.
 */
#include "platform/processus/Processus.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace calvane {

std::string CheminExecutable() {
  std::error_code erreur;
  const auto chemin = std::filesystem::read_symlink("/proc/self/exe", erreur);
  return erreur ? std::string() : chemin.string();
}

std::vector<std::string> ArgumentsProcessus() {
  // Bounds the memory and the number of words: what lies past 64 KiB is dropped, which can cut the
  // last word short.
  constexpr size_t KTailleMax = 64 * 1024;
  constexpr size_t KMotsMax = 4096;
  std::ifstream fichier("/proc/self/cmdline", std::ios::binary);
  std::string contenu(KTailleMax, '\0');
  fichier.read(contenu.data(), static_cast<std::streamsize>(contenu.size()));
  // Keeps just the bytes read; a file that did not open counts zero, hence an empty list.
  contenu.resize(static_cast<size_t>(fichier.gcount()));
  std::vector<std::string> mots;
  size_t debut = 0;
  while (debut < contenu.size() && mots.size() < KMotsMax) {
    size_t fin = contenu.find('\0', debut);
    if (fin == std::string::npos) fin = contenu.size();
    mots.emplace_back(contenu, debut, fin - debut);
    debut = fin + 1;
  }
  return mots;
}

int IdentifiantProcessus() {
  return static_cast<int>(::getpid());
}

// The effective user, whose rights apply: in a set-uid program it differs from the user who
// started it.
uint32_t IdentifiantUtilisateurProcessus() {
  return static_cast<uint32_t>(::geteuid());
}

bool EstAdministrateurSysteme() {
  return ::geteuid() == 0;
}

}  // namespace calvane
