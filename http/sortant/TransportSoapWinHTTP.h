#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "http/soap/InvocationSoapDistante.h"
#include "platform/threads/Mutex.h"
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
class TTransportSoapWinHTTP : public TObjetInterfacable, public virtual IWebNode {
  CALVANE_CLASSE(TTransportSoapWinHTTP, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IWebNode)

 public:
  // Raises EExceptionWinhttp when AUrl is not an address.
  TTransportSoapWinHTTP(const std::string& AUrl, TRef<ICertificat> ACertificat,
                        std::string AEntetes, TRef<IAttenteRetourAsynchrone> AAttente);

  // The action of the call: the one that the registry of invokable ports gives.
  void BeforeExecute(const TGUID& AInterface, std::string_view AMethode,
                     int32_t ANumeroMethode) override;
  void Execute(std::string_view AMessage, TStream& AReponse) override;
  void Execute(TStream& ARequete, TStream& AReponse) override;
  std::unique_ptr<TMemoryStream> Execute(TStream& ARequete) override;
  std::string GetMimeBoundary() override { return FMimeBoundary; }
  void SetMimeBoundary(const std::string& ABoundary) override { FMimeBoundary = ABoundary; }
  uint8_t GetWebNodeOptions() override { return FOptions; }
  void SetWebNodeOptions(uint8_t AOptions) override { FOptions = AOptions; }

  void SetAction(std::string AAction) { FAction = std::move(AAction); }
  const std::string& Action() const { return FAction; }

  // The request headers of the current action and options.
  std::string Entetes() const;
  // Sends the envelope; the reply bytes.
  std::string Executer(std::string_view AEnveloppe);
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
  TMutex FVerrou;
  TRequeteHttp* FRequeteEnCours CALVANE_GARDE_PAR(FVerrou) = nullptr;
  bool FInterrompu CALVANE_GARDE_PAR(FVerrou) = false;
};

// Invokers of SOAP port types over TTransportSoapWinHTTP.
class TFabriqueInvocateursSoapWinHttp {
 public:
  TFabriqueInvocateursSoapWinHttp() = delete;
  // APort: the port interface AIID of a new invocation object, whose converter takes AOptions
  // (soSOAP12 also sets the transport's SOAP 1.2 option). EIntfCastError "Interface non
  // supportée" when no registered port type has that interface.
  static void CreerInvocateur(const TGUID& AIID, const std::string& AUrl, TRef<IInterface>& APort,
                              TRef<ICertificat> ACertificat, TypeOptionsSoap AOptions,
                              const std::string& AEntetes, TRef<IAttenteRetourAsynchrone> AAttente);
  template <class I>
  static void CreerInvocateur(const std::string& AUrl, TRef<I>& APort,
                              TRef<ICertificat> ACertificat, TypeOptionsSoap AOptions,
                              const std::string& AEntetes,
                              TRef<IAttenteRetourAsynchrone> AAttente) {
    TRef<IInterface> port;
    CreerInvocateur(I::IID, AUrl, port, std::move(ACertificat), AOptions, AEntetes,
                    std::move(AAttente));
    APort = Interroger<I>(port);
  }
};

}  // namespace calvane
