#include "sessions/cas/ServeurHttpClientCas.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/echanges/EchangeConnexionHttp.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

TServeurHttpClientCas::TServeurHttpClientCas(std::string APrefixeUrl, TClientCas& AClient,
                                             TBouclePrincipale* ABoucle, std::string AVersion)
    : TServeurHttp(std::move(APrefixeUrl), ABoucle),
      FClientCas(AClient),
      FVersion(std::move(AVersion)) {}

TRef<TEchangeServeurHttp> TServeurHttpClientCas::CreerEchange() {
  TRef<TEchangeConnexionHttp> echange = Creer<TEchangeConnexionHttp>(std::string());
  if (!FVersion.empty()) echange->SetEnteteReponse(C_EnteteReponseServer, FVersion);
  return echange;
}

void TServeurHttpClientCas::VerifierEntetes(TEchangeServeurHttp& AEchange) {
  static_cast<TEchangeConnexionHttp&>(AEchange).DecoderRequete();
}

void TServeurHttpClientCas::TraiterRequete(TEchangeServeurHttp& AEchangeBrut) {
  auto& echange = static_cast<TEchangeConnexionHttp&>(AEchangeBrut);
  TRef<IConnexionHttp> connexion(&echange);
  try {
    FClientCas.TraiterRequete(echange);
    echange.SetCorpsReponse(echange.GetTexteReponse(),
                            echange.GetEnteteReponse(C_EnteteReponseContentType));
    if (echange.GetConnection() == "Close") echange.Deconnecter = true;
  } catch (const std::exception& erreur) {
    echange.RepondreErreurInterne(erreur.what());
  }
}

void TServeurHttpClientCas::SurException(const std::string& AMessage) {
  FClientCas.SetErreurServeur(AMessage);
  if (TRef<IGestionMessageSimple> messages =
          TSingletonDictionnaireExtensions::Extension<IGestionMessageSimple>())
    messages->MessageTemporise(AMessage, KMessageArretServeurCas, 10000, KGenreMessageErreur,
                               KBoutonsOK, false);
}

}  // namespace calvane
