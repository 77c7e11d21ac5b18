/*
 * Each folder name is worked out afresh from the environment at every call, so a changed variable
 * takes effect at the next one.
 */
#include "platform/dossiers/Dossiers.h"

#include <cstdlib>

namespace calvane {

namespace {

// A variable that is set but empty counts as absent.
std::string Variable(const char* ANom) {
  const char* valeur = std::getenv(ANom);
  return valeur && *valeur ? std::string(valeur) : std::string();
}

std::string Dossier(const char* AVariablePropre, const char* AVariableXdg,
                    const char* ASousDossierMaison) {
  // The program's own variable is taken as it stands, without the "/calvane" added to the others.
  if (std::string propre = Variable(AVariablePropre); !propre.empty()) return propre;
  if (std::string xdg = Variable(AVariableXdg); !xdg.empty()) return xdg + "/calvane";
  std::string maison = Variable("HOME");
  // Without HOME the configuration folder becomes /tmp/.config/calvane.
  if (maison.empty()) maison = "/tmp";
  return maison + "/" + ASousDossierMaison + "/calvane";
}

}  // namespace

std::string DossierConfiguration() {
  return Dossier("CALVANE_DOSSIER_CONFIG", "XDG_CONFIG_HOME", ".config");
}

std::string DossierDonneesProgramme() {
  return Dossier("CALVANE_DOSSIER_DONNEES_PROGRAMME", "XDG_DATA_HOME", ".local/share");
}

std::string DossierDonneesApplication() {
  return Dossier("CALVANE_DOSSIER_DONNEES_APPLICATION", "XDG_STATE_HOME", ".local/state");
}

std::string DossierTemporaire() {
  std::string temporaire = Variable("TMPDIR");
  return temporaire.empty() ? std::string("/tmp") : temporaire;
}

}  // namespace calvane
