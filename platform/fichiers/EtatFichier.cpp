/*
 * Takes one stat of a path, following symbolic links, and fills AEtat only when that call
 * succeeds.
 */
#include "platform/fichiers/EtatFichier.h"

#include <sys/stat.h>

namespace calvane {

bool LireEtatFichier(const std::string& ANomFichier, TEtatFichier& AEtat) {
  struct stat etat {};
  if (::stat(ANomFichier.c_str(), &etat) != 0) return false;
  AEtat.Regulier = S_ISREG(etat.st_mode);
  AEtat.Taille = static_cast<uint64_t>(etat.st_size);
  // Widened before multiplying: 2 s and 5 ns give 2000000005.
  AEtat.EcritureNs = static_cast<int64_t>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec;
  return true;
}

}  // namespace calvane
