#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "foundation/texte/ChaineRessource.h"
#include "http/soap/RegistreInvocablesSoap.h"

namespace calvane {

class TStream;
class TMemoryStream;

inline constexpr TChaineRessource kSInterfaceNonSupportee{"Soap_SInterfaceNonSupportee", 68000,
                                                          "Interface non supportée"};

// A SOAP fault answered by a service: the message is its fault string (its reason under
// SOAP 1.2).
class EFauteSoap : public Exception {
  CALVANE_CLASSE(EFauteSoap, Exception)

 public:
  EFauteSoap(std::string AMessage, std::string ACodeFaute)
      : Exception(std::move(AMessage)), CodeFaute(std::move(ACodeFaute)) {}
  std::string CodeFaute;
};

// What moves an envelope of a client call to its service and brings the reply back.
struct IWebNode : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{0B6E2D47-9A3C-4F15-8D2E-61C7A4F0B938}");
  // Before each call: the port, the operation's external name and its number in the port.
  virtual void BeforeExecute(const TGUID& AInterface, std::string_view AMethode,
                             int32_t ANumeroMethode) = 0;
  // The message's bytes are sent; the reply's are written into AReponse.
  virtual void Execute(std::string_view AMessage, TStream& AReponse) = 0;
  // The whole request stream, from its start, is sent.
  virtual void Execute(TStream& ARequete, TStream& AReponse) = 0;
  virtual std::unique_ptr<TMemoryStream> Execute(TStream& ARequete) = 0;
  virtual std::string GetMimeBoundary() = 0;
  virtual void SetMimeBoundary(const std::string& ABoundary) = 0;
  virtual uint8_t GetWebNodeOptions() = 0;
  virtual void SetWebNodeOptions(uint8_t AOptions) = 0;

 protected:
  ~IWebNode() = default;
};

// The envelopes of client calls: document style, literal use, each parameter object as the
// body's element named after its type, in the port's namespace.
class TConvertisseurSoapClient {
 public:
  explicit TConvertisseurSoapClient(std::shared_ptr<const TInvocableSoap> AInvocable)
      : FInvocable(std::move(AInvocable)) {}

  // soSOAP12 selects the SOAP 1.2 envelope.
  TypeOptionsSoap Options = 0;
  // Bounds of a reply.
  TLimitesSoap Limites{size_t{16} << 20, 64, 100000};

  std::string EcrireRequete(const TOperationSoap& AOperation,
                            const std::vector<TValeurSoap>& AParametres) const;
  // The result of the operation; EFauteSoap for a fault, Exception for what is no answer.
  TValeurSoap LireReponse(const TOperationSoap& AOperation, std::string_view AReponse) const;

 private:
  std::shared_ptr<const TInvocableSoap> FInvocable;
};

// The remote-invocation object: a registered port type presented as its interface (by the
// proxy class that the registry makes), each call encoded by the converter and moved by the
// transport.
class TInvocationSoapDistante : public TObjetInterfacable {
  CALVANE_CLASSE(TInvocationSoapDistante, TObjetInterfacable)

 public:
  // Null: a port that nothing describes, which supports no port interface.
  explicit TInvocationSoapDistante(std::shared_ptr<const TInvocableSoap> AInvocable = nullptr)
      : FInvocable(AInvocable), FConvertisseur(std::move(AInvocable)) {}

  TConvertisseurSoapClient& Convertisseur() { return FConvertisseur; }
  void SetTransport(TRef<IWebNode> ATransport) { FTransport = std::move(ATransport); }
  IWebNode* Transport() const { return FTransport.get(); }

  // One call: the parameters in declaration order; the result.
  TValeurSoap Appeler(std::string_view AOperation, const std::vector<TValeurSoap>& AParametres);

 private:
  std::shared_ptr<const TInvocableSoap> FInvocable;
  TConvertisseurSoapClient FConvertisseur;
  TRef<IWebNode> FTransport;
};

}  // namespace calvane
