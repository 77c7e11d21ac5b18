#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "application/telechargement/CleCacheRuzBase.h"
#include "platform/fichiers/FichierPrive.h"
#include "platform/processus/Processus.h"

namespace calvane::essai {

// The folders of a test that runs the server's steps: every data, configuration and run folder
// in a temporary folder of its own, removed afterwards. The key pairs that a server draws at its
// first start (the base cache's 2,048-bit pair takes most of a start's time) are kept from the
// first environment of the test program that made them and put in place in the next ones.
class TEnvironnementServeur {
 public:
  explicit TEnvironnementServeur(const std::string& ANom)
      : FDossier(std::filesystem::temp_directory_path() /
                 (ANom + "-" + std::to_string(IdentifiantProcessus()))) {
    std::filesystem::remove_all(FDossier);
    std::filesystem::create_directories(FDossier);
    Definir("CALVANE_DOSSIER_DONNEES_PROGRAMME", "donnees");
    Definir("CALVANE_DOSSIER_DONNEES_APPLICATION", "etat");
    Definir("CALVANE_DOSSIER_CONFIG", "config");
    Definir("CALVANE_RUN_DIR", "run");
    for (const auto& [chemin, octets] : ClesTirees()) {
      std::filesystem::create_directories((FDossier / chemin).parent_path());
      EcrireFichierPrive((FDossier / chemin).string(), octets);
    }
  }
  ~TEnvironnementServeur() {
    for (const char* nom :
         {"CALVANE_DOSSIER_DONNEES_PROGRAMME", "CALVANE_DOSSIER_DONNEES_APPLICATION",
          "CALVANE_DOSSIER_CONFIG", "CALVANE_RUN_DIR"})
      ::unsetenv(nom);
    std::error_code erreur;
    for (std::filesystem::recursive_directory_iterator entree(FDossier, erreur), fin;
         !erreur && entree != fin; entree.increment(erreur)) {
      const std::string nom = entree->path().filename().string();
      std::string octets;
      if ((nom == "CleRsaEspaces.rsa" || nom == TCleCacheRuzBase::kNomFichier) &&
          LireFichier(entree->path().string(), octets))
        ClesTirees().emplace(std::filesystem::relative(entree->path(), FDossier), octets);
    }
    std::filesystem::remove_all(FDossier, erreur);
  }
  const std::filesystem::path& Dossier() const { return FDossier; }

 private:
  // By path under the environment's folder.
  static std::map<std::filesystem::path, std::string>& ClesTirees() {
    static std::map<std::filesystem::path, std::string> cles;
    return cles;
  }
  void Definir(const char* AVariable, const char* ASousDossier) {
    ::setenv(AVariable, (FDossier / ASousDossier).c_str(), 1);
  }
  std::filesystem::path FDossier;
};

}  // namespace calvane::essai
