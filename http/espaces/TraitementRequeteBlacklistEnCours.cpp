#include "http/espaces/TraitementRequeteBlacklistEnCours.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/blacklist/BlackListServeurHttp.h"

namespace calvane {

void TTraitementRequeteBlacklistEnCours::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<IBlackListServeurHttp> blacklist =
      TSingletonDictionnaireExtensions::Extension<IBlackListServeurHttp>();
  AConnexion.SetContentType("text/xml");
  AConnexion.SetTexteReponse(blacklist ? blacklist->GetXml() : std::string());
}

}  // namespace calvane
