#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/objet/Guid.h"

namespace calvane {

class TExecutionsChaudes;

struct IInterface;
struct TTypeParametre;
class TConcentrateurDInterface;
class TEntreesInterface;

// The modes of a parameter: a set of TypeModeParametre, one byte on the wire
// (bit n for the mode of ordinal n).
enum TypeModeParametre : uint8_t { mpEntrant = 0, mpSortant = 1, mpParReference = 2 };
using TypeModesParametre = TEnsemble<TypeModeParametre, mpEntrant, mpParReference>;

// The arguments of one call as the concentrator and the skeletons see them: one
// address per parameter of the method's description, in its order (the result
// first for a function).
struct TCadreAppel {
  void* const* Valeurs = nullptr;
  size_t Nombre = 0;

  void* operator[](size_t AIndice) const { return Valeurs[AIndice]; }
};

// How the declaration of a parameter passes it; the modes and the frame slot follow.
enum class TypeDeclarationParametre : uint8_t {
  Valeur,   // a plain value
  Adresse,  // an interface or object passed by value
  Var,
  Const,
  Sortie,  // out
};

struct TDeclarationParametre {
  std::string_view Nom;
  TypeDeclarationParametre Declaration;
  const TTypeParametre* Type;
};

struct TParametreTable {
  std::string Nom;
  int32_t Offset = 0;
  TypeModesParametre Modes;
  const TTypeParametre* Type = nullptr;
  bool PlusieursParametres = false;  // an open array: two slots of the frame
};

// The call of a method whose values are all plain and passed by value (the
// parameters only go, the result only comes back), made with the sizes known
// when it was compiled. The bytes are those of the values' raw serialisers:
// each parameter in order as its native bytes, the result alone coming back.
// Used only while the method's description gives that same layout.
struct TAppelDirectTable {
  static constexpr size_t kMaximum = 8;
  uint8_t Nombre = 0;  // the frame's slots, the result first
  bool AvecResultat = false;
  std::array<uint8_t, kMaximum> Tailles{};
  std::array<bool, kMaximum> Booleens{};
  // Writes the parameters of an outgoing call as the whole of the bytes (of a
  // size known to the compiled code: no zeroing beyond them), reads its result.
  void (*Emballer)(const TCadreAppel& ACadre, std::vector<uint8_t>& AOctets) = nullptr;
  void (*Deballer)(const uint8_t* AOctets, const TCadreAppel& ACadre) = nullptr;
  // Reads the parameters of an incoming call (the caller has checked that the
  // bytes hold them), calls the method through the skeleton and leaves the
  // result's bytes in their place.
  void (*Executer)(void (*ASquelette)(void* ACible, int32_t AIndice, const TCadreAppel& ACadre),
                   void* ACible, int32_t AIndice, std::vector<uint8_t>& AOctets) = nullptr;
  // A whole call between two sides of this process, on a pointer of the
  // interface: the frame's parameters written as their bytes, read back by the
  // skeleton's side, the method called, its result written and read back into
  // the frame.
  void (*Relayer)(void* ACible, const TCadreAppel& ACadre) = nullptr;
  // What Executer does, on a pointer of the interface and without the
  // skeleton: the method called straight from the parameters' bytes, counted
  // among the proxy's running calls for its life (so that its caller may
  // leave it the last word).
  void (*ExecuterSurOctets)(void* ACible, std::vector<uint8_t>& AOctets,
                            TExecutionsChaudes& AAppels) = nullptr;
};

struct TMethodeTable {
  std::string Nom;
  int32_t TaillePile = 0;
  bool ResultatDansEax = false;
  uint32_t AutorisationsSpeciales = 0;
  int32_t OffsetInterface = 0;
  std::vector<TParametreTable> Parametres;  // "Result" first for a function
  TAppelDirectTable Direct;                 // without functions for other methods
};

// The description table of one invocable interface: its GUID and name, and one
// entry per slot (0 to 2 are QueryInterface, _AddRef and _Release), with each
// parameter's modes, frame offset and type computed by the rules that peers
// share. It also carries the two generated pieces of C++ that make calls
// concrete: the proxy entries (an object of the interface whose methods reach a
// concentrator) and the skeleton (a call of slot N on an implementation).
struct TTableServiceInvocable {
  TGUID Guid;
  std::string Nom;
  std::vector<TMethodeTable> Methodes;
  std::unique_ptr<TEntreesInterface> (*CreerEntrees)(TConcentrateurDInterface& AConcentrateur) =
      nullptr;
  // Calls the method of slot `indice` on `cible`, a pointer of the interface
  // (as QueryInterface hands it out), with the arguments of the frame.
  void (*Executer)(void* ACible, int32_t AIndice, const TCadreAppel& ACadre) = nullptr;
  // A pointer of the interface as the IInterface of the same object.
  IInterface* (*VersIInterface)(void* ACible) = nullptr;

  const TMethodeTable* MethodeDeNom(std::string_view ANom) const;

  // Builds the table: the three methods of the base interface, then each
  // declared method (an extended interface's list holds its parent's methods
  // first); the parameter rules are applied here.
  void Commencer(const TGUID& AGuid, std::string ANom);
  void AjouterMethode(std::string_view ANom, const TTypeParametre* AResultat,
                      std::span<const TDeclarationParametre> AParametres);
  // Special authorisations of a method, sent as flags with each of its calls.
  void DefinirAutorisations(std::string_view ANom, uint32_t AAutorisations);
};

// The tables known to the process, by interface GUID: how a description read
// from a peer finds the C++ of its interface. A table registers itself the first
// time it is built; units register theirs at start-up so that descriptions that
// arrive first find them.
class TRegistreInterfacesInvocables {
 public:
  TRegistreInterfacesInvocables() = delete;
  static void Enregistrer(const TTableServiceInvocable& ATable);
  static const TTableServiceInvocable* Trouver(const TGUID& AGuid);
};

namespace detail {
// A slot that the skeleton of the interface does not have.
[[noreturn]] void MethodeInconnue(const TGUID& AGuid, int32_t AIndice);
}  // namespace detail

}  // namespace calvane
