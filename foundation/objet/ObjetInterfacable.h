#pragma once

#include <memory>
#include <new>
#include <type_traits>

#include "foundation/objet/Interface.h"

namespace calvane {

// Lets an object be aggregated into a container that carries its counting.
struct IAvecConteneur : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{9F05F894-1D75-4419-9290-49726A62FAA8}");
  virtual TRef<IInterface> GetConteneur() = 0;
  // Fails (false) when a container is already set.
  virtual bool SetConteneur(IInterface* AConteneur, bool ADeleguerInterrogation) = 0;
};

// Base object of the system. Created either counted (freed on its last release,
// see Creer) or owned (freed by its owner, see CreerPossede); interface
// references never free an owned object. Aggregated into a container, it counts
// through the container and may delegate its interface queries to it.
// Counts are not atomic: an object is used by one thread at a time.
//
// Derived classes inherit their interfaces virtually (`public virtual IFoo`) and
// list them with CALVANE_INTERFACES; the class descriptor comes from CALVANE_CLASSE.
class TObjetInterfacable : public virtual IAvecConteneur {
 public:
  TObjetInterfacable() = default;
  TObjetInterfacable(const TObjetInterfacable&) = delete;
  TObjetInterfacable& operator=(const TObjetInterfacable&) = delete;
  virtual ~TObjetInterfacable();

  static const TClasse& ClasseStatique() {
    static const TClasse classe{"TObjetInterfacable", nullptr};
    return classe;
  }
  virtual const TClasse& Classe() const { return ClasseStatique(); }

  THResult QueryInterface(const TGUID& AIid, void** AObj) override;
  // Inline, so that a count reached without a virtual call (a final class)
  // costs an increment; the last release and a container's count go out of line.
  int32_t _AddRef() override {
#ifndef NDEBUG
    VerifierThreadDuCompte("TObjetInterfacable::_AddRef");
#endif
    if (FConteneur) return FConteneur->_AddRef();
    return ++FCompteur;
  }
  int32_t _Release() override {
    if (!FConteneur && FCompteur > 1) {
#ifndef NDEBUG
      VerifierThreadDuCompte("TObjetInterfacable::_Release");
#endif
      return --FCompteur;
    }
    return ReleaseComplet();
  }
  TRef<IInterface> GetConteneur() override;
  bool SetConteneur(IInterface* AConteneur, bool ADeleguerInterrogation) override;

  bool EstReferenceUneSeuleFois() const {
    return FCompteur == 1;
  }
  int32_t CompteurReferences() const {
    return FCompteur;
  }
  bool EstCompte() const {
    return FCompte;
  }
  // Frees the object now when nothing holds it, else leaves it to its last release.
  void Liberer();

  // True once destruction has started, including a destruction deferred to the
  // last release.
  bool EnDestruction() const {
    return FDestruction;
  }

  // Explicit destruction while interface references remain marks the object as
  // being destroyed and leaves it whole: later releases only count down, and
  // the last one runs the destructor and frees the memory. Those references
  // thus never call into a destroyed object.
  static void operator delete(TObjetInterfacable* AObjet, std::destroying_delete_t);

 protected:
  // Runs once the most derived class is built, before Creer or CreerPossede
  // hands the object out: the place for set-up that calls virtual operations.
  virtual void AfterConstruction() {}
  // Frees an owned object whose set-up failed.
  static void DetruirePossede(TObjetInterfacable* AObjet);

  // Local lookup in the class's own interface table; overridden by
  // CALVANE_INTERFACES and by classes that extend the lookup. On success `obj`
  // holds a counted pointer.
  virtual bool TrouverInterface(const TGUID& AIid, void** AObj);

 private:
  template <class T, class... A>
  friend TRef<T> Creer(A&&... AArgs);
  template <class B, class T, class... A>
  friend std::unique_ptr<B> CreerPossedeEnTantQue(A&&... AArgs);

  // Marks an owned object built and runs its set-up, freeing it when the set-up raises. Out of
  // line, so that a class made owned costs each unit its constructor call alone.
  static void AcheverPossede(TObjetInterfacable* AObjet);

  int32_t ReleaseComplet();
  // Stops the process when a count changes off the main thread.
  static void VerifierThreadDuCompte(const char* AOperation);

  void MarquerConstruit(bool ACompte) {
    FCompte = ACompte;
    FConstruit = true;
  }

  int32_t FCompteur = 0;
  IInterface* FConteneur = nullptr;
  bool FDeleguerInterrogation = false;
  bool FCompte = false;
  bool FConstruit = false;
  bool FDestruction = false;
  bool FDestructionDifferee = false;  // the last release completes the destruction
};

// Creates a counted object: freed on its last release. A constructor may hand
// out and drop references to the object; it is not freed before it is built.
template <class T, class... A>
TRef<T> Creer(A&&... AArgs) {
  T* p = new T(std::forward<A>(AArgs)...);
  static_cast<TObjetInterfacable*>(p)->MarquerConstruit(true);
  TRef<T> r(p);
  static_cast<TObjetInterfacable*>(p)->AfterConstruction();
  return r;
}

// Creates an owned object, held through its base B: interface references never free it. A
// template that makes a class per type (a table's indexes, its stored form) then instantiates
// the owner of B, which every unit already has, instead of an owner per class with its
// conversion to B's.
template <class B, class T, class... A>
std::unique_ptr<B> CreerPossedeEnTantQue(A&&... AArgs) {
  static_assert(std::is_base_of_v<B, T>, "an owned object is held through one of its bases");
  T* p = new T(std::forward<A>(AArgs)...);
  TObjetInterfacable::AcheverPossede(static_cast<TObjetInterfacable*>(p));
  return std::unique_ptr<B>(p);
}

// The same, held as its own class.
template <class T, class... A>
std::unique_ptr<T> CreerPossede(A&&... AArgs) {
  return CreerPossedeEnTantQue<T, T>(std::forward<A>(AArgs)...);
}

}  // namespace calvane

// Lists the interfaces a class implements on top of those of its base. Place it
// in the class body; it leaves the access at private.
#define CALVANE_INTERFACES(ClasseBase, ...)                                          \
 protected:                                                                          \
  bool TrouverInterface(const ::calvane::TGUID& iid, void** obj) override {          \
    if (::calvane::detail::RepondreParmi<__VA_ARGS__>(*this, iid, obj)) return true; \
    return ClasseBase::TrouverInterface(iid, obj);                                   \
  }                                                                                  \
                                                                                     \
 private:

namespace calvane::detail {
template <class Objet, class... I>
struct RepondreParmiAide {
  static bool Repondre(Objet& AObjet, const TGUID& AIid, void** AObj) {
    return ((AIid == I::IID ? (*AObj = static_cast<I*>(&AObjet), AObjet._AddRef(), true) : false) ||
            ...);
  }
};
template <class... I, class Objet>
bool RepondreParmi(Objet& AObjet, const TGUID& AIid, void** AObj) {
  return RepondreParmiAide<Objet, I...>::Repondre(AObjet, AIid, AObj);
}
}  // namespace calvane::detail
