#pragma once

#include <cstdint>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/Guid.h"

namespace calvane {

using THResult = int32_t;
inline constexpr THResult S_OK_ = 0;
inline constexpr THResult E_NOINTERFACE_ = static_cast<THResult>(0x80004002u);

// The interface contract every interfaced object honours. Interfaces derive from
// it virtually, so that one object implementing many of them has one count.
// QueryInterface stores in `obj` a counted pointer to the interface asked for,
// typed as that interface, or nullptr.
struct IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{00000000-0000-0000-C000-000000000046}");
  virtual THResult QueryInterface(const TGUID& AIid, void** AObj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  ~IInterface() = default;
};

// The one smart pointer of interfaced objects: it holds a counted reference.
template <class T>
class TRef {
 public:
  TRef() = default;
  TRef(std::nullptr_t) {}
  TRef(T* APointeur) : FPtr(APointeur) {
    if (FPtr) FPtr->_AddRef();
  }
  TRef(const TRef& AAutre) : TRef(AAutre.FPtr) {}
  TRef(TRef&& AAutre) noexcept : FPtr(std::exchange(AAutre.FPtr, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> TRef(const TRef<U>& AAutre)
      : TRef(static_cast<T*>(AAutre.get())) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> TRef(TRef<U>&& AAutre)
  noexcept : FPtr(AAutre.Detacher()) {}
  ~TRef() { Reset(); }

  TRef& operator=(TRef AAutre) noexcept {
    std::swap(FPtr, AAutre.FPtr);
    return *this;
  }

  // Takes over a reference already counted (what QueryInterface hands out).
  static TRef Adopter(T* APointeur) {
    TRef r;
    r.FPtr = APointeur;
    return r;
  }
  // Gives up the reference without releasing it.
  T* Detacher() { return std::exchange(FPtr, nullptr); }

  void Reset() {
    if (T* p = std::exchange(FPtr, nullptr)) p->_Release();
  }
  T* get() const { return FPtr; }
  T* operator->() const { return FPtr; }
  T& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }

  friend bool operator==(const TRef& AGauche, const TRef& ADroite) {
    return AGauche.FPtr == ADroite.FPtr;
  }
  friend bool operator==(const TRef& AGauche, std::nullptr_t) { return AGauche.FPtr == nullptr; }

 private:
  T* FPtr = nullptr;
};

// Asks any interfaced pointer for interface I; null when it does not implement it.
template <class I, class U>
TRef<I> Interroger(U* APointeur) {
  if (!APointeur) return nullptr;
  void* obj = nullptr;
  if (static_cast<IInterface*>(APointeur)->QueryInterface(I::IID, &obj) != S_OK_ || !obj)
    return nullptr;
  return TRef<I>::Adopter(static_cast<I*>(obj));
}
template <class I, class U>
TRef<I> Interroger(const TRef<U>& APointeur) {
  return Interroger<I>(APointeur.get());
}

// Like Interroger, but a missing interface is an error (the run-time's interface cast).
template <class I, class U>
TRef<I> Convertir(const U& APointeur) {
  if (!APointeur) return nullptr;
  TRef<I> r = Interroger<I>(APointeur);
  if (!r) throw EIntfCastError("Interface non supportée");
  return r;
}

// Same object: compares the IInterface identity of two interfaced pointers.
template <class A, class B>
bool MemeObjet(A* AGauche, B* ADroite) {
  TRef<IInterface> ia = Interroger<IInterface>(AGauche), ib = Interroger<IInterface>(ADroite);
  return ia.get() == ib.get();
}

}  // namespace calvane
