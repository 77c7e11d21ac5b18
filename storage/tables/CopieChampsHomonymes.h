#pragma once

// Copies every field of a stored record into the field of the in-memory row
// (or back) that has its name and its type; the other fields keep their
// value. The declaration order of the two records does not matter.

#include <algorithm>
#include <boost/describe.hpp>
#include <boost/mp11/algorithm.hpp>
#include <iterator>
#include <string_view>
#include <type_traits>

namespace calvane {

namespace detail {

constexpr bool MemeNomChamp(const char* ANom1, const char* ANom2) {
  return std::string_view(ANom1) == std::string_view(ANom2);
}

// The names are compared while compiling: only the pairs that match become code, where a
// comparison at run time made one branch for each pair of fields of the same type.
template <unsigned AModificateurs, class Source, class Destination>
void CopierChampsHomonymesSelon(const Source& ASource, Destination& ADestination) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Source, AModificateurs>>([&](auto AChampSource) {
    using ChampSource = decltype(AChampSource);
    boost::mp11::mp_for_each<describe_members<Destination, AModificateurs>>([&](auto AChampDest) {
      using ChampDest = decltype(AChampDest);
      using TypeSource = std::remove_cvref_t<decltype(ASource.*ChampSource::pointer)>;
      using TypeDest = std::remove_cvref_t<decltype(ADestination.*ChampDest::pointer)>;
      if constexpr (std::is_same_v<TypeSource, TypeDest> &&
                    MemeNomChamp(ChampSource::name, ChampDest::name)) {
        if constexpr (std::is_array_v<TypeSource>)
          std::copy(std::begin(ASource.*ChampSource::pointer),
                    std::end(ASource.*ChampSource::pointer),
                    std::begin(ADestination.*ChampDest::pointer));
        else
          ADestination.*ChampDest::pointer = ASource.*ChampSource::pointer;
      }
    });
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
