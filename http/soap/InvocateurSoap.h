#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "http/soap/DescriptionSoap.h"

namespace calvane {

// Options of the converter, set as a whole before each call by the SOAP handler.
enum TypeOptionSoap : uint32_t {
  soSendMultiRefObj = 1u << 0,
  soTryAllSchema = 1u << 1,
  soRootRefNodesToBody = 1u << 2,
  soCacheMimeResponse = 1u << 3,
  soUTF8EncodeXML = 1u << 4,
  soUTF8InHeader = 1u << 5,
  // The SOAP 1.2 envelope and encoding.
  soSOAP12 = 1u << 6,
  // Arrays written as repeated elements, without their SOAP-encoded array type.
  soLiteralArray = 1u << 7,
  // The fields of a structure written in the types' namespace.
  soChampsStructAvecNS = 1u << 8,
  soForcerSerialisationByteDynArray = 1u << 9,
};
using TypeOptionsSoap = uint32_t;

// Bounds of a request envelope read from a client.
struct TLimitesSoap {
  size_t TailleMax = size_t{1} << 20;
  int ProfondeurMax = 32;
  size_t ElementsTableauMax = 10000;
};

// The SOAP server side of the console: the registered interfaces and the codec of rpc/encoded
// envelopes (SOAP 1.1, or the 1.2 variant when the options hold soSOAP12). One call at a time,
// main thread.
class TInvocateurSoap {
 public:
  // ANamespaceTypes: the namespace of the remotable types (the WSDL's target namespace);
  // APrefixeInterfaces: the prefix of the interfaces' namespaces, such as
  // "urn:CvSvcAdminServeurHttp".
  TInvocateurSoap(std::string ANamespaceTypes, std::string APrefixeInterfaces);

  // Registers an interface after checking that every type it names is known (its own types
  // or those of an interface registered before it); a second interface of the same name
  // replaces the first.
  void Enregistrer(TInterfaceSoap AInterface);

  void SetOptions(TypeOptionsSoap AOptions) { FOptions = AOptions; }
  TypeOptionsSoap Options() const { return FOptions; }
  void SetLimites(const TLimitesSoap& ALimites) { FLimites = ALimites; }

  // Decodes the envelope, runs the operation that the SOAP action (namespace "#" operation)
  // or, without one, the body's element names, and answers the reply envelope. A malformed
  // envelope, an unknown operation or a value that does not fit its type raises Exception;
  // so does the operation itself.
  std::string Distribuer(std::string_view AActionSoap, std::string_view ARequete);

  const std::vector<TInterfaceSoap>& Interfaces() const { return FInterfaces; }
  const std::string& NamespaceTypes() const { return FNamespaceTypes; }
  std::string NamespaceInterface(const TInterfaceSoap& AInterface) const;

  const TEnumerationSoap* Enumeration(std::string_view ANom) const;
  const TClasseSoap* Classe(std::string_view ANom) const;
  const TTableauSoap* Tableau(std::string_view ANom) const;

 private:
  bool TypeConnu(std::string_view AType, const TInterfaceSoap& AInterface) const;

  std::string FNamespaceTypes;
  std::string FPrefixeInterfaces;
  TypeOptionsSoap FOptions = 0;
  TLimitesSoap FLimites;
  std::vector<TInterfaceSoap> FInterfaces;
};

// "&", "<", ">" as entities, and the double quote too when AAttribut.
std::string EchapperTexteSoap(std::string_view ATexte, bool AAttribut = false);

}  // namespace calvane
