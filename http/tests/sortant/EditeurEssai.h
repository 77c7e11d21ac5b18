#pragma once

// The stand-in of the publisher's account service (tools/editeuressai), started on a free
// port for one test and ended by its process id.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/processus/ProgrammeEnfant.h"

namespace calvane {

class TEditeurEssai {
 public:
  explicit TEditeurEssai(std::vector<std::string> AArguments) {
    FDossier = std::filesystem::temp_directory_path() /
               ("editeur_essai_" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(FDossier);
    std::vector<std::string> arguments = {"--fichier-port", (FDossier / "port").string(),
                                          "--journal", (FDossier / "journal").string()};
    arguments.insert(arguments.end(), AArguments.begin(), AArguments.end());
    // It gives its port through a file, not on its output: nothing to wait for there.
    FProcessus =
        LancerProgramme(CALVANE_EDITEUR_ESSAI, arguments, std::chrono::milliseconds(0)).Processus;
    for (int i = 0; i < 1000 && Port == 0; ++i) {
      std::ifstream fichier(FDossier / "port");
      if (!(fichier >> Port)) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~TEditeurEssai() {
    TerminerProgramme(FProcessus);
    std::error_code erreur;
    std::filesystem::remove_all(FDossier, erreur);
  }
  TEditeurEssai(const TEditeurEssai&) = delete;
  TEditeurEssai& operator=(const TEditeurEssai&) = delete;

  std::string Url(const std::string& AChemin) const {
    return "http://127.0.0.1:" + std::to_string(Port) + AChemin;
  }
  // Every request received so far: line, headers, body.
  std::string Journal() const {
    std::ifstream fichier(FDossier / "journal", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(fichier), {});
  }

  int Port = 0;

 private:
  std::filesystem::path FDossier;
  int FProcessus = 0;
};

}  // namespace calvane
