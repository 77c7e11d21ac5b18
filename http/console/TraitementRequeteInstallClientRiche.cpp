/*
 * Answers a request with one line of rich-client connection settings, read anew from the
 * registered extension each time.
 */
#include "http/console/TraitementRequeteInstallClientRiche.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/console/I_ComposantsServeurConsole.h"

namespace calvane {

void TTraitementRequeteInstallClientRiche::ComposerReponse(IConnexionHttp& AConnexion) {
  std::string texte;
  // Without the extension the text stays empty, and a reply is still composed with the same
  // content type.
  if (TRef<IParametresConnexionClientRiche> client =
          TSingletonDictionnaireExtensions::Extension<IParametresConnexionClientRiche>()) {
    const std::string adresse = client->GetAdresseExterne();
    const std::string port = client->GetPortExterne();
    if (!adresse.empty() && !port.empty())
      texte = "Serveur=" + client->GetDesignation() + ":" + adresse + ":" + port;
  }
  AConnexion.SetTexteReponse(texte);
  AConnexion.SetContentType("application/binary");
}

}  // namespace calvane
