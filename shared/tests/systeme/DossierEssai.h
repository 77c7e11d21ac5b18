#pragma once

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

namespace calvane {

// A fresh folder for one test, holding the configuration folder and the service
// table (through their environment variables); removed afterwards.
class TDossierEssai {
 public:
  TDossierEssai() {
    std::random_device alea;
    FChemin = std::filesystem::temp_directory_path() /
              ("calvane-essai-" + std::to_string(alea()) + std::to_string(alea()));
    std::filesystem::create_directories(FChemin);
    ::setenv("CALVANE_DOSSIER_CONFIG", (FChemin / "config").c_str(), 1);
    ::setenv("CALVANE_TABLE_SERVICES", (FChemin / "services").c_str(), 1);
  }
  ~TDossierEssai() {
    ::unsetenv("CALVANE_DOSSIER_CONFIG");
    ::unsetenv("CALVANE_TABLE_SERVICES");
    std::error_code erreur;
    std::filesystem::remove_all(FChemin, erreur);
  }
  TDossierEssai(const TDossierEssai&) = delete;
  TDossierEssai& operator=(const TDossierEssai&) = delete;
  const std::filesystem::path& Chemin() const { return FChemin; }

 private:
  std::filesystem::path FChemin;
};

}  // namespace calvane
