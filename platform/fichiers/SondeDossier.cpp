/*
 * Opens a folder and stops at the first entry other than "." and "..", so a full folder is not
 * read through.
 */
#include "platform/fichiers/SondeDossier.h"

#include <dirent.h>

#include <cerrno>
#include <cstring>

namespace calvane {

TResultatSonde SonderDossier(const std::string& ADossier) {
  TResultatSonde resultat;
  DIR* dossier = ::opendir(ADossier.c_str());
  if (!dossier) {
    // Vide is still true here, so callers must look at Erreur first.
    resultat.Erreur = errno;
    return resultat;
  }
  // readdir answers null both at the end and on an error; only an errno cleared beforehand tells
  // them apart.
  errno = 0;
  while (const dirent* entree = ::readdir(dossier)) {
    if (std::strcmp(entree->d_name, ".") == 0 || std::strcmp(entree->d_name, "..") == 0) continue;
    resultat.Vide = false;
    break;
  }
  if (resultat.Vide && errno != 0) resultat.Erreur = errno;
  ::closedir(dossier);
  return resultat;
}

std::string TexteErreurSysteme(int ACode) {
  return std::strerror(ACode);
}

}  // namespace calvane
