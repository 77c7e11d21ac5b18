#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace calvane {

class TBouclePrincipale;

// A connection to one server (scheme chosen per request). With a main loop, the
// requests run on a worker thread while the calling (main) thread keeps running
// its loop; without one, they block the calling thread.
class TClientHttp {
 public:
  TClientHttp(std::string AServeur, uint16_t APortTcp, TBouclePrincipale* ABoucle = nullptr);
  const std::string& Serveur() const { return FServeur; }
  uint16_t PortTcp() const { return FPortTcp; }
  TBouclePrincipale* Boucle() const { return FBoucle; }

 private:
  std::string FServeur;
  uint16_t FPortTcp;
  TBouclePrincipale* FBoucle;
};

// One request on a client: sends a body and collects the whole answer. Executer
// returns when the answer is complete; another thread may interrupt it, and the end
// of the main loop interrupts a request waiting on it.
// The proxy is the one of TSingletonSessionWinHttp at the time of Executer.
class TRequeteHttp {
 public:
  TRequeteHttp(const TClientHttp& AClientHttp, std::string AMethode, std::string AParamUrl,
               bool AHttps, bool APragmaNoCache, std::string AVersionHttp);

  // Raises EExceptionWinhttp on a failure of the exchange, EAbort when interrupted,
  // and, with AVerifierVersionHttp, the message of a proxy that refused an
  // authentication it cannot carry over HTTP/1.0.
  void Executer(const std::string& ADonnees, const std::string& AEntetesSupplementaires,
                bool AVerifierVersionHttp);
  // Any thread.
  void Interrompre() { FInterrompue = true; }
  void AffecterTimeOuts(int32_t AnResolveTimeout, int32_t AnConnectTimeout, int32_t AnSendTimeout,
                        int32_t AnReceiveTimeout);
  // Cookies are never kept between requests here; kept for the callers.
  void DesactiverCookies() {}

  const std::string& Reponse() const { return FReponse; }
  const std::string& VersionReponse() const { return FVersionReponse; }
  const std::string& StatutReponse() const { return FStatutReponse; }
  const std::string& StrStatutReponse() const { return FStrStatutReponse; }
  const std::string& TypeMimeReponse() const { return FTypeMimeReponse; }
  const std::string& TousLesEntetesReponse() const { return FTousLesEntetesReponse; }

 private:
  TBouclePrincipale* FBoucle;
  std::string FUrl;
  std::string FMethode;
  std::string FVersionHttpAttendue;
  bool FPragmaNoCache;
  int32_t FDelaiConnexion = 0;
  int32_t FDelaiReception = 0;
  std::atomic<bool> FInterrompue{false};
  std::string FReponse;
  std::string FVersionReponse;
  std::string FStatutReponse;
  std::string FStrStatutReponse;
  std::string FTypeMimeReponse;
  std::string FTousLesEntetesReponse;
};

// The check of an answer's version: a proxy answering 407 in HTTP/1.0 with an
// NTLM challenge to an HTTP/1.1 request cannot carry Windows authentication;
// raises the message naming its Squid version when its headers give one.
void VerifierVersionHttpReponse(const std::string& AVersionAttendue,
                                const std::string& AVersionReponse, const std::string& AStatut,
                                const std::string& AEntetes);

}  // namespace calvane
