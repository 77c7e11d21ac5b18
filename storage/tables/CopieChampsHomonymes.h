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

template <unsigned AModificateurs, class Source, class Destination>
void CopierChampsHomonymesSelon(const Source& ASource, Destination& ADestination) {
  using namespace boost::describe;
  boost::mp11::mp_for_each<describe_members<Source, AModificateurs>>([&](auto AChampSource) {
    boost::mp11::mp_for_each<describe_members<Destination, AModificateurs>>([&](auto AChampDest) {
      using TypeSource = std::remove_cvref_t<decltype(ASource.*AChampSource.pointer)>;
      using TypeDest = std::remove_cvref_t<decltype(ADestination.*AChampDest.pointer)>;
      if constexpr (std::is_same_v<TypeSource, TypeDest>) {
        if (std::string_view(AChampSource.name) == std::string_view(AChampDest.name)) {
          if constexpr (std::is_array_v<TypeSource>)
            std::copy(std::begin(ASource.*AChampSource.pointer),
                      std::end(ASource.*AChampSource.pointer),
                      std::begin(ADestination.*AChampDest.pointer));
          else
            ADestination.*AChampDest.pointer = ASource.*AChampSource.pointer;
        }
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
