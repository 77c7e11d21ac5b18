/*
 * Works out where a block's files go by default. The block's persistence gives the base file's
 * name, whose parent folder is the starting point for relative sub-folders.
 */
#include "schooldata/parametres/DossierParDefaut.h"

#include <filesystem>

#include "foundation/base/ParametresBase.h"

namespace calvane {

std::string DossierFichierBase(TParametresBase& ABloc) {
  TRef<IPersistanceParametresBase> persistance = ABloc.Persistance();
  if (!persistance) return {};
  std::string nom;
  persistance->GetNomBase(nom);
  if (nom.empty()) return {};
  const std::filesystem::path dossier = std::filesystem::path(nom).parent_path();
  // A file at the root keeps the root.
  return dossier.empty() ? std::string() : dossier.string();
}

// With a base at /ecole/a.base, "Archives" gives /ecole/Archives. Without a base folder, a
// relative name resolves against the process's current directory.
std::string DossierParDefaut(TParametresBase& ABloc, const std::string& ASousDossier) {
  const std::filesystem::path sousDossier(ASousDossier);
  std::filesystem::path chemin =
      sousDossier.is_absolute() ? sousDossier
                                : std::filesystem::path(DossierFichierBase(ABloc)) / sousDossier;
  return std::filesystem::absolute(chemin).lexically_normal().string();
}

}  // namespace calvane
