#include "application/connexion/FichierMDPSPRPourServiceNT.h"

#include "platform/fichiers/Arborescence.h"
#include "platform/fichiers/FichierPrive.h"

namespace calvane {

std::string TFichierMDPSPRPourServiceNT::NomFichier(const TypeVersion& AVersion) {
  auto numero = [&AVersion](size_t ARang) {
    return std::to_string(ARang < AVersion.Numeros.size() ? AVersion.Numeros[ARang] : 0);
  };
  return "D7FCF6F1-E8D3-4026-903B-1B8E96BE24FC-" + numero(0) + "-" + numero(1);
}

TFichierMDPSPRPourServiceNT::TFichierMDPSPRPourServiceNT(const std::string& ADossier,
                                                         const TypeVersion& AVersion)
    : FChemin(ADossier + "/" + NomFichier(AVersion)) {}

bool TFichierMDPSPRPourServiceNT::Lire(TypeMotDePasseChiffre& AMotDePasse) {
  AMotDePasse = {};
  std::string octets;
  if (!arborescence::EstFichier(FChemin) || !LireFichier(FChemin, octets) ||
      !arborescence::Supprimer(FChemin))
    return false;
  AMotDePasse.FValeurChiffree.assign(octets.begin(), octets.end());
  AMotDePasse.FModeComparaison = 0;
  return true;
}

void TFichierMDPSPRPourServiceNT::Ecrire(const TypeMotDePasseChiffre& AMotDePasse) {
  if (const size_t barre = FChemin.find_last_of('/'); barre != std::string::npos)
    arborescence::CreerDossiers(FChemin.substr(0, barre));
  // A password: readable by the owner only.
  EcrireFichierPrive(
      FChemin, std::string_view(reinterpret_cast<const char*>(AMotDePasse.FValeurChiffree.data()),
                                AMotDePasse.FValeurChiffree.size()));
}

}  // namespace calvane
