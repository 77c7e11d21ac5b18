#pragma once

#include <cstdint>

#include "foundation/objet/Interface.h"

// Declaring an interface that can be called across a link.
//
// An invocable interface is declared once, as a list of its methods in slot
// order; the same list then gives the C++ interface (here) and, in one source
// file, its description table, its proxy entries and its skeleton
// (CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE in InterfaceInvocableImpl.h):
//
//   #define CALVANE_METHODES_IServiceEssai(M)  (each line ends with a backslash)
//     M(int32_t, Additionner, (int32_t, A), (int32_t, B))
//     M(void, Doubler, (int32_t&, AValeur))
//     M(std::string, Nom)
//     M(void, LireErreur, (TSortie<TRef<IErreur>>, AErreur))
//   CALVANE_INTERFACE_INVOCABLE(IServiceEssai, ::calvane::IInterface,
//                               "{...}", CALVANE_METHODES_IServiceEssai)
//
// Parameters are (type, name). How a parameter is declared gives its modes:
// a value is sent; `const T&` is sent; `T&` is sent and comes back (var);
// `TSortie<T>` is declared as `T&` and only comes back (out); an interface
// `TRef<I>` or an object pointer passed by value is sent whole and its fields
// come back into the caller's object; `std::span<const T>` is an open array.
// Types that contain a comma need a type alias. Method names are unique.
// An interface that extends another invocable interface names it as its parent;
// its implementation list is then the parent's list followed by its own.

namespace calvane {

struct TTableServiceInvocable;

// Marks an out parameter: declared as T&, its value is not sent, only returned.
template <class T>
struct TSortie;

namespace detail {
template <class T>
struct TDeclare {
  using Type = T;
};
template <class T>
struct TDeclare<TSortie<T>> {
  using Type = T&;
};
}  // namespace detail

// The C++ type under which a parameter of the list is declared.
template <class T>
using TTypeDeclare = typename detail::TDeclare<T>::Type;

}  // namespace calvane

#define CALVANE_PP_EXPAND(...) \
  CALVANE_PP_EXPAND3(CALVANE_PP_EXPAND3(CALVANE_PP_EXPAND3(__VA_ARGS__)))
#define CALVANE_PP_EXPAND3(...) \
  CALVANE_PP_EXPAND2(CALVANE_PP_EXPAND2(CALVANE_PP_EXPAND2(__VA_ARGS__)))
#define CALVANE_PP_EXPAND2(...) \
  CALVANE_PP_EXPAND1(CALVANE_PP_EXPAND1(CALVANE_PP_EXPAND1(__VA_ARGS__)))
#define CALVANE_PP_EXPAND1(...) \
  CALVANE_PP_EXPAND0(CALVANE_PP_EXPAND0(CALVANE_PP_EXPAND0(__VA_ARGS__)))
#define CALVANE_PP_EXPAND0(...) __VA_ARGS__
#define CALVANE_PP_PARENTHESES ()

// macro(donnee, element) for each element (up to 80), without separator.
#define CALVANE_PP_POUR_CHAQUE(macro, donnee, ...) \
  __VA_OPT__(CALVANE_PP_EXPAND(CALVANE_PP_POUR_CHAQUE_AIDE(macro, donnee, __VA_ARGS__)))
#define CALVANE_PP_POUR_CHAQUE_AIDE(macro, donnee, element, ...) \
  macro(donnee, element)                                         \
      __VA_OPT__(CALVANE_PP_POUR_CHAQUE_ENCORE CALVANE_PP_PARENTHESES(macro, donnee, __VA_ARGS__))
#define CALVANE_PP_POUR_CHAQUE_ENCORE() CALVANE_PP_POUR_CHAQUE_AIDE

// macro(donnee, element) for each element, separated by commas.
#define CALVANE_PP_LISTE(macro, donnee, ...) \
  __VA_OPT__(CALVANE_PP_EXPAND(CALVANE_PP_LISTE_AIDE(macro, donnee, __VA_ARGS__)))
#define CALVANE_PP_LISTE_AIDE(macro, donnee, element, ...) \
  macro(donnee, element)                                   \
      __VA_OPT__(, CALVANE_PP_LISTE_ENCORE CALVANE_PP_PARENTHESES(macro, donnee, __VA_ARGS__))
#define CALVANE_PP_LISTE_ENCORE() CALVANE_PP_LISTE_AIDE

#define CALVANE_PP_PREMIER(a, ...) a
#define CALVANE_PP_SECOND(a, b) b
#define CALVANE_PP_CHAINE(x) #x

// (type, name) → the declaration of the parameter.
#define CALVANE_PP_DECLARER_PARAMETRE(donnee, parametre) CALVANE_PP_DECLARER_PARAMETRE_I parametre
#define CALVANE_PP_DECLARER_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type> nom

#define CALVANE_PP_DECLARER_METHODE(Resultat, Nom, ...) \
  virtual Resultat Nom(CALVANE_PP_LISTE(CALVANE_PP_DECLARER_PARAMETRE, _, __VA_ARGS__)) = 0;

// Declares the interface `Nom` (deriving from `Parent`) with its GUID and the
// methods of the list, and the accessor of its description table.
#define CALVANE_INTERFACE_INVOCABLE(Nom, Parent, Guid, METHODES)            \
  struct Nom : virtual Parent {                                             \
    static constexpr ::calvane::TGUID IID = ::calvane::TGUID::Depuis(Guid); \
    static const ::calvane::TTableServiceInvocable& Table();                \
    METHODES(CALVANE_PP_DECLARER_METHODE)                                   \
                                                                            \
   protected:                                                               \
    ~Nom() = default;                                                       \
  }
