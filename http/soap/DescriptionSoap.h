#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/objet/Guid.h"
#include "http/soap/ValeurSoap.h"

namespace calvane {

// The table that describes one SOAP interface: its port, its operations with their
// parameters, and the remotable types it carries. The codec decodes and encodes from it and
// the WSDL is written from it, so what the console is told and what it is answered agree.
//
// Types are named: the scalars by their XML Schema names (the constants below), the others
// by the name of an enumeration, structure or array of the same table or of another table
// registered with the same invoker.
inline constexpr std::string_view KSoapChaine = "string";
inline constexpr std::string_view KSoapBooleen = "boolean";
inline constexpr std::string_view KSoapCardinal = "unsignedInt";
inline constexpr std::string_view KSoapEntier = "int";
inline constexpr std::string_view KSoapWord = "unsignedShort";

bool EstTypeScalaireSoap(std::string_view AType);

struct TEnumerationSoap {
  std::string Nom;
  std::vector<std::string> Valeurs;
};

struct TProprieteSoap {
  std::string Nom;
  std::string Type;
};

// A remotable class: its published properties in order.
struct TClasseSoap {
  std::string Nom;
  std::vector<TProprieteSoap> Proprietes;
};

struct TTableauSoap {
  std::string Nom;
  std::string TypeElement;
};

struct TParametreSoap {
  std::string Nom;
  std::string Type;
  // An out parameter: not read from the request, written into the answer.
  bool Sortie = false;
};

// One call: the parameters in declaration order (out ones filled by the operation) and the
// result of a function.
struct TAppelSoap {
  std::vector<TValeurSoap> Parametres;
  TValeurSoap Resultat;
};

struct TOperationSoap {
  std::string Nom;
  std::vector<TParametreSoap> Parametres;
  // Empty for a procedure.
  std::string TypeResultat;
  // Runs the operation on the main thread; an Exception becomes a SOAP fault.
  std::function<void(TAppelSoap&)> Executer;
};

struct TInterfaceSoap {
  std::string Nom;
  TGUID Guid;
  // Such as "-PortEtatServeurHttp": the interface's namespace is the invoker's prefix
  // followed by it.
  std::string NomPort;
  std::vector<TOperationSoap> Operations;
  // The remotable types the interface registers, in registration order.
  std::vector<TEnumerationSoap> Enumerations;
  std::vector<TClasseSoap> Classes;
  std::vector<TTableauSoap> Tableaux;

  const TOperationSoap* Operation(std::string_view ANom) const;
  // The interface's name without its "ISW" prefix, such as "EtatServeurHttp".
  std::string NomCourt() const;
};

}  // namespace calvane
