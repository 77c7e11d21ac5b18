#pragma once

#include <boost/core/demangle.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/serialisation/AttributsRTTI.h"
#include "foundation/texte/ChaineCompacte.h"
#include "platform/objet/Classe.h"

namespace calvane {

// Days since 30 December 1899, the time of day being the fraction.
using TDateTime = double;
// The 80-bit extended float; ten bytes on the wire whatever the platform holds.
using Extended = long double;

// Run-time description of a type, through which a formatter writes a value that
// it only knows by address (EcrireDonnee / LireDonnee). The kinds keep the names
// that messages show.
enum class TypeGenre : uint8_t {
  tkUnknown,
  tkInteger,
  tkChar,
  tkEnumeration,
  tkFloat,
  tkString,
  tkSet,
  tkClass,
  tkMethod,
  tkWChar,
  tkLString,
  tkWString,
  tkVariant,
  tkArray,
  tkRecord,
  tkInterface,
  tkInt64,
  tkDynArray,
  tkUString,
  tkClassRef,
  tkPointer,
  tkProcedure,
};
std::string_view NomGenre(TypeGenre AGenre);

// Width and signedness of an ordinal value in memory.
enum class TypeOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
int32_t TailleOrdinal(TypeOrdinal AOrdinal);

enum class TypeFlottant : uint8_t { ftSingle, ftDouble, ftExtended, ftComp, ftCurr };

// How a formatter reaches the elements of a dynamic array held in memory; they
// lie one after the other from Element(tableau, 0) on.
struct TAccesTableauDynamique {
  size_t (*Nombre)(const void* ATableau);
  void (*Redimensionner)(void* ATableau, size_t ANombre);
  void* (*Element)(void* ATableau, size_t AIndice);
};

// How a reader reaches a text held otherwise than as a std::string (a stored row's
// TChaineCompacte or TChaineRare, told apart by their size): its bytes, and their replacement.
struct TAccesTexte {
  std::string_view (*Lire)(const void* ATexte);
  void (*Ecrire)(void* ATexte, std::string_view AValeur);
};

struct TInfoType;

// One field of a record, in declaration order.
struct TChampType {
  std::string_view Nom;
  int32_t Offset;
  int32_t Taille;         // of the field in memory
  const TInfoType* Type;  // null when the field's type has no description
};

// Memory forms: integers and enumerations at the width of `Ordinal`; floats as
// float, double, Extended; Int64 as int64_t; strings as std::string (UTF-8);
// classes as `const TClasse*`; a text with access functions (`Texte`) as what
// they read and write; sets as their bytes from the one holding element
// Min div 8 to the one holding Max div 8 (bounds of the element type); dynamic
// arrays as std::vector.
struct TInfoType {
  std::string_view Nom;
  TypeGenre Genre = TypeGenre::tkUnknown;
  TypeOrdinal Ordinal = TypeOrdinal::otSLong;  // integers and enumerations
  int64_t Min = 0;                             // ordinal bounds
  int64_t Max = 0;
  TypeFlottant Flottant = TypeFlottant::ftDouble;
  // Element type of a set or of a dynamic array; null for an array whose
  // elements have no description.
  const TInfoType* Element = nullptr;
  const TAccesTableauDynamique* Tableau = nullptr;  // dynamic arrays
  // Records and fixed arrays (see InfoTypeRecord.h): the size in memory; the
  // fields of a record; the element count of a fixed array (Element is the
  // element type) and the enumeration that indexes it, if any.
  int32_t Taille = 0;
  const TChampType* Champs = nullptr;
  int32_t NbChamps = 0;
  int32_t NbElements = 0;
  const TInfoType* TypeIndex = nullptr;
  // Enumerations: the value names from Min to Max.
  const std::string_view* NomsValeurs = nullptr;
  // The comparer, serialiser and text form the type declares (AttributsRTTI.h).
  const TAttributsType* Attributs = nullptr;
  // Texts (tkUString) not held as a std::string: how to read and write them.
  const TAccesTexte* Texte = nullptr;
};

// A text field's bytes and their replacement, whichever way its type holds them.
inline std::string_view TexteDecrit(const TInfoType& AType, const void* AValeur) {
  return AType.Texte ? AType.Texte->Lire(AValeur) : *static_cast<const std::string*>(AValeur);
}
inline void RangerTexte(const TInfoType& AType, void* AValeur, std::string_view ATexte) {
  if (AType.Texte)
    AType.Texte->Ecrire(AValeur, ATexte);
  else
    static_cast<std::string*>(AValeur)->assign(ATexte);
}

// Description of a C++ type, by specialisation. Described here: the fixed-width
// integers, float, double, Extended, bool, the two character types,
// std::string, class references, enumerations described with
// BOOST_DESCRIBE_ENUM, sets (TEnsemble) and std::vector of any type (other than
// bool). Records
// declared with BOOST_DESCRIBE_STRUCT, fixed arrays and types that carry
// attributes are described in InfoTypeRecord.h.
template <class T, class = void>
struct TDescriptionType {};

template <class T>
concept TypeDecrit = requires {
  { TDescriptionType<T>::Info() } -> std::same_as<const TInfoType&>;
};

namespace detail {
inline constexpr std::string_view kNomsBooleens[] = {"False", "True"};
}  // namespace detail

template <TypeDecrit T>
const TInfoType& InfoType() {
  return TDescriptionType<T>::Info();
}

#define CALVANE_DESCRIPTION_TYPE(Type, ...)  \
  template <>                                \
  struct TDescriptionType<Type> {            \
    static const TInfoType& Info() {         \
      static constexpr TInfoType info = [] { \
        TInfoType i{__VA_ARGS__};            \
        i.Taille = sizeof(Type);             \
        return i;                            \
      }();                                   \
      return info;                           \
    }                                        \
  }

CALVANE_DESCRIPTION_TYPE(int8_t, "ShortInt", TypeGenre::tkInteger, TypeOrdinal::otSByte, -128, 127);
CALVANE_DESCRIPTION_TYPE(uint8_t, "Byte", TypeGenre::tkInteger, TypeOrdinal::otUByte, 0, 255);
CALVANE_DESCRIPTION_TYPE(int16_t, "SmallInt", TypeGenre::tkInteger, TypeOrdinal::otSWord, -32768,
                         32767);
CALVANE_DESCRIPTION_TYPE(uint16_t, "Word", TypeGenre::tkInteger, TypeOrdinal::otUWord, 0, 65535);
CALVANE_DESCRIPTION_TYPE(int32_t, "Integer", TypeGenre::tkInteger, TypeOrdinal::otSLong, INT32_MIN,
                         INT32_MAX);
CALVANE_DESCRIPTION_TYPE(uint32_t, "Cardinal", TypeGenre::tkInteger, TypeOrdinal::otULong, 0,
                         UINT32_MAX);
CALVANE_DESCRIPTION_TYPE(int64_t, "Int64", TypeGenre::tkInt64, TypeOrdinal::otSLong, INT64_MIN,
                         INT64_MAX);
template <>
struct TDescriptionType<bool> {
  static const TInfoType& Info() {
    static constexpr TInfoType info = [] {
      TInfoType i{"Boolean", TypeGenre::tkEnumeration, TypeOrdinal::otUByte, 0, 1};
      i.Taille = 1;
      i.NomsValeurs = detail::kNomsBooleens;
      return i;
    }();
    return info;
  }
};
CALVANE_DESCRIPTION_TYPE(char, "AnsiChar", TypeGenre::tkChar, TypeOrdinal::otUByte, 0, 255);
CALVANE_DESCRIPTION_TYPE(char16_t, "Char", TypeGenre::tkWChar, TypeOrdinal::otUWord, 0, 65535);
CALVANE_DESCRIPTION_TYPE(float, "Single", TypeGenre::tkFloat, {}, 0, 0, TypeFlottant::ftSingle);
CALVANE_DESCRIPTION_TYPE(double, "Double", TypeGenre::tkFloat, {}, 0, 0, TypeFlottant::ftDouble);
CALVANE_DESCRIPTION_TYPE(long double, "Extended", TypeGenre::tkFloat, {}, 0, 0,
                         TypeFlottant::ftExtended);
CALVANE_DESCRIPTION_TYPE(std::string, "string", TypeGenre::tkUString);
CALVANE_DESCRIPTION_TYPE(const TClasse*, "TClass", TypeGenre::tkClass);

namespace detail {
template <size_t N>
inline constexpr TAccesTexte kAccesChaineCompacte{
    [](const void* ATexte) { return static_cast<const TChaineCompacteDe<N>*>(ATexte)->Vue(); },
    [](void* ATexte, std::string_view AValeur) {
      static_cast<TChaineCompacteDe<N>*>(ATexte)->assign(AValeur.data(), AValeur.size());
    }};
}  // namespace detail

// A stored row's text, in 16 bytes or in 8: a text as any other, to every reader.
template <size_t N>
struct TDescriptionType<TChaineCompacteDe<N>> {
  static const TInfoType& Info() {
    static constexpr TInfoType info = [] {
      TInfoType i{"string", TypeGenre::tkUString};
      i.Taille = N;
      i.Texte = &detail::kAccesChaineCompacte<N>;
      return i;
    }();
    return info;
  }
};

#undef CALVANE_DESCRIPTION_TYPE

namespace detail {

struct TValeurDecrite {
  int64_t Valeur;
  std::string_view Nom;
};

// The bounds of an enumeration and its value names from Min to Max (a value listed twice keeps
// its last name). Out of line, with the enumerators as data, so that a unit describing an
// enumeration compiles no code per value.
struct TValeursEnumeration {
  int64_t Min = 0;
  int64_t Max = 0;
  std::vector<std::string_view> Noms;
};
TValeursEnumeration ValeursEnumeration(std::span<const TValeurDecrite> AValeurs);

template <template <class...> class Liste, class... Valeurs>
TValeursEnumeration ValeursDecrites(Liste<Valeurs...>*) {
  static_assert(sizeof...(Valeurs) > 0, "an enumeration needs enumerators");
  const TValeurDecrite valeurs[] = {{static_cast<int64_t>(Valeurs::value), Valeurs::name}...};
  return ValeursEnumeration(valeurs);
}

}  // namespace detail

// Enumerations described with BOOST_DESCRIBE_ENUM: bounds from their enumerators.
template <class E>
struct TDescriptionType<E, std::enable_if_t<boost::describe::has_describe_enumerators<E>::value>> {
  static const TInfoType& Info() {
    static const std::string nom = boost::core::demangle(typeid(E).name());
    static const detail::TValeursEnumeration valeurs =
        detail::ValeursDecrites(static_cast<boost::describe::describe_enumerators<E>*>(nullptr));
    static const TInfoType info = [] {
      constexpr size_t taille = sizeof(E);
      static_assert(taille == 1 || taille == 2 || taille == 4, "enumerations of 1, 2 or 4 bytes");
      const TypeOrdinal ordinal = taille == 1   ? TypeOrdinal::otUByte
                                  : taille == 2 ? TypeOrdinal::otUWord
                                                : TypeOrdinal::otULong;
      TInfoType i{nom, TypeGenre::tkEnumeration, ordinal, valeurs.Min, valeurs.Max};
      i.Taille = static_cast<int32_t>(taille);
      i.NomsValeurs = valeurs.Noms.data();
      i.Attributs = AttributsDe<E>();
      return i;
    }();
    return info;
  }
};

// Sets: the element type is described with the set's own bounds, which is all
// that a formatter needs to know the set's bytes.
template <class E, E Min, E Max>
struct TDescriptionType<TEnsemble<E, Min, Max>> {
  static const TInfoType& Info() {
    using S = TEnsemble<E, Min, Max>;
    // A formatter reads and writes the set's bytes where the set lies.
    static_assert(sizeof(S) == S::kTaille && std::is_standard_layout_v<S>);
    static const std::string nomElement = [] {
      if constexpr (TypeDecrit<E>)
        return std::string(InfoType<E>().Nom);
      else
        return boost::core::demangle(typeid(E).name());
    }();
    static const std::string nom = "set of " + nomElement;
    static const TInfoType element = [] {
      constexpr bool signe =
          std::is_signed_v<typename std::conditional_t<std::is_enum_v<E>, std::underlying_type<E>,
                                                       std::type_identity<E>>::type>;
      constexpr TypeOrdinal ordinal =
          sizeof(E) == 1   ? (signe ? TypeOrdinal::otSByte : TypeOrdinal::otUByte)
          : sizeof(E) == 2 ? (signe ? TypeOrdinal::otSWord : TypeOrdinal::otUWord)
                           : (signe ? TypeOrdinal::otSLong : TypeOrdinal::otULong);
      TInfoType i{nomElement, std::is_enum_v<E> ? TypeGenre::tkEnumeration : TypeGenre::tkInteger,
                  ordinal, S::kMin, S::kMax};
      i.Taille = static_cast<int32_t>(sizeof(E));
      if constexpr (TypeDecrit<E> && std::is_enum_v<E>) {
        const TInfoType& enumeration = InfoType<E>();
        if (enumeration.NomsValeurs && enumeration.Min <= S::kMin && S::kMax <= enumeration.Max)
          i.NomsValeurs = enumeration.NomsValeurs + (S::kMin - enumeration.Min);
      }
      return i;
    }();
    static const TInfoType info = [] {
      TInfoType i{nom, TypeGenre::tkSet};
      i.Element = &element;
      i.Taille = static_cast<int32_t>(S::kTaille);
      return i;
    }();
    return info;
  }
};

template <class T>
struct TDescriptionType<std::vector<T>, std::enable_if_t<!std::is_same_v<T, bool>>> {
  static const TInfoType& Info() {
    static const std::string nom = [] {
      if constexpr (TypeDecrit<T>)
        return "TArray<" + std::string(InfoType<T>().Nom) + ">";
      else
        return "TArray<" + boost::core::demangle(typeid(T).name()) + ">";
    }();
    static constexpr TAccesTableauDynamique acces{
        [](const void* t) { return static_cast<const std::vector<T>*>(t)->size(); },
        [](void* t, size_t n) { static_cast<std::vector<T>*>(t)->resize(n); },
        [](void* t, size_t i) -> void* { return &(*static_cast<std::vector<T>*>(t))[i]; }};
    static const TInfoType info = [] {
      TInfoType i{nom, TypeGenre::tkDynArray};
      if constexpr (TypeDecrit<T>) i.Element = &InfoType<T>();
      i.Tableau = &acces;
      return i;
    }();
    return info;
  }
};

}  // namespace calvane
