#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/soap/InvocateurSoap.h"

namespace calvane {

class TInvocationSoapDistante;

// A SOAP port type that the program calls as a client: its description (operations and
// types), the namespace of the interface and of every type, the pattern of its SOAP actions
// ("%operationName%" stands for the operation's name), and the proxy that presents it as its
// C++ interface. Calls are document style, literal use, the parameter object as the body.
struct TInvocableSoap {
  TGUID IID;
  TInterfaceSoap Description;
  std::string EspaceNoms;
  std::string ActionParDefaut;
  // Makes the invocation object that implements the port interface.
  std::function<TRef<TInvocationSoapDistante>(std::shared_ptr<const TInvocableSoap>)> Fabrique;
  // The types of the description, checked at registration, for the codec.
  TInvocateurSoap Types{"", ""};
};

// The registry of the port types that the program may invoke. Any thread: a call keeps the
// entry it found even when that entry is registered again meanwhile.
class TRegistreInvocablesSoap {
 public:
  TRegistreInvocablesSoap() = delete;
  // Replaces an entry of the same IID; raises Exception when a type is unknown.
  static void Enregistrer(TInvocableSoap AInvocable);
  static void Supprimer(const TGUID& AIID);
  static std::shared_ptr<const TInvocableSoap> Chercher(const TGUID& AIID);
  // The SOAP action of an operation of a registered port; empty when there is none.
  static std::string ActionSoap(const TGUID& AIID, std::string_view AOperation);
};

}  // namespace calvane
