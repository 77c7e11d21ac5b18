#pragma once

#include <initializer_list>
#include <unordered_map>

#include "foundation/objet/Interface.h"

namespace calvane {

// Map from interface GUID to an interface: how components find each other.
class TDictionnaireExtensions {
 public:
  // Throws EListError "Doublons non autorisés" when the GUID is taken; the first stays.
  void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AInterface);
  TRef<IInterface> GetExtension(const TGUID& AGuid) const;
  // Removes the GUID and every other GUID registered with the same interface.
  void SupprimerExtension(const TGUID& AGuid);

 private:
  std::unordered_map<TGUID, TRef<IInterface>> FExtensions;
};

// The process-wide registry. Lookups answer only on the main thread of the
// process: other threads get null and must be handed what they need.
class TSingletonDictionnaireExtensions {
 public:
  TSingletonDictionnaireExtensions() = delete;

  static void AjouterExtension(const TGUID& AGuid, TRef<IInterface> AInterface);
  static void AjouterExtensions(std::initializer_list<TGUID> AGuids, TRef<IInterface> AInterface);
  static TRef<IInterface> GetExtension(const TGUID& AGuid);
  static void SupprimerExtension(const TGUID& AGuid);
  static void Finaliser();

  // Typed form of the accessors: the registered interface as I, null when none;
  // a registered object that does not implement I is an interface-cast error.
  template <class I>
  static TRef<I> Extension() {
    return Convertir<I>(GetExtension(I::IID));
  }

  template <class I>
  static void Ajouter(TRef<I> AInterface) {
    AjouterExtension(I::IID, Interroger<IInterface>(AInterface));
  }
};

}  // namespace calvane
