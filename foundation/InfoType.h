#pragma once

// Run-time descriptions of the types of row records: what the comparers,
// serialisers and field descriptions are computed from. A record is described
// by declaring its fields once, next to it, with BOOST_DESCRIBE_STRUCT; the
// description of every field type follows from its C++ type.

#include <array>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/AttributsRTTI.h"
#include "foundation/TableauParEnum.h"

namespace calvane {

// Kinds of types, named as the text forms of field descriptions show them.
enum class TypeGenreType : uint8_t {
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
std::string_view NomGenreType(TypeGenreType genre);

// Width and signedness of an ordinal value (integers, characters, enumerations).
enum class TypeOrdinal : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };

struct TInfoType;

struct TChampTypeRecord {
  std::string Nom;
  int32_t Offset;
  const TInfoType* Type;
};

struct TInfoType {
  std::string Nom;
  TypeGenreType Genre = TypeGenreType::tkUnknown;
  int32_t Taille = 0;
  TypeOrdinal Ordinal = TypeOrdinal::otSLong;
  // Enumerations: bounds and the value names from the lowest to the highest.
  int64_t Min = 0;
  int64_t Max = 0;
  std::vector<std::string> NomsValeurs;
  // Records: the fields in declaration order.
  std::vector<TChampTypeRecord> Champs;
  // Arrays: the element type; fixed arrays: the element count and, when they
  // are indexed by an enumeration, its description.
  const TInfoType* TypeElement = nullptr;
  int32_t NbElements = 0;
  const TInfoType* TypeIndex = nullptr;
  // Attributes the type carries (null when absent).
  TComparateur_ (*DeclComparateur)() = nullptr;
  TSerialiseur_ (*DeclSerialiseur)() = nullptr;
  TClassStringReprDecl DeclStringRepr = nullptr;
  // Generic text of a value, for debugging dumps.
  std::string (*Texte)(const void* valeur) = nullptr;
  // Whether two values are the same (strings and arrays by content).
  bool (*Egaux)(const void* a, const void* b) = nullptr;
};

template <class T>
const TInfoType* InfoType();

namespace detail {

std::string NomTypeCxx(const std::type_info& type);
std::string TexteFlottant(double valeur);
std::string TexteUtf16(char16_t c);
std::string TexteOctets(const std::vector<uint8_t>& octets);

template <class T>
struct TraitsTableau {
  static constexpr bool Est = false;
};
template <class T, size_t N>
struct TraitsTableau<T[N]> {
  static constexpr bool Est = true;
  using Element = T;
  using Index = void;
  static constexpr size_t Nb = N;
};
template <class T, size_t N>
struct TraitsTableau<std::array<T, N>> {
  static constexpr bool Est = true;
  using Element = T;
  using Index = void;
  static constexpr size_t Nb = N;
};
template <class E, class T>
struct TraitsTableau<TTableauParEnum<E, T>> {
  static constexpr bool Est = true;
  using Element = T;
  using Index = E;
  static constexpr size_t Nb = TTableauParEnum<E, T>::Taille;
};

template <class T>
struct TraitsVecteur {
  static constexpr bool Est = false;
};
template <class T, class A>
struct TraitsVecteur<std::vector<T, A>> {
  static constexpr bool Est = true;
  using Element = T;
};

template <class T>
constexpr TypeGenreType GenreDe() {
  using G = TypeGenreType;
  if constexpr (requires { AttributsRTTI<T>::Genre; })
    return AttributsRTTI<T>::Genre;
  else if constexpr (requires { T::GenreRTTI; })
    return T::GenreRTTI;
  else if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T>)
    return G::tkEnumeration;
  else if constexpr (std::is_same_v<T, char>)
    return G::tkChar;
  else if constexpr (std::is_same_v<T, char16_t>)
    return G::tkWChar;
  else if constexpr (std::is_integral_v<T>)
    return sizeof(T) == 8 ? G::tkInt64 : G::tkInteger;
  else if constexpr (std::is_floating_point_v<T>)
    return G::tkFloat;
  else if constexpr (std::is_same_v<T, std::string>)
    return G::tkUString;
  else if constexpr (std::is_pointer_v<T>)
    return std::is_polymorphic_v<std::remove_pointer_t<T>> ? G::tkClass : G::tkPointer;
  else if constexpr (TraitsTableau<T>::Est)
    return G::tkArray;
  else if constexpr (TraitsVecteur<T>::Est)
    return G::tkDynArray;
  else if constexpr (std::is_class_v<T>)
    return G::tkRecord;
  else
    return G::tkUnknown;
}

template <class T>
constexpr TypeOrdinal OrdinalDe() {
  if constexpr (std::is_enum_v<T>) {
    return OrdinalDe<std::make_unsigned_t<std::underlying_type_t<T>>>();
  } else if constexpr (std::is_integral_v<T>) {
    constexpr bool signe = std::is_signed_v<T> && !std::is_same_v<T, char>;
    if constexpr (sizeof(T) == 1) return signe ? TypeOrdinal::otSByte : TypeOrdinal::otUByte;
    if constexpr (sizeof(T) == 2) return signe ? TypeOrdinal::otSWord : TypeOrdinal::otUWord;
    return signe ? TypeOrdinal::otSLong : TypeOrdinal::otULong;
  } else {
    return TypeOrdinal::otSLong;
  }
}

template <class T>
std::string NomDe() {
  if constexpr (std::is_same_v<T, bool>)
    return "Boolean";
  else if constexpr (std::is_same_v<T, int8_t>)
    return "ShortInt";
  else if constexpr (std::is_same_v<T, uint8_t>)
    return "Byte";
  else if constexpr (std::is_same_v<T, int16_t>)
    return "SmallInt";
  else if constexpr (std::is_same_v<T, uint16_t>)
    return "Word";
  else if constexpr (std::is_same_v<T, int32_t>)
    return "Integer";
  else if constexpr (std::is_same_v<T, uint32_t>)
    return "Cardinal";
  else if constexpr (std::is_same_v<T, int64_t>)
    return "Int64";
  else if constexpr (std::is_same_v<T, uint64_t>)
    return "UInt64";
  else if constexpr (std::is_same_v<T, float>)
    return "Single";
  else if constexpr (std::is_same_v<T, double>)
    return "Double";
  else if constexpr (std::is_same_v<T, char>)
    return "AnsiChar";
  else if constexpr (std::is_same_v<T, char16_t>)
    return "Char";
  else if constexpr (std::is_same_v<T, std::string>)
    return "string";
  else
    return NomTypeCxx(typeid(T));
}

template <class T>
std::string Texte(const void* p) {
  const T& v = *static_cast<const T*>(p);
  if constexpr (std::is_same_v<T, bool>) {
    return v ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (const char* nom = boost::describe::enum_to_string(v, nullptr)) return nom;
    }
    return std::to_string(static_cast<int64_t>(v));
  } else if constexpr (std::is_same_v<T, char>) {
    return std::string(1, v);
  } else if constexpr (std::is_same_v<T, char16_t>) {
    return TexteUtf16(v);
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return TexteFlottant(static_cast<double>(v));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return v;
  } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
    return TexteOctets(v);
  } else if constexpr (TraitsTableau<T>::Est || TraitsVecteur<T>::Est) {
    using E = std::remove_cvref_t<decltype(*std::begin(v))>;
    std::string s = "[";
    bool premier = true;
    for (const E& e : v) {
      if (!premier) s += ", ";
      premier = false;
      s += Texte<E>(&e);
    }
    return s + "]";
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    std::string s = "(";
    bool premier = true;
    using Membres = boost::describe::describe_members<T, boost::describe::mod_public |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Membres>([&](auto d) {
      using M = std::remove_cvref_t<decltype(v.*d.pointer)>;
      if (!premier) s += "; ";
      premier = false;
      s += d.name;
      s += ": ";
      s += Texte<M>(&(v.*d.pointer));
    });
    return s + ")";
  } else {
    return "(" + NomDe<T>() + ")";
  }
}

template <class T>
bool Egaux(const void* pa, const void* pb) {
  const T& a = *static_cast<const T*>(pa);
  const T& b = *static_cast<const T*>(pb);
  if constexpr (std::is_trivially_copyable_v<T>) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
  } else if constexpr (TraitsTableau<T>::Est) {
    using E = typename TraitsTableau<T>::Element;
    auto ib = std::begin(b);
    for (const E& e : a)
      if (!Egaux<E>(&e, &*ib++)) return false;
    return true;
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    bool egaux = true;
    using Membres = boost::describe::describe_members<T, boost::describe::mod_public |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Membres>([&](auto d) {
      using M = std::remove_cvref_t<decltype(a.*d.pointer)>;
      egaux = egaux && Egaux<M>(&(a.*d.pointer), &(b.*d.pointer));
    });
    return egaux;
  } else if constexpr (requires { a == b; }) {
    return a == b;
  } else {
    return false;
  }
}

template <class C>
TClassStringReprDecl InstanceStringRepr() {
  static const C instance{};
  return &instance;
}

template <class T>
void RemplirAttributs(TInfoType& info) {
  if constexpr (requires { typename AttributsRTTI<T>::DefaultComparer; })
    info.DeclComparateur = &AttributsRTTI<T>::DefaultComparer::GetComparateur;
  else if constexpr (requires { typename T::DefaultComparer; })
    info.DeclComparateur = &T::DefaultComparer::GetComparateur;
  if constexpr (requires { typename AttributsRTTI<T>::DefaultSerializer; })
    info.DeclSerialiseur = &AttributsRTTI<T>::DefaultSerializer::GetSerialiseur;
  else if constexpr (requires { typename T::DefaultSerializer; })
    info.DeclSerialiseur = &T::DefaultSerializer::GetSerialiseur;
  if constexpr (requires { typename AttributsRTTI<T>::DefaultStringRepr; })
    info.DeclStringRepr = InstanceStringRepr<typename AttributsRTTI<T>::DefaultStringRepr>();
  else if constexpr (requires { typename T::DefaultStringRepr; })
    info.DeclStringRepr = InstanceStringRepr<typename T::DefaultStringRepr>();
}

template <class T>
TInfoType Construire() {
  TInfoType info;
  info.Nom = NomDe<T>();
  info.Genre = GenreDe<T>();
  info.Taille = static_cast<int32_t>(sizeof(T));
  info.Ordinal = OrdinalDe<T>();
  info.Texte = &Texte<T>;
  info.Egaux = &Egaux<T>;
  RemplirAttributs<T>(info);
  if constexpr (std::is_same_v<T, bool>) {
    info.Max = 1;
    info.NomsValeurs = {"False", "True"};
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      using Valeurs = boost::describe::describe_enumerators<T>;
      bool premier = true;
      boost::mp11::mp_for_each<Valeurs>([&](auto d) {
        int64_t v = static_cast<int64_t>(d.value);
        if (premier || v < info.Min) info.Min = v;
        if (premier || v > info.Max) info.Max = v;
        premier = false;
      });
      info.NomsValeurs.resize(static_cast<size_t>(info.Max - info.Min + 1));
      boost::mp11::mp_for_each<Valeurs>([&](auto d) {
        info.NomsValeurs[static_cast<size_t>(static_cast<int64_t>(d.value) - info.Min)] = d.name;
      });
    } else {
      info.Max = (int64_t{1} << (8 * sizeof(T))) - 1;
    }
  } else if constexpr (TraitsTableau<T>::Est) {
    using Tr = TraitsTableau<T>;
    info.TypeElement = InfoType<typename Tr::Element>();
    info.NbElements = static_cast<int32_t>(Tr::Nb);
    if constexpr (!std::is_void_v<typename Tr::Index>)
      info.TypeIndex = InfoType<typename Tr::Index>();
  } else if constexpr (TraitsVecteur<T>::Est) {
    info.TypeElement = InfoType<typename TraitsVecteur<T>::Element>();
  } else if constexpr (boost::describe::has_describe_members<T>::value) {
    const T exemple{};
    const char* base = reinterpret_cast<const char*>(&exemple);
    using Membres = boost::describe::describe_members<T, boost::describe::mod_public |
                                                             boost::describe::mod_inherited>;
    boost::mp11::mp_for_each<Membres>([&](auto d) {
      using M = std::remove_cvref_t<decltype(exemple.*d.pointer)>;
      auto offset = reinterpret_cast<const char*>(&(exemple.*d.pointer)) - base;
      info.Champs.push_back({d.name, static_cast<int32_t>(offset), InfoType<M>()});
    });
  }
  return info;
}

}  // namespace detail

// The description of T, built on first demand and kept for the process.
template <class T>
const TInfoType* InfoType() {
  static const TInfoType info = detail::Construire<T>();
  return &info;
}

}  // namespace calvane
