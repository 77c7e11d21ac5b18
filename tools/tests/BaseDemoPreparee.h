#pragma once

// The stand-in's demonstration base with every option, made once per program as the stand-in
// makes it, for the tests and fuzz entries that carry out entries on it.

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "tools/serveurdonnees/BaseDemoEssai.h"
#include "tools/serveurdonnees/EnregistrementsServeurDonneesEssai.h"

namespace calvane::essai {

// The folder of the base's quiz contents, of this program alone, removed when it ends.
struct TDossierQCMPrepare {
  std::filesystem::path Chemin = std::filesystem::temp_directory_path() /
                                 ("calvane-essai-qcm-" + std::to_string(std::random_device{}()));
  ~TDossierQCMPrepare() {
    std::error_code erreur;
    std::filesystem::remove_all(Chemin, erreur);
  }
};

// Its image; the base is then kept (BaseDemoGardee).
inline const std::vector<uint8_t>& ImageBaseDemoPreparee() {
  static const TDossierQCMPrepare dossierQCM;
  static const std::vector<uint8_t> image = [] {
    EnregistrerClassesServeurDonneesEssai();
    return ImageBaseDemo({.RadarEtDeplacements = true,
                          .InfosMedicales = true,
                          .Dossiers = true,
                          .DossierQCM = dossierQCM.Chemin.string(),
                          .ExecutionQCM = true,
                          .SaisieCoordonnees = true,
                          .Orientations = true,
                          .Brevet = true,
                          .LivretFiliere = true,
                          .OperationsAnnee = true});
  }();
  return image;
}

}  // namespace calvane::essai
