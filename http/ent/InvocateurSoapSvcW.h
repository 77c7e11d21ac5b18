#pragma once

#include <functional>
#include <map>
#include <string>

namespace calvane {

// What the ENT web service needs of a SOAP server: run one request envelope for its action and
// give back the reply envelope. An operation that fails raises an Exception whose message the
// service sends back as a SOAP fault.
class IInvocateurSoapSvcW {
 public:
  virtual ~IInvocateurSoapSvcW() = default;
  virtual std::string Dispatcher(const std::string& AChemin, const std::string& AAction,
                                 const std::string& ARequete) = 0;
};

// A small RPC-style invoker: the first element of the envelope's body names the operation, its
// child elements are the parameters (by local name, as their text); the members of a structure
// parameter, written in it or in the body element its "href" names, come as "parameter.member". The
// reply is a SOAP 1.1 envelope whose body holds "<operation>Response" with one "return" string. An
// unknown operation or an envelope that does not read raises.
class TInvocateurSoapSvcW : public IInvocateurSoapSvcW {
 public:
  using TParametres = std::map<std::string, std::string>;
  using TOperation = std::function<std::string(const TParametres&)>;

  static constexpr size_t KTailleMaxRequete = size_t{1} << 20;

  explicit TInvocateurSoapSvcW(std::string AEspaceDeNoms)
      : FEspaceDeNoms(std::move(AEspaceDeNoms)) {}
  void AjouterOperation(const std::string& ANom, TOperation AOperation) {
    FOperations[ANom] = std::move(AOperation);
  }
  std::string Dispatcher(const std::string& AChemin, const std::string& AAction,
                         const std::string& ARequete) override;

 private:
  std::string FEspaceDeNoms;
  std::map<std::string, TOperation> FOperations;
};

}  // namespace calvane
