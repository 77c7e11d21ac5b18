#include "application/administration/InstanceApplication.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/dossiers/Dossiers.h"
#include "platform/fichiers/VerrouNomme.h"

namespace calvane {

namespace {

// The instance locks taken by this process: they live as long as it does.
std::vector<std::unique_ptr<TVerrouNomme>>& VerrousInstance() {
  static std::vector<std::unique_ptr<TVerrouNomme>> verrous;
  return verrous;
}

}  // namespace

bool TrouverNomInstanceLibre(const std::string& ANom, const std::string& ATitreApplication,
                             int32_t ANombreEssais, const std::string& ADossierVerrous) {
  std::string dossier =
      ADossierVerrous.empty() ? DossierDonneesProgramme() + "/Verrous" : ADossierVerrous;
  std::error_code erreur;
  if (std::filesystem::create_directories(dossier, erreur))
    std::filesystem::permissions(dossier, std::filesystem::perms::owner_all, erreur);
  const std::string base = ANom.empty() ? ATitreApplication : ANom;
  for (int32_t essai = 1; essai <= ANombreEssais; ++essai) {
    const std::string nom = essai == 1 ? base : base + std::to_string(essai);
    try {
      auto verrou = std::make_unique<TVerrouNomme>(dossier, "Global\\" + nom);
      if (!verrou->EssayerAcquerir(std::chrono::milliseconds(0))) continue;
      VerrousInstance().push_back(std::move(verrou));
      return true;
    } catch (const EVerrouNomme&) {
      // A lock file of another account: that name is taken.
    }
  }
  return false;
}

}  // namespace calvane
