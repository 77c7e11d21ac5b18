#pragma once

// Copies every field of a stored record into the field of the in-memory row
// (or back) that has its name and its type; the other fields keep their
// value. The declaration order of the two records does not matter. A text is
// a text whether a record holds it as a std::string, a TChaineCompacte or a TChaineRare.

#include <algorithm>
#include <array>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/serialisation/ChampsPublicsHerites.h"
#include "foundation/texte/ChaineCompacte.h"

namespace calvane {

namespace detail {

// The pairs of fields of the same name of two field lists, found once for the
// pair of lists rather than once per field.
template <class ChampsSource, class ChampsDestination>
struct TChampsHomonymes {
  struct TPaire {
    std::size_t Source;
    std::size_t Destination;
  };
  static constexpr std::size_t Nombre = [] {
    using Noms = TNomsChamps<ChampsDestination>;
    std::size_t nombre = 0;
    for (std::size_t i = 0; i < Noms::Nombre; ++i)
      if (PositionChamp<ChampsSource>(Noms::Noms[i]) < TNomsChamps<ChampsSource>::Nombre) ++nombre;
    return nombre;
  }();
  static constexpr std::array<TPaire, Nombre> Paires = [] {
    using Noms = TNomsChamps<ChampsDestination>;
    std::array<TPaire, Nombre> paires{};
    std::size_t n = 0;
    for (std::size_t i = 0; i < Noms::Nombre; ++i) {
      const std::size_t position = PositionChamp<ChampsSource>(Noms::Noms[i]);
      if (position < TNomsChamps<ChampsSource>::Nombre) paires[n++] = {position, i};
    }
    return paires;
  }();
};

template <class T>
inline constexpr bool KEstTexteChamp =
    std::is_same_v<T, std::string> || std::is_same_v<T, TChaineCompacte> ||
    std::is_same_v<T, TChaineRare>;

// Copies the field ChampSource into ChampDest when both have the same type, or are both texts.
template <class ChampSource, class ChampDest, class Source, class Destination>
void CopierChampHomonyme(const Source& ASource, Destination& ADestination) {
  using TypeSource = std::remove_cvref_t<decltype(ASource.*ChampSource::pointer)>;
  using TypeDest = std::remove_cvref_t<decltype(ADestination.*ChampDest::pointer)>;
  if constexpr (!std::is_same_v<TypeSource, TypeDest> && KEstTexteChamp<TypeSource> &&
                KEstTexteChamp<TypeDest>) {
    ADestination.*ChampDest::pointer = std::string_view(ASource.*ChampSource::pointer);
  } else if constexpr (std::is_same_v<TypeSource, TypeDest>) {
    if constexpr (std::is_array_v<TypeSource>)
      std::copy(std::begin(ASource.*ChampSource::pointer), std::end(ASource.*ChampSource::pointer),
                std::begin(ADestination.*ChampDest::pointer));
    else
      ADestination.*ChampDest::pointer = ASource.*ChampSource::pointer;
  }
}

template <class ChampsSource, class ChampsDestination, class Source, class Destination,
          std::size_t... I>
void CopierChampsHomonymesDe(const Source& ASource, Destination& ADestination,
                             std::index_sequence<I...>) {
  using Homonymes = TChampsHomonymes<ChampsSource, ChampsDestination>;
  (CopierChampHomonyme<boost::mp11::mp_at_c<ChampsSource, Homonymes::Paires[I].Source>,
                       boost::mp11::mp_at_c<ChampsDestination, Homonymes::Paires[I].Destination>>(
       ASource, ADestination),
   ...);
}

template <class ChampsSource, class ChampsDestination, class Source, class Destination>
void CopierChampsHomonymesDe(const Source& ASource, Destination& ADestination) {
  CopierChampsHomonymesDe<ChampsSource, ChampsDestination>(
      ASource, ADestination,
      std::make_index_sequence<TChampsHomonymes<ChampsSource, ChampsDestination>::Nombre>{});
}

}  // namespace detail

// The fields each record declares itself.
template <class Source, class Destination>
void CopierChampsHomonymes(const Source& ASource, Destination& ADestination) {
  using boost::describe::describe_members;
  using boost::describe::mod_public;
  detail::CopierChampsHomonymesDe<describe_members<Source, mod_public>,
                                  describe_members<Destination, mod_public>>(ASource, ADestination);
}

// The fields of the records and of their bases.
template <class Source, class Destination>
void CopierChampsHomonymesHerites(const Source& ASource, Destination& ADestination) {
  detail::CopierChampsHomonymesDe<ChampsPublicsHerites<Source>, ChampsPublicsHerites<Destination>>(
      ASource, ADestination);
}

}  // namespace calvane
