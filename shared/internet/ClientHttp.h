#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/http/RequeteCurl.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/SessionWinHttp.h"

namespace calvane {

struct ICertificat;

// A connection to one server (scheme chosen per request). With a waiter, the
// requests run on a worker thread while the calling (main) thread keeps handling
// its messages through the waiter; without one, they block the calling thread.
// The requests use the given session, or else the process's
// (TSingletonSessionWinHttp) as it is when they run.
class TClientHttp {
 public:
  TClientHttp(TRef<IAttenteRetourAsynchrone> AAttente, std::string AServeur, uint16_t APortTcp,
              std::optional<TypeSessionHttp> ASession = std::nullopt);
  TClientHttp(std::string AServeur, uint16_t APortTcp) : TClientHttp(nullptr, AServeur, APortTcp) {}
  const std::string& Serveur() const { return FServeur; }
  uint16_t PortTcp() const { return FPortTcp; }
  const TRef<IAttenteRetourAsynchrone>& Attente() const { return FAttente; }
  const std::optional<TypeSessionHttp>& Session() const { return FSession; }

 private:
  TRef<IAttenteRetourAsynchrone> FAttente;
  std::string FServeur;
  uint16_t FPortTcp;
  std::optional<TypeSessionHttp> FSession;
};

// One request on a client: sends a body and collects the whole answer. Executer
// returns when the answer is complete; another thread may interrupt it, and so do
// the waiter's interruption and the end of the main loop.
class TRequeteHttp {
 public:
  TRequeteHttp(const TClientHttp& AClientHttp, std::string AMethode, std::string AParamUrl,
               bool AHttps, bool APragmaNoCache, std::string AVersionHttp);
  ~TRequeteHttp();
  TRequeteHttp(const TRequeteHttp&) = delete;
  TRequeteHttp& operator=(const TRequeteHttp&) = delete;

  // Raises EExceptionWinhttp on a failure of the exchange, EAbort when interrupted,
  // and, with AVerifierVersionHttp, the message of a proxy that refused an
  // authentication it cannot carry over HTTP/1.0.
  void Executer(const std::string& ADonnees, const std::string& AEntetesSupplementaires,
                bool AVerifierVersionHttp);
  // Any thread.
  void Interrompre() { FInterrompue = true; }
  void AffecterTimeOuts(int32_t AResolveTimeout, int32_t AConnectTimeout, int32_t ASendTimeout,
                        int32_t AReceiveTimeout);
  // A body longer than this fails the exchange (ReponseTropGrande then tells it); by
  // default the transport's own bound.
  void AffecterTailleMaximaleReponse(uint64_t ATaille) { FTailleMaximaleReponse = ATaille; }
  bool ReponseTropGrande() const { return FReponseTropGrande; }
  // Cookies are never kept between requests here; kept for the callers.
  void DesactiverCookies() {}
  // The certificate (with its private key) that the request presents when the
  // server asks for one. Raises EExceptionWinhttp 12185 when the key is missing.
  void AjouterCertificatClient(const TRef<ICertificat>& ACertificat);
  // The same from its PEM text with the key, for a request made off the main thread.
  void AjouterCertificatClientPem(std::string APem);

  const std::string& Reponse() const { return FReponse; }
  const std::string& VersionReponse() const { return FVersionReponse; }
  const std::string& StatutReponse() const { return FStatutReponse; }
  const std::string& StrStatutReponse() const { return FStrStatutReponse; }
  const std::string& TypeMimeReponse() const { return FTypeMimeReponse; }
  const std::string& TousLesEntetesReponse() const { return FTousLesEntetesReponse; }

 private:
  TRef<IAttenteRetourAsynchrone> FAttente;
  std::optional<TypeSessionHttp> FSession;
  std::string FUrl;
  std::string FMethode;
  std::string FVersionHttpAttendue;
  bool FPragmaNoCache;
  int32_t FDelaiConnexion = 0;
  int32_t FDelaiReception = 0;
  uint64_t FTailleMaximaleReponse = TypeRequeteHttpBrute{}.TailleMaximaleReponse;
  bool FReponseTropGrande = false;
  std::atomic<bool> FInterrompue{false};
  // The client certificate and its key, in PEM; cleared once the request is done.
  std::string FCertificatClient;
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
