/*
 * Works out file paths by text alone, keeping a relative name below its folder, and finds the
 * program's own folder.
 */
#include "http/espaces/FichierDansDossier.h"

#include <filesystem>

#include "platform/processus/Processus.h"

namespace calvane {

namespace fs = std::filesystem;

std::string FichierDansDossier(const std::string& ADossier, const std::string& ARelatif) {
  std::string relatif = ARelatif;
  for (char& c : relatif)
    if (c == '\\') c = '/';
  while (!relatif.empty() && relatif.front() == '/') relatif.erase(0, 1);
  if (relatif.empty()) return {};
  fs::path dossier = fs::path(ADossier).lexically_normal();
  fs::path fichier = (dossier / relatif).lexically_normal();
  // Below "/srv/www", "a/../b.txt" leaves "b.txt" and passes, while "../x" leaves "../x", whose
  // first segment gives the empty result.
  fs::path reste = fichier.lexically_relative(dossier);
  if (reste.empty() || reste == "." || *reste.begin() == "..") return {};
  return fichier.string();
}

const std::string& DossierProgramme() {
  static const std::string dossier = fs::path(CheminExecutable()).parent_path().string() + "/";
  return dossier;
}

}  // namespace calvane
