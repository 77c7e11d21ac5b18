#pragma once

// The implementation side of an invocable interface, included by the one source
// file that implements the interface's table (see InterfaceInvocable.h):
//
//   CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceEssai, CALVANE_METHODES_IServiceEssai)
//
// or, with special authorisations of some methods (flags sent with their calls):
//
//   CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceGestionProxies,
//       CALVANE_METHODES_IServiceGestionProxies, (RecupererProxies, 256))
//
// It defines I::Table(): the description table, the proxy entries (each method
// packs the addresses of its arguments and calls the concentrator, or sends a
// warm call of plain values itself through the concentrator's sender) and the
// skeleton (a switch on the slot that calls the method with the arguments of a
// frame). The per-method code is one small function and one case; the templates
// below are instantiated once per signature.

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "foundation/invocation/ConcentrateurDInterface.h"
#include "foundation/invocation/EmetteurDirect.h"
#include "foundation/invocation/ExecutionsChaudes.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/invocation/TypeParametre.h"

namespace calvane::detail {

template <class T>
struct TDeclarationDe {
  using Type = std::remove_cvref_t<T>;
  static constexpr TypeDeclarationParametre Genre = [] {
    if constexpr (TEstSpan<Type>::value) {
      return TypeDeclarationParametre::Const;  // an open array is declared const
    } else if constexpr (std::is_lvalue_reference_v<T> &&
                         std::is_const_v<std::remove_reference_t<T>>) {
      return TypeDeclarationParametre::Const;
    } else if constexpr (std::is_lvalue_reference_v<T>) {
      return TypeDeclarationParametre::Var;
    } else if constexpr (TEstTRef<Type>::value || kEstObjet<Type>) {
      return TypeDeclarationParametre::Adresse;
    } else {
      return TypeDeclarationParametre::Valeur;
    }
  }();
};

template <class T>
struct TDeclarationDe<TSortie<T>> {
  using Type = T;
  static constexpr TypeDeclarationParametre Genre = TypeDeclarationParametre::Sortie;
};

template <class R>
const TTypeParametre* TypeResultat() {
  static_assert(!std::is_reference_v<R>, "un résultat de méthode invocable est une valeur");
  if constexpr (std::is_void_v<R>)
    return nullptr;
  else
    return &TypeParametre<std::remove_cv_t<R>>();
}

// One method of a list: its name, its parameter names (each followed by a zero
// byte) and the function that declares it to a table with its types.
struct TMethodeDeclaree {
  const char* Nom;
  const char* NomsParametres;
  void (*Declarer)(TTableServiceInvocable& ATable, const char* ANom, const char* ANoms);
  // The method's whole call between two sides of this process, and an incoming
  // call's bytes answered in place, for a method of plain values only (else null).
  void (*Relayer)(void* ACible, const TCadreAppel& ACadre);
  void (*ExecuterSurOctets)(void* ACible, std::vector<uint8_t>& AOctets,
                            TExecutionsChaudes& AAppels);
};

// A value that may go as its native bytes: the description still has to say so.
template <class T>
constexpr bool kValeurDirecte = (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                                 std::is_same_v<T, TGUID>)&&std::is_trivially_copyable_v<T> &&
                                sizeof(T) <= 16;

template <class P>
constexpr bool kParametreDirect =
    TDeclarationDe<P>::Genre ==
    TypeDeclarationParametre::Valeur&& kValeurDirecte<typename TDeclarationDe<P>::Type>;

template <class R>
constexpr bool ResultatDirect() {
  if constexpr (std::is_void_v<R>)
    return true;
  else
    return kValeurDirecte<std::remove_cv_t<R>>;
}
template <class R>
constexpr bool kResultatDirect = ResultatDirect<R>();

template <class R, class... P>
constexpr bool kAppelDirect =
    kResultatDirect<R> && (kParametreDirect<P> && ...) &&
    sizeof...(P) + (std::is_void_v<R> ? 0 : 1) <= TAppelDirectTable::kMaximum;

// The bytes of a result on the wire (none for a procedure).
template <class R>
constexpr size_t TailleResultat() {
  if constexpr (std::is_void_v<R>)
    return 0;
  else
    return sizeof(std::remove_cv_t<R>);
}
template <class R>
constexpr size_t kTailleResultat = TailleResultat<R>();

// Bytes grown to a size, zero after the former ones.
[[gnu::noinline, gnu::cold]] inline void AgrandirOctets(std::vector<uint8_t>& AOctets,
                                                        size_t ATaille) {
  AOctets.resize(ATaille);
}

// A plain value from its bytes: any byte reads as a Boolean 0 or 1.
template <class T>
T LireDirect(const uint8_t* AOctets) {
  if constexpr (std::is_same_v<T, bool>) {
    return *AOctets != 0;
  } else {
    T valeur;
    std::memcpy(&valeur, AOctets, sizeof(T));
    return valeur;
  }
}

template <class... P, size_t... Is>
void EmballerDirect(const TCadreAppel& ACadre, uint8_t* AOctets, size_t APremier,
                    std::index_sequence<Is...>) {
  size_t position = 0;
  ((std::memcpy(AOctets + position, ACadre[APremier + Is], sizeof(P)), position += sizeof(P)), ...);
}

template <class R, class... P>
void EmballerAppelDirect(const TCadreAppel& ACadre, uint8_t* AOctets) {
  EmballerDirect<typename TDeclarationDe<P>::Type...>(ACadre, AOctets, std::is_void_v<R> ? 0 : 1,
                                                      std::index_sequence_for<P...>{});
}

// The bytes of a call's parameters, of a size known to the compiler.
template <class... P>
constexpr size_t kTailleParametres = (sizeof(typename TDeclarationDe<P>::Type) + ... + 0);

// `AOctets` made the parameters' size, grown in place when their memory holds
// them; their memory, to be written whole.
template <class... P>
uint8_t* PreparerOctetsParametres(std::vector<uint8_t>& AOctets) {
  constexpr size_t taille = kTailleParametres<P...>;
  AOctets.clear();
  if (AOctets.capacity() < taille) [[unlikely]]
    AgrandirOctets(AOctets, taille);
  else
    AOctets.resize(taille);
  return AOctets.data();
}

// The parameters' bytes as the whole of `AOctets`.
template <class R, class... P>
void EmballerOctetsAppelDirect(const TCadreAppel& ACadre, std::vector<uint8_t>& AOctets) {
  EmballerAppelDirect<R, P...>(ACadre, PreparerOctetsParametres<P...>(AOctets));
}

template <class R>
void DeballerAppelDirect(const uint8_t* AOctets, const TCadreAppel& ACadre) {
  if constexpr (!std::is_void_v<R>)
    *static_cast<std::remove_cv_t<R>*>(ACadre[0]) = LireDirect<std::remove_cv_t<R>>(AOctets);
}

template <class R, class... P, size_t... Is>
void ExecuterAppelDirectAvec(void (*ASquelette)(void*, int32_t, const TCadreAppel&), void* ACible,
                             int32_t AIndice, uint8_t* AOctets, std::index_sequence<Is...>) {
  [[maybe_unused]] constexpr std::array<size_t, sizeof...(P) + 1> positions = [] {
    std::array<size_t, sizeof...(P) + 1> p{};
    const size_t tailles[] = {sizeof(P)..., 0};
    for (size_t i = 0; i < sizeof...(P); ++i) p[i + 1] = p[i] + tailles[i];
    return p;
  }();
  std::tuple<P...> valeurs{LireDirect<P>(AOctets + positions[Is])...};
  if constexpr (std::is_void_v<R>) {
    void* adresses[] = {&std::get<Is>(valeurs)..., nullptr};
    ASquelette(ACible, AIndice, TCadreAppel{adresses, sizeof...(P)});
  } else {
    using TResultat = std::remove_cv_t<R>;
    TResultat resultat{};
    void* adresses[] = {&resultat, &std::get<Is>(valeurs)...};
    ASquelette(ACible, AIndice, TCadreAppel{adresses, sizeof...(P) + 1});
    // The parameters are all read: their memory takes the result.
    std::memcpy(AOctets, &resultat, sizeof(TResultat));
  }
}

template <class R, class... P>
void ExecuterAppelDirectBrut(void (*ASquelette)(void*, int32_t, const TCadreAppel&), void* ACible,
                             int32_t AIndice, uint8_t* AOctets) {
  ExecuterAppelDirectAvec<R, typename TDeclarationDe<P>::Type...>(
      ASquelette, ACible, AIndice, AOctets, std::index_sequence_for<P...>{});
}

template <class R, class... P>
void ExecuterAppelDirect(void (*ASquelette)(void*, int32_t, const TCadreAppel&), void* ACible,
                         int32_t AIndice, std::vector<uint8_t>& AOctets) {
  constexpr size_t sortie = kTailleResultat<R>;
  // Room for the result, the parameters' bytes kept.
  if (AOctets.size() < sortie) AOctets.resize(sortie);
  ExecuterAppelDirectBrut<R, P...>(ASquelette, ACible, AIndice, AOctets.data());
  AOctets.resize(sortie);
}

template <class R, class... P>
TAppelDirectTable AppelDirect() {
  TAppelDirectTable appel;
  if constexpr (kAppelDirect<R, P...>) {
    appel.AvecResultat = !std::is_void_v<R>;
    size_t i = 0;
    if constexpr (!std::is_void_v<R>) {
      appel.Tailles[i] = sizeof(R);
      appel.Booleens[i++] = std::is_same_v<std::remove_cv_t<R>, bool>;
    }
    ((appel.Tailles[i] = sizeof(typename TDeclarationDe<P>::Type),
      appel.Booleens[i++] = std::is_same_v<typename TDeclarationDe<P>::Type, bool>),
     ...);
    appel.Nombre = static_cast<uint8_t>(i);
    appel.Emballer = &EmballerOctetsAppelDirect<R, P...>;
    appel.Deballer = &DeballerAppelDirect<R>;
    appel.Executer = &ExecuterAppelDirect<R, P...>;
  }
  return appel;
}

template <class R, class... P>
void DeclarerMethode(TTableServiceInvocable& ATable, const char* ANom, const char* ANoms) {
  std::array<TDeclarationParametre, sizeof...(P)> declarations{TDeclarationParametre{
      {}, TDeclarationDe<P>::Genre, &TypeParametre<typename TDeclarationDe<P>::Type>()}...};
  for (TDeclarationParametre& d : declarations) {
    d.Nom = ANoms;
    ANoms += d.Nom.size() + 1;
  }
  ATable.AjouterMethode(ANom, TypeResultat<R>(), declarations);
  ATable.Methodes.back().Direct = AppelDirect<R, P...>();
}

// The whole call of one method of plain values between two sides of this
// process: the frame's parameters written as the bytes that travel, read back
// as the skeleton reads them, the method called on its interface, its result
// written as its bytes and read back into the frame. One per such method, so
// that the call needs neither the skeleton's switch nor a frame of its own.
template <class I, class M, M AMethode>
struct TRelaisMethode;

template <class I, class C, class R, class... P, R (C::*AMethode)(P...)>
struct TRelaisMethode<I, R (C::*)(P...), AMethode> {
  static constexpr size_t kEntree = (sizeof(typename TDeclarationDe<P>::Type) + ... + 0);
  static constexpr size_t kSortie = kTailleResultat<R>;

  // The method called on the parameters read from their bytes: its result.
  template <size_t... Is>
  [[gnu::always_inline]] static R AppelerSur(void* ACible, [[maybe_unused]] const uint8_t* AOctets,
                                             std::index_sequence<Is...>) {
    [[maybe_unused]] constexpr std::array<size_t, sizeof...(P) + 1> positions = [] {
      std::array<size_t, sizeof...(P) + 1> p{};
      const size_t tailles[] = {sizeof(typename TDeclarationDe<P>::Type)..., 0};
      for (size_t i = 0; i < sizeof...(P); ++i) p[i + 1] = p[i] + tailles[i];
      return p;
    }();
    std::tuple<typename TDeclarationDe<P>::Type...> valeurs{
        LireDirect<typename TDeclarationDe<P>::Type>(AOctets + positions[Is])...};
    C* cible = static_cast<I*>(ACible);
    return (cible->*AMethode)(std::get<Is>(valeurs)...);
  }
  // Reads the parameters from their bytes, calls the method on its interface
  // and writes the result's bytes where the parameters were (they are all read
  // by then); the bytes hold the parameters and room for the result.
  template <size_t... Is>
  static void AppelerSurOctets(void* ACible, uint8_t* AOctets, std::index_sequence<Is...>) {
    if constexpr (std::is_void_v<R>) {
      AppelerSur(ACible, AOctets, std::index_sequence<Is...>{});
    } else {
      const std::remove_cv_t<R> resultat =
          AppelerSur(ACible, AOctets, std::index_sequence<Is...>{});
      std::memcpy(AOctets, &resultat, kSortie);
    }
  }
  static void Relayer(void* ACible, const TCadreAppel& ACadre) {
    alignas(16) uint8_t octets[std::max<size_t>({kEntree, kSortie, 1})];
    EmballerAppelDirect<R, P...>(ACadre, octets);
    AppelerSurOctets(ACible, octets, std::index_sequence_for<P...>{});
    DeballerAppelDirect<R>(octets, ACadre);
  }
  // An incoming call's bytes, which the caller has checked hold the
  // parameters, take the result: the skeleton's work without its switch nor
  // a frame. Counted here, among the proxy's calls, so that the list's entry
  // ends with the jump here.
  static void ExecuterSurOctets(void* ACible, std::vector<uint8_t>& AOctets,
                                TExecutionsChaudes& AAppels) {
    const TExecutionsChaudes::TEnCours enCours(AAppels);
    // Room for the result, the parameters' bytes kept: grown only for a result
    // longer than the parameters, out of the call's way (the bytes hold the
    // parameters at least).
    if constexpr (kSortie > kEntree) {
      if (AOctets.size() < kSortie) [[unlikely]]
        AgrandirOctets(AOctets, kSortie);
    }
    if constexpr (std::is_void_v<R>) {
      AppelerSur(ACible, AOctets.data(), std::index_sequence_for<P...>{});
      AOctets.clear();
    } else {
      // The bytes found again after the call: only they are kept across it.
      const std::remove_cv_t<R> resultat =
          AppelerSur(ACible, AOctets.data(), std::index_sequence_for<P...>{});
      // Those after the result go first: their memory, read once, then takes it.
      AOctets.erase(AOctets.begin() + kSortie, AOctets.end());
      std::memcpy(AOctets.data(), &resultat, kSortie);
    }
  }
  static constexpr void (*kRelayer)(void*, const TCadreAppel&) = [] {
    if constexpr (kAppelDirect<R, P...>)
      return &Relayer;
    else
      return static_cast<void (*)(void*, const TCadreAppel&)>(nullptr);
  }();
  static constexpr void (*kExecuterSurOctets)(void*, std::vector<uint8_t>&,
                                              TExecutionsChaudes&) = [] {
    if constexpr (kAppelDirect<R, P...>)
      return &ExecuterSurOctets;
    else
      return static_cast<void (*)(void*, std::vector<uint8_t>&, TExecutionsChaudes&)>(nullptr);
  }();
};

template <class P>
std::remove_reference_t<P>& Argument(void* AAdresse) {
  return *static_cast<std::remove_reference_t<P>*>(AAdresse);
}

template <class I, class C, class R, class... P, size_t... Is>
[[gnu::noinline]] void ExecuterAvec(I* AObjet, R (C::*AMethode)(P...), const TCadreAppel& ACadre,
                                    std::index_sequence<Is...>) {
  // Converting to the method's class first (through a virtual base, maybe) spares
  // GCC a temporary that it wrongly reports as maybe uninitialised once optimised
  // with the sanitizers.
  C* cible = AObjet;
  if constexpr (std::is_void_v<R>)
    (cible->*AMethode)(Argument<P>(ACadre[Is])...);
  else
    *static_cast<R*>(ACadre[0]) = (cible->*AMethode)(Argument<P>(ACadre[Is + 1])...);
}

template <class I, class C, class R, class... P>
void Executer(I* AObjet, R (C::*AMethode)(P...), const TCadreAppel& ACadre) {
  ExecuterAvec(AObjet, AMethode, ACadre, std::index_sequence_for<P...>{});
}

template <class T>
void* VersAdresse(T* AAdresse) {
  return const_cast<void*>(static_cast<const void*>(AAdresse));
}

}  // namespace calvane::detail

namespace calvane {

namespace detail {

// Packs the addresses of the arguments (and of the result) and hands the call to
// the concentrator; one instance per signature, shared by every interface.
template <class R, class... P>
[[gnu::noinline]] R Appeler(TEntreesInterface& AEntrees, int32_t AIndice, P*... AAdresses) {
  if constexpr (std::is_void_v<R>) {
    void* valeurs[] = {VersAdresse(AAdresses)..., nullptr};
    AEntrees.Invoquer(AIndice, TCadreAppel{valeurs, sizeof...(P)});
  } else {
    R resultat{};
    void* valeurs[] = {&resultat, VersAdresse(AAdresses)...};
    AEntrees.Invoquer(AIndice, TCadreAppel{valeurs, sizeof...(P) + 1});
    return resultat;
  }
}

// A warm call of plain values sent by the entries: the values written straight
// as the kept bytes, the result read from the bytes that the sender copies out.
template <class R, class... P>
R EnvoyerDirect(TEmetteurDirect& AEmetteur, int32_t AIndice,
                const typename TDeclarationDe<P>::Type&... AValeurs) {
  uint8_t* ecrit = PreparerOctetsParametres<P...>(AEmetteur.OctetsBrut());
  ((std::memcpy(ecrit, &AValeurs, sizeof(AValeurs)), ecrit += sizeof(AValeurs)), ...);
  if constexpr (std::is_void_v<R>) {
    AEmetteur.EnvoyerBrut<0>(AIndice, nullptr);
  } else {
    using TResultat = std::remove_cv_t<R>;
    alignas(TResultat) uint8_t resultat[sizeof(TResultat)];
    if (!AEmetteur.EnvoyerBrut<sizeof(TResultat)>(AIndice, resultat)) return TResultat{};
    return LireDirect<TResultat>(resultat);
  }
}

// The same for a method of plain values, given their values: the entry that
// calls it keeps them in registers, as its sender takes them.
template <class R, class... P>
[[gnu::noinline]] R AppelerValeurs(TEntreesInterface& AEntrees, int32_t AIndice, P... AValeurs) {
  if constexpr (std::is_void_v<R>) {
    void* valeurs[] = {VersAdresse(&AValeurs)..., nullptr};
    AEntrees.Invoquer(AIndice, TCadreAppel{valeurs, sizeof...(P)});
  } else {
    R resultat{};
    void* valeurs[] = {&resultat, VersAdresse(&AValeurs)...};
    AEntrees.Invoquer(AIndice, TCadreAppel{valeurs, sizeof...(P) + 1});
    return resultat;
  }
}

// What a generated method does: a warm call of plain values goes through the
// sender when the entries have one and its slot is ready; any other through
// the concentrator, with the addresses of the arguments.
template <class R, class... P>
[[gnu::always_inline]] inline R Entrer(TEntreesInterface& AEntrees, int32_t AIndice,
                                       std::remove_reference_t<TTypeDeclare<P>>*... AAdresses) {
  if constexpr (kAppelDirect<R, P...>) {
    TEmetteurDirect* emetteur = AEntrees.Emetteur();
    if (emetteur && emetteur->Pret(AIndice)) [[likely]]
      return EnvoyerDirect<R, P...>(*emetteur, AIndice, *AAdresses...);
    return AppelerValeurs<R, typename TDeclarationDe<P>::Type...>(AEntrees, AIndice, *AAdresses...);
  } else {
    return Appeler<R>(AEntrees, AIndice, AAdresses...);
  }
}

}  // namespace detail

// The entries of one interface: TEntreesInterface plus the generated methods.
// The interface is their first base, not a virtual one: a method called through
// it reaches its generated entry at the same address, without a thunk.
template <class I>
class TEntreesInterfaceDe : public I, public TEntreesInterface {
 public:
  using TEntreesInterface::TEntreesInterface;
  void* InterfaceTypee() override { return static_cast<I*>(this); }
};

}  // namespace calvane

#define CALVANE_PP_DEPLIER(...) __VA_ARGS__
#define CALVANE_PP_APPELER(macro, ...) macro(__VA_ARGS__)

#define CALVANE_PP_SLOT(Resultat, Nom, ...) kSlot_##Nom,

// (type, name) → ", &name", ", type", "name" "\0".
#define CALVANE_PP_ADRESSE(donnee, parametre) \
  , &CALVANE_PP_APPELER(CALVANE_PP_SECOND, CALVANE_PP_DEPLIER parametre)
#define CALVANE_PP_TYPE(donnee, parametre) \
  , CALVANE_PP_APPELER(CALVANE_PP_PREMIER, CALVANE_PP_DEPLIER parametre)
#define CALVANE_PP_NOM(donnee, parametre)                                                 \
  CALVANE_PP_APPELER(CALVANE_PP_CHAINE,                                                   \
                     CALVANE_PP_APPELER(CALVANE_PP_SECOND, CALVANE_PP_DEPLIER parametre)) \
  "\0"

#define CALVANE_PP_ENTREE(Resultat, Nom, ...)                                              \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) override { \
    return ::calvane::detail::Entrer<Resultat CALVANE_PP_POUR_CHAQUE(CALVANE_PP_TYPE, _,   \
                                                                     __VA_ARGS__)>(        \
        *this, kSlot_##Nom CALVANE_PP_POUR_CHAQUE(CALVANE_PP_ADRESSE, _, __VA_ARGS__));    \
  }

#define CALVANE_PP_CAS(Resultat, Nom, ...)                      \
  case kSlot_##Nom:                                             \
    ::calvane::detail::Executer(objet, &Interface::Nom, cadre); \
    return;

#define CALVANE_PP_DECLARATION(Resultat, Nom, ...)                                         \
  {#Nom, "" CALVANE_PP_POUR_CHAQUE(CALVANE_PP_NOM, _, __VA_ARGS__),                        \
   &::calvane::detail::DeclarerMethode<Resultat CALVANE_PP_POUR_CHAQUE(CALVANE_PP_TYPE, _, \
                                                                       __VA_ARGS__)>,      \
   ::calvane::detail::TRelaisMethode<Interface, decltype(&Interface::Nom),                 \
                                     &Interface::Nom>::kRelayer,                           \
   ::calvane::detail::TRelaisMethode<Interface, decltype(&Interface::Nom),                 \
                                     &Interface::Nom>::kExecuterSurOctets},

#define CALVANE_PP_AUTORISATION(Interface_, autorisation) \
  CALVANE_PP_APPELER(CALVANE_PP_AUTORISATION_I, Interface_, CALVANE_PP_DEPLIER autorisation)
#define CALVANE_PP_AUTORISATION_I(Interface_, Nom, valeur) \
  static_cast<void>(&Interface_::Nom);                     \
  table.DefinirAutorisations(#Nom, valeur);

#define CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(I, METHODES, ...)                            \
  namespace {                                                                                \
  struct TImplementationInvocable_##I {                                                      \
    using Interface = I;                                                                     \
    enum : int32_t { kSlotPrecedent = 2, METHODES(CALVANE_PP_SLOT) };                        \
                                                                                             \
    class TEntrees final : public ::calvane::TEntreesInterfaceDe<I> {                        \
     public:                                                                                 \
      using ::calvane::TEntreesInterfaceDe<I>::TEntreesInterfaceDe;                          \
      METHODES(CALVANE_PP_ENTREE)                                                            \
    };                                                                                       \
                                                                                             \
    static std::unique_ptr<::calvane::TEntreesInterface> CreerEntrees(                       \
        ::calvane::TConcentrateurDInterface& concentrateur) {                                \
      return std::make_unique<TEntrees>(concentrateur);                                      \
    }                                                                                        \
                                                                                             \
    static void Executer(void* cible, int32_t indice, const ::calvane::TCadreAppel& cadre) { \
      Interface* objet = static_cast<Interface*>(cible);                                     \
      switch (indice) {                                                                      \
        METHODES(CALVANE_PP_CAS)                                                             \
        default:                                                                             \
          break;                                                                             \
      }                                                                                      \
      ::calvane::detail::MethodeInconnue(Interface::IID, indice);                            \
    }                                                                                        \
                                                                                             \
    static ::calvane::TTableServiceInvocable Construire() {                                  \
      static constexpr ::calvane::detail::TMethodeDeclaree kMethodes[] = {                   \
          METHODES(CALVANE_PP_DECLARATION){nullptr, nullptr, nullptr, nullptr, nullptr}};    \
      ::calvane::TTableServiceInvocable table;                                               \
      table.Commencer(Interface::IID, #I);                                                   \
      for (const ::calvane::detail::TMethodeDeclaree* m = kMethodes; m->Nom; ++m) {          \
        m->Declarer(table, m->Nom, m->NomsParametres);                                       \
        table.Methodes.back().Direct.Relayer = m->Relayer;                                   \
        table.Methodes.back().Direct.ExecuterSurOctets = m->ExecuterSurOctets;               \
      }                                                                                      \
      CALVANE_PP_POUR_CHAQUE(CALVANE_PP_AUTORISATION, Interface, __VA_ARGS__)                \
      table.CreerEntrees = &CreerEntrees;                                                    \
      table.Executer = &Executer;                                                            \
      table.VersIInterface = [](void* cible) -> ::calvane::IInterface* {                     \
        return static_cast<Interface*>(cible);                                               \
      };                                                                                     \
      return table;                                                                          \
    }                                                                                        \
  };                                                                                         \
  }                                                                                          \
  const ::calvane::TTableServiceInvocable& I::Table() {                                      \
    static const ::calvane::TTableServiceInvocable table =                                   \
        TImplementationInvocable_##I::Construire();                                          \
    static const bool enregistree =                                                          \
        (::calvane::TRegistreInterfacesInvocables::Enregistrer(table), true);                \
    static_cast<void>(enregistree);                                                          \
    return table;                                                                            \
  }
