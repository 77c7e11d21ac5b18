#include "http/espaces/TraitementRequeteTrelvix.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"
#include "http/espaces/I_GestionPublicationServeurHttpEspaces.h"
#include "http/espaces/SessionErreur.h"

namespace calvane {

bool TTraitementRequeteTrelvix::EspacesPublies() {
  TRef<IGestionPublicationServeurHttpEspaces> publication =
      TSingletonDictionnaireExtensions::Extension<IGestionPublicationServeurHttpEspaces>();
  return publication && publication->GetEstPublie();
}

bool TTraitementRequeteTrelvix::VerifierBlacklist(IConnexionHttp& AConnexion) {
  TRef<IBlackListServeurHttp> blacklist =
      TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>();
  if (!blacklist || !blacklist->EstBlackListe(AConnexion)) return true;
  AConnexion.GetSuivi().Erreur = "en blacklist";
  if (AConnexion.GetVerbe() == HTTP_VERB::HttpVerbPOST)
    AConnexion.SetTexteReponse(
        TSessionErreur::RenvoyerErreur(TypeHttpErreurRequete::HttpErreurRequete_BlackList));
  else
    AConnexion.SetTexteReponse("Votre adresse IP est provisoirement suspendue!");
  return false;
}

}  // namespace calvane
