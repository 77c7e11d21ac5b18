#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/processus/Processus.h"

namespace calvane::essai {

// The folders of a test that runs the server's steps: every data, configuration and run folder
// in a temporary folder of its own, removed afterwards.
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
  }
  ~TEnvironnementServeur() {
    for (const char* nom :
         {"CALVANE_DOSSIER_DONNEES_PROGRAMME", "CALVANE_DOSSIER_DONNEES_APPLICATION",
          "CALVANE_DOSSIER_CONFIG", "CALVANE_RUN_DIR"})
      ::unsetenv(nom);
    std::error_code erreur;
    std::filesystem::remove_all(FDossier, erreur);
  }
  const std::filesystem::path& Dossier() const { return FDossier; }

 private:
  void Definir(const char* AVariable, const char* ASousDossier) {
    ::setenv(AVariable, (FDossier / ASousDossier).c_str(), 1);
  }
  std::filesystem::path FDossier;
};

}  // namespace calvane::essai
