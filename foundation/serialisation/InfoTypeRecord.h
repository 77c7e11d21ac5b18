#pragma once

// Descriptions of row records and of the types their fields use beyond the
// simple ones: records declared with BOOST_DESCRIBE_STRUCT (their fields in the
// order of the declaration, unless kDispositionPropre says otherwise), fixed arrays (C arrays,
// std::array and TTableauParEnum), sets of numbers (TypeEnsembleCardinal) and types that carry
// attributes (durations among them). Include it wherever a row record is
// declared.

#include <array>
#include <boost/describe/members.hpp>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/collections/TableauParEnum.h"
#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsPublicsHerites.h"
#include "foundation/serialisation/InfoType.h"

namespace calvane {

namespace detail {

// The type's name without its namespaces.
std::string NomCourtType(const std::type_info& AType);
// "AModele<name>", the name of AType as NomCourtType gives it: the class name of a template over
// a row record, made out of line rather than in each of its instances.
std::string NomDeModele(std::string_view AModele, const std::type_info& AType);

template <class T>
concept RecordDecrit = boost::describe::has_describe_members<T>::value && !std::is_enum_v<T>;

template <class M>
const TInfoType* InfoTypeSiDecrit() {
  if constexpr (TypeDecrit<M>)
    return &InfoType<M>();
  else
    return nullptr;
}

template <class T, class Element, class Index, size_t N>
const TInfoType& InfoTableauFixe() {
  static const std::string nom = NomCourtType(typeid(T));
  static const TInfoType info = [] {
    TInfoType i{nom, TypeGenre::tkArray};
    i.Element = InfoTypeSiDecrit<Element>();
    i.Taille = static_cast<int32_t>(sizeof(T));
    i.NbElements = static_cast<int32_t>(N);
    if constexpr (!std::is_void_v<Index>) i.TypeIndex = &InfoType<Index>();
    return i;
  }();
  return info;
}

}  // namespace detail

// A set of numbers held in a row (working tables of the display): opaque, by
// its count then its first differing element.
struct TComparerEnsembleCardinal : TComparerDecl {
  static int32_t ComparerEnsembles(const void* AGauche, const void* ADroite) {
    const int32_t c =
        TypeEnsembleCardinal::CompareTotal(*static_cast<const TypeEnsembleCardinal*>(AGauche),
                                           *static_cast<const TypeEnsembleCardinal*>(ADroite));
    return (c > 0) - (c < 0);
  }
  static TComparateur_ GetComparateur() { return &ComparerEnsembles; }
};
template <>
struct AttributsRTTI<TypeEnsembleCardinal> {
  using DefaultComparer = TComparerEnsembleCardinal;
};

// Whether the record T lies in memory in an order of its own, its fields grouped by alignment
// so that no padding lies between them, while its description keeps the order in which its rows
// are stored, sent and shown: a large table's record says so by specialising this to true. Any
// other record's description must list its fields in the order of the declaration, which catches
// a field described out of its place.
template <class T>
inline constexpr bool kDispositionPropre = false;

namespace detail {

// A field as its record's description lists it, before the order is checked.
struct TChampDecrit {
  std::string_view Nom;
  ptrdiff_t Offset;
  int32_t Taille;
  const TInfoType* Type;
};

// The fields of the record named ANomRecord, in the order of the description; raises when one
// lies before the one listed ahead of it, or, for a record laid out in an order of its own
// (ADispositionPropre), when two of them overlap. Out of line, with the per-field work as data,
// so that a unit describing a record compiles no code per field.
std::vector<TChampType> ChampsDansLOrdre(std::string_view ANomRecord,
                                         std::span<const TChampDecrit> AChamps,
                                         bool ADispositionPropre = false);

template <class T, template <class...> class Liste, class... Membres>
std::vector<TChampType> ChampsDuRecord(std::string_view ANomRecord, Liste<Membres...>*) {
  if constexpr (sizeof...(Membres) == 0) {
    return {};
  } else {
    const T exemple{};
    const char* base = reinterpret_cast<const char*>(&exemple);
    const TChampDecrit champs[] = {
        {Membres::name, reinterpret_cast<const char*>(&(exemple.*Membres::pointer)) - base,
         static_cast<int32_t>(sizeof(std::remove_cvref_t<decltype(exemple.*Membres::pointer)>)),
         InfoTypeSiDecrit<std::remove_cvref_t<decltype(exemple.*Membres::pointer)>>()}...};
    return ChampsDansLOrdre(ANomRecord, champs, kDispositionPropre<T>);
  }
}

}  // namespace detail

template <class T>
struct TDescriptionType<T, std::enable_if_t<detail::RecordDecrit<T>>> {
  static const TInfoType& Info() {
    static const std::string nom = detail::NomCourtType(typeid(T));
    // The walks show the fields in the order of the description.
    static const std::vector<TChampType> champs =
        detail::ChampsDuRecord<T>(nom, static_cast<ChampsPublicsHerites<T>*>(nullptr));
    static const TInfoType info = [] {
      TInfoType i{nom, TypeGenre::tkRecord};
      i.Taille = static_cast<int32_t>(sizeof(T));
      i.Champs = champs.data();
      i.NbChamps = static_cast<int32_t>(champs.size());
      i.Attributs = AttributsDe<T>();
      return i;
    }();
    return info;
  }
};

template <class T, size_t N>
struct TDescriptionType<T[N]> {
  static const TInfoType& Info() { return detail::InfoTableauFixe<T[N], T, void, N>(); }
};

template <class T, size_t N>
struct TDescriptionType<std::array<T, N>> {
  static const TInfoType& Info() { return detail::InfoTableauFixe<std::array<T, N>, T, void, N>(); }
};

template <class E, class T>
struct TDescriptionType<TTableauParEnum<E, T>> {
  static const TInfoType& Info() {
    return detail::InfoTableauFixe<TTableauParEnum<E, T>, T, E, TTableauParEnum<E, T>::Taille>();
  }
};

// A type that only declares attributes: opaque (a record without fields unless
// the trait names another kind).
template <class T>
struct TDescriptionType<
    T, std::enable_if_t<AvecAttributs<T> && !detail::RecordDecrit<T> && !std::is_enum_v<T>>> {
  static const TInfoType& Info() {
    static const std::string nom = detail::NomCourtType(typeid(T));
    static const TInfoType info = [] {
      TypeGenre genre = TypeGenre::tkRecord;
      if constexpr (requires { AttributsRTTI<T>::Genre; }) genre = AttributsRTTI<T>::Genre;
      TInfoType i{nom, genre};
      i.Taille = static_cast<int32_t>(sizeof(T));
      i.Attributs = AttributsDe<T>();
      return i;
    }();
    return info;
  }
};

}  // namespace calvane
