#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "foundation/erreurs/Exception.h"
#include "shared/attente/ImplAttenteRetourAsynchrone.h"
#include "shared/internet/Certificat.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

class TRequeteHttp;

// A SOAP call that the service answered with an HTTP error and no SOAP fault: the message is
// the reply body.
class EExceptionSoapWinhttp : public Exception {
  CALVANE_CLASSE(EExceptionSoapWinhttp, Exception)

 public:
  EExceptionSoapWinhttp(std::string AMessage, int32_t ACodeHttp)
      : Exception(std::move(AMessage)), FCodeHttp(ACodeHttp) {}
  int32_t FCodeHttp;
};

inline constexpr uint8_t KOptionSoap12 = 0x01;
inline constexpr const char* KEspaceEnveloppeSoap11 = "http://schemas.xmlsoap.org/soap/envelope/";
inline constexpr const char* KEspaceEnveloppeSoap12 = "http://www.w3.org/2003/05/soap-envelope";

// Moves SOAP envelopes with the program's HTTP client (its certificates, proxy and waiting):
// POST, connection time-out 60 s, transfer 600 s. A reply of another status than 200 comes
// back as it is when it holds a SOAP fault of the version in use, so that the caller raises
// the fault; otherwise it raises EExceptionSoapWinhttp.
class TTransportSoapWinHTTP {
 public:
  // Raises EExceptionWinhttp when AUrl is not an address.
  TTransportSoapWinHTTP(const std::string& AUrl, TRef<ICertificat> ACertificat,
                        std::string AEntetes, TRef<IAttenteRetourAsynchrone> AAttente);

  void SetAction(std::string AAction) { FAction = std::move(AAction); }
  const std::string& GetMimeBoundary() const { return FMimeBoundary; }
  void SetMimeBoundary(std::string ABoundary) { FMimeBoundary = std::move(ABoundary); }
  uint8_t GetWebNodeOptions() const { return FOptions; }
  void SetWebNodeOptions(uint8_t AOptions) { FOptions = AOptions; }

  // The request headers of the current action and options.
  std::string Entetes() const;
  // Sends the envelope; the reply bytes.
  std::string Executer(const std::string& AEnveloppe);
  // Stops a call in progress from another thread (it then raises EAbort).
  void Interrompre();

  // Whether the body holds a SOAP fault of the envelope namespace; false for what does not
  // parse.
  static bool ContientFaute(const std::string& ACorps, const std::string& AEspaceEnveloppe);

 private:
  TRef<IAttenteRetourAsynchrone> FAttente;
  std::string FAction;
  std::string FMimeBoundary;
  uint8_t FOptions = 0;
  TypeUrlDecomposee FUrl;
  std::string FEntetes;
  TRef<ICertificat> FCertificat;
  std::mutex FVerrou;
  TRequeteHttp* FRequeteEnCours = nullptr;
  bool FInterrompu = false;
};

}  // namespace calvane
