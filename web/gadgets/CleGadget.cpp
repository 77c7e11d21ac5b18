#include "web/gadgets/CleGadget.h"

#include <cstdint>
#include <filesystem>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

namespace {

constexpr size_t KLongueurCleGadget = 16;
constexpr char KChiffresCleGadget[] = "0123456789ABCDEF";

std::string SansBlancsCleGadget(const std::string& ATexte) {
  size_t debut = ATexte.find_first_not_of(" \t\r\n");
  if (debut == std::string::npos) return {};
  size_t fin = ATexte.find_last_not_of(" \t\r\n");
  return ATexte.substr(debut, fin - debut + 1);
}

}  // namespace

bool EstCleGadgetValide(const std::string& ACle) {
  if (ACle.size() != KLongueurCleGadget) return false;
  for (char c : ACle)
    if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string CleGadgetInstallation(const std::string& AReglageOperateur,
                                  const std::string& ANomFichierCle) {
  if (std::string reglage = SansBlancsCleGadget(AReglageOperateur); EstCleGadgetValide(reglage))
    return reglage;
  std::string lu;
  if (LireFichier(ANomFichierCle, lu)) {
    lu = SansBlancsCleGadget(lu);
    if (EstCleGadgetValide(lu)) return lu;
  }
  uint8_t octets[KLongueurCleGadget / 2];
  RemplirOctetsAleatoires(octets, sizeof octets);
  std::string cle;
  for (uint8_t octet : octets) {
    cle += KChiffresCleGadget[octet >> 4];
    cle += KChiffresCleGadget[octet & 0x0F];
  }
  std::error_code erreur;
  std::filesystem::path dossier = std::filesystem::path(ANomFichierCle).parent_path();
  if (!dossier.empty()) std::filesystem::create_directories(dossier, erreur);
  if (!EcrireFichierPrive(ANomFichierCle, cle))
    throw EErreurPlateforme("clé des gadgets non enregistrée : " + ANomFichierCle);
  return cle;
}

}  // namespace calvane
