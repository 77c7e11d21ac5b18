#pragma once

// Exchanges built in code, as the request queue would hand them over.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "http/echanges/EchangeConnexionHttp.h"

namespace calvane {

struct TRequeteEssai {
  std::string Verbe = "GET";
  std::string Cible = "/";
  std::vector<std::pair<std::string, std::string>> Entetes;
  std::string Corps;
  std::string AdresseDistante = "192.0.2.1";
  bool DistanteIPv4 = true;
  std::string Racine;
  bool Https = false;
};

inline TRef<TEchangeConnexionHttp> EchangeEssai(const TRequeteEssai& ARequete) {
  auto requete = std::make_unique<TRequeteHttpApi>();
  requete->IdRequete = 1;
  requete->Verbe = ARequete.Verbe;
  requete->Cible = ARequete.Cible;
  requete->UrlComplete =
      std::string(ARequete.Https ? "https" : "http") + "://hote:8080" + ARequete.Cible;
  requete->Entetes = ARequete.Entetes;
  requete->AdresseLocale = "192.0.2.100";
  requete->PortLocal = "8080";
  requete->AdresseDistante = ARequete.AdresseDistante;
  requete->PortDistant = "50000";
  requete->DistanteIPv4 = ARequete.DistanteIPv4;
  requete->Https = ARequete.Https;
  TRef<TEchangeConnexionHttp> echange = Creer<TEchangeConnexionHttp>(ARequete.Racine);
  echange->SetRequete(std::move(requete));
  echange->DecoderRequete();
  echange->AjouterCorpsRecu(ARequete.Corps);
  return echange;
}

}  // namespace calvane
