#pragma once

#include <string>

#include "http/serveur/ServeurHttp.h"
#include "sessions/cas/ClientCas.h"

namespace calvane {

// The HTTP server of the CAS exchange when the spaces are served by the alternative server:
// each request goes to the CAS client; a failure that stops it is shown on the spaces' pages
// and to the administrator.
class TServeurHttpClientCas : public TServeurHttp {
  CALVANE_CLASSE(TServeurHttpClientCas, TServeurHttp)

 public:
  static constexpr const char* KMessageArretServeurCas =
      "Le serveur HTTP pour l'authentification avec CAS s'est arrêté.";

  // AClient must outlive the server. AVersion: the Server header of the replies.
  TServeurHttpClientCas(std::string APrefixeUrl, TClientCas& AClient, TBouclePrincipale* ABoucle,
                        std::string AVersion = {});

  TRef<TEchangeServeurHttp> CreerEchange() override;

 protected:
  void VerifierEntetes(TEchangeServeurHttp& AEchange) override;
  void TraiterRequete(TEchangeServeurHttp& AEchange) override;
  void SurException(const std::string& AMessage) override;

 private:
  TClientCas& FClientCas;
  std::string FVersion;
};

}  // namespace calvane
