#pragma once

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/invocation/ConcentrateurDInterface.h"

namespace calvane {

// A method pointer: an object and one of its methods, compared by both.
template <class Signature>
class TPtrMethode;

template <class R, class... A>
class TPtrMethode<R(A...)> {
 public:
  TPtrMethode() = default;

  template <auto Methode, class C>
  static TPtrMethode De(C* AObjet) {
    return TPtrMethode(AObjet, &Appel<Methode, C>);
  }

  R operator()(A... AArguments) const { return FCode(FObjet, std::forward<A>(AArguments)...); }
  explicit operator bool() const { return FCode != nullptr; }
  friend bool operator==(const TPtrMethode&, const TPtrMethode&) = default;

 private:
  using TCode = R (*)(void*, A...);
  TPtrMethode(void* AObjet, TCode ACode) : FObjet(AObjet), FCode(ACode) {}

  template <auto Methode, class C>
  static R Appel(void* AObjet, A... AArguments) {
    return (static_cast<C*>(AObjet)->*Methode)(std::forward<A>(AArguments)...);
  }

  void* FObjet = nullptr;
  TCode FCode = nullptr;
};

// Any number of subscribers listen to one event type T (an interface reference
// or a method pointer): the caller calls the object that GetInvocateur answers as
// if there were one listener, and the call is replayed on every subscriber in
// order of subscription. While the blocking counter is not 0, calls are dropped.
// Main thread only.
template <class T>
struct IInvocateurMultiple : virtual IInterface {
  virtual T GetInvocateur() = 0;
  // Adds the subscriber at the end unless it is already there.
  virtual void Abonner(const T& AAbonne) = 0;
  virtual void Desabonner(const T& AAbonne) = 0;
  virtual void Bloquer() = 0;
  virtual void Debloquer() = 0;
};

// The invoker of an interface event type, whatever the interface.
struct IInvocateurMultipleInterface : IInvocateurMultiple<TRef<IInterface>> {
  static constexpr TGUID IID = TGUID::Depuis("{3E0F7C1B-5B7A-4C55-9D8E-1F2A3B4C5D6E}");

  // The invoker as the event interface I.
  template <class I>
  TRef<I> Invocateur() {
    return Convertir<I>(GetInvocateur());
  }
};

class TObjInvocateurMultipleInterface;

// The concentrator of an interface invoker: its counting is its owner's.
class TConcentrateurInvocateurMultiple : public TConcentrateurDInterface {
  CALVANE_CLASSE(TConcentrateurInvocateurMultiple, TConcentrateurDInterface)

 public:
  explicit TConcentrateurInvocateurMultiple(TObjInvocateurMultipleInterface& AProprietaire)
      : FProprietaire(AProprietaire) {}
  void Invoquer(int32_t AIndice, const TCadreAppel& ACadre) override;

 private:
  TObjInvocateurMultipleInterface& FProprietaire;
};

class TObjInvocateurMultipleInterface : public TObjetInterfacable,
                                        public virtual IAvecInfoServiceInvocable,
                                        public virtual IInvocateurMultipleInterface {
  CALVANE_CLASSE(TObjInvocateurMultipleInterface, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IAvecInfoServiceInvocable, IInvocateurMultipleInterface)

 public:
  explicit TObjInvocateurMultipleInterface(TRef<IInfoServiceInvocable> ADescription);
  ~TObjInvocateurMultipleInterface() override;

  TRef<IInfoServiceInvocable> GetInfoServiceInvocable() override { return FDescription; }
  TRef<IInterface> GetInvocateur() override;
  void Abonner(const TRef<IInterface>& AAbonne) override;
  void Desabonner(const TRef<IInterface>& AAbonne) override;
  void Bloquer() override { ++FBlocage; }
  void Debloquer() override { --FBlocage; }

 private:
  friend class TConcentrateurInvocateurMultiple;

  struct TAbonne {
    TRef<IInterface> Reference;  // counted through the event interface
    void* Typee;                 // the subscriber as the event interface
  };
  // The subscriber as the event interface, counted; null when it is not one.
  TAbonne Typer(const TRef<IInterface>& AAbonne);

  std::vector<TAbonne> FAbonnes;
  std::unique_ptr<TConcentrateurInvocateurMultiple> FConcentrateur;
  TRef<IInfoServiceInvocable> FDescription;
  int32_t FBlocage = 0;
};

template <class Signature>
class TObjInvocateurMultiplePtrMethode;

template <class... A>
class TObjInvocateurMultiplePtrMethode<void(A...)>
    : public TObjetInterfacable, public virtual IInvocateurMultiple<TPtrMethode<void(A...)>> {
  CALVANE_CLASSE(TObjInvocateurMultiplePtrMethode, TObjetInterfacable)

 public:
  using TMethode = TPtrMethode<void(A...)>;

  TMethode GetInvocateur() override {
    return TMethode::template De<&TObjInvocateurMultiplePtrMethode::Invoquer>(this);
  }
  void Abonner(const TMethode& AGestionnaire) override {
    for (const TMethode& g : FGestionnaires)
      if (g == AGestionnaire) return;
    FGestionnaires.push_back(AGestionnaire);
  }
  void Desabonner(const TMethode& AGestionnaire) override {
    for (auto it = FGestionnaires.begin(); it != FGestionnaires.end(); ++it)
      if (*it == AGestionnaire) {
        FGestionnaires.erase(it);
        return;
      }
  }
  void Bloquer() override { ++FBlocage; }
  void Debloquer() override { --FBlocage; }

 private:
  void Invoquer(A... AArguments) {
    if (FBlocage != 0) return;
    TRef<IInterface> garde(static_cast<IInterface*>(this));
    const std::vector<TMethode> copie = FGestionnaires;
    for (const TMethode& g : copie) g(AArguments...);
  }

  std::vector<TMethode> FGestionnaires;
  int32_t FBlocage = 0;
};

// The description of an event type, as the invokers' manager files them.
enum class TypeGenreTypeEvenement : uint8_t { Interface, PtrMethode, Autre };

struct TInfoTypeEvenement {
  TypeGenreTypeEvenement Genre = TypeGenreTypeEvenement::Autre;
  const TTableServiceInvocable& (*Table)() = nullptr;  // interfaces
  TRef<IInterface> (*CreerPtrMethode)() = nullptr;     // method pointers
};

namespace detail {
template <class T>
struct TEstPtrMethode : std::false_type {};
template <class S>
struct TEstPtrMethode<TPtrMethode<S>> : std::true_type {};
template <class S>
TRef<IInterface> CreerInvocateurPtrMethode() {
  return Creer<TObjInvocateurMultiplePtrMethode<S>>();
}
template <class T>
struct TSignatureDe;
template <class S>
struct TSignatureDe<TPtrMethode<S>> {
  using Type = S;
};
}  // namespace detail

// The description of the event type T: an invocable interface or a TPtrMethode.
template <class T>
const TInfoTypeEvenement& InfoTypeEvenement() {
  static const TInfoTypeEvenement info = [] {
    TInfoTypeEvenement i;
    if constexpr (detail::TEstPtrMethode<T>::value) {
      i.Genre = TypeGenreTypeEvenement::PtrMethode;
      i.CreerPtrMethode =
          &detail::CreerInvocateurPtrMethode<typename detail::TSignatureDe<T>::Type>;
    } else {
      i.Genre = TypeGenreTypeEvenement::Interface;
      i.Table = &T::Table;
    }
    return i;
  }();
  return info;
}

// Creates invokers.
class TInvocateurMultiple {
 public:
  TInvocateurMultiple() = delete;

  // A method-pointer invoker, an interface invoker, or null for another type.
  static TRef<IInterface> CreerInvocateurMultiple(const TInfoTypeEvenement& AType);
  static TRef<IInvocateurMultipleInterface> CreerInvocateurMultipleDepuisInfo(
      TRef<IInfoServiceInvocable> ADescription);

  template <class I>
  static TRef<IInvocateurMultipleInterface> CreerPourInterface() {
    return Interroger<IInvocateurMultipleInterface>(
        CreerInvocateurMultiple(InfoTypeEvenement<I>()));
  }
  template <class S>
  static TRef<IInvocateurMultiple<TPtrMethode<S>>> CreerPourMethode() {
    return Creer<TObjInvocateurMultiplePtrMethode<S>>();
  }
};

// One invoker per event type for a process or a component. An interface known
// through two descriptions with the same GUID has one invoker.
class TGestionnaireInvocateursMultiples {
 public:
  TGestionnaireInvocateursMultiples() = default;
  virtual ~TGestionnaireInvocateursMultiples() = default;
  TGestionnaireInvocateursMultiples(const TGestionnaireInvocateursMultiples&) = delete;
  TGestionnaireInvocateursMultiples& operator=(const TGestionnaireInvocateursMultiples&) = delete;

  // Null for a type that is neither an interface nor a method pointer.
  TRef<IInterface> GetInvocateur(const TInfoTypeEvenement& AType);
  TRef<IInvocateurMultipleInterface> GetInvocateurDeInfo(
      const TRef<IInfoServiceInvocable>& ADescription);

  template <class I>
  TRef<IInvocateurMultipleInterface> InvocateurDe() {
    return Interroger<IInvocateurMultipleInterface>(GetInvocateur(InfoTypeEvenement<I>()));
  }
  template <class S>
  TRef<IInvocateurMultiple<TPtrMethode<S>>> InvocateurDeMethode() {
    TRef<IInterface> invocateur = GetInvocateur(InfoTypeEvenement<TPtrMethode<S>>());
    return TRef<IInvocateurMultiple<TPtrMethode<S>>>(
        dynamic_cast<IInvocateurMultiple<TPtrMethode<S>>*>(invocateur.get()));
  }

 private:
  std::unordered_map<const TInfoTypeEvenement*, TRef<IInterface>> FDictParTypeInfo;
  std::unordered_map<TGUID, TRef<IInterface>> FDictParGuid;
};

}  // namespace calvane
