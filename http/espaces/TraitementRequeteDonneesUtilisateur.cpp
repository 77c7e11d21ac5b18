#include "http/espaces/TraitementRequeteDonneesUtilisateur.h"

#include "http/espaces/I_GestionPublicationServeurHttpEspacesMrv.h"

namespace calvane {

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
