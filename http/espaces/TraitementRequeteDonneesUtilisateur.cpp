#include "http/espaces/TraitementRequeteDonneesUtilisateur.h"

#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"

namespace calvane {

bool TFiltreRequeteDonneesUtilisateur::EstConcernePar(const std::string& AChemin) {
  std::string chemin = AChemin;
  for (char& c : chemin)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return chemin.starts_with("/donneesutilisateur");
}

void TTraitementRequeteDonneesUtilisateur::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<IGestionPublicationServeurHttpEspacesMrv> publication =
      GetGestionPublicationServeurHttpEspacesMrv();
  TRef<IClientCas> client = publication ? publication->GetClientCas() : nullptr;
  if (client)
    client->RepondreDonneesUtilisateur(AConnexion);
  else
    AConnexion.RepondreNonTrouve();
}

}  // namespace calvane
