#pragma once

// Copies every field of a stored record into the field of the in-memory row
// (or back) that has its name and its type; the other fields keep their
// value. The declaration order of the two records does not matter.

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace calvane {

namespace detail {

// The names of a described field list, to find a field by its name while
// compiling without making code for every pair of fields.
template <class Liste>
struct TNomsChamps;
template <template <class...> class Liste, class... Champs>
struct TNomsChamps<Liste<Champs...>> {
  static constexpr std::size_t Nombre = sizeof...(Champs);
  static constexpr const char* Noms[Nombre + 1] = {Champs::name..., nullptr};
};

// The position of the field ANom in the list; the list's count when absent.
template <class Liste>
constexpr std::size_t PositionChamp(std::string_view ANom) {
  using Noms = TNomsChamps<Liste>;
  for (std::size_t i = 0; i < Noms::Nombre; ++i)
    if (ANom == Noms::Noms[i]) return i;
  return Noms::Nombre;
}

template <unsigned AModificateurs, class Source, class Destination>
void CopierChampsHomonymesSelon(const Source& ASource, Destination& ADestination) {
  using namespace boost::describe;
  using ChampsSource = describe_members<Source, AModificateurs>;
  boost::mp11::mp_for_each<describe_members<Destination, AModificateurs>>([&](auto AChampDest) {
    using ChampDest = decltype(AChampDest);
    constexpr std::size_t position = PositionChamp<ChampsSource>(ChampDest::name);
    if constexpr (position < boost::mp11::mp_size<ChampsSource>::value) {
      using ChampSource = boost::mp11::mp_at_c<ChampsSource, position>;
      using TypeSource = std::remove_cvref_t<decltype(ASource.*ChampSource::pointer)>;
      using TypeDest = std::remove_cvref_t<decltype(ADestination.*ChampDest::pointer)>;
      if constexpr (std::is_same_v<TypeSource, TypeDest>) {
        if constexpr (std::is_array_v<TypeSource>)
          std::copy(std::begin(ASource.*ChampSource::pointer),
                    std::end(ASource.*ChampSource::pointer),
                    std::begin(ADestination.*ChampDest::pointer));
        else
          ADestination.*ChampDest::pointer = ASource.*ChampSource::pointer;
      }
    }
  });
}

}  // namespace detail

// The fields each record declares itself.
template <class Source, class Destination>
void CopierChampsHomonymes(const Source& ASource, Destination& ADestination) {
  detail::CopierChampsHomonymesSelon<boost::describe::mod_public>(ASource, ADestination);
}

// The fields of the records and of their bases.
template <class Source, class Destination>
void CopierChampsHomonymesHerites(const Source& ASource, Destination& ADestination) {
  detail::CopierChampsHomonymesSelon<boost::describe::mod_public | boost::describe::mod_inherited>(
      ASource, ADestination);
}

}  // namespace calvane
