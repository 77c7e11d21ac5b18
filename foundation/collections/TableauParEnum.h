#pragma once

#include <array>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstddef>

namespace calvane {

// A fixed array with one element per value of an enumeration (declared with
// BOOST_DESCRIBE_ENUM, values 0 to n - 1 in order), indexed by that enumeration.
// Its elements are named after the values in field names: Notes[Maths].
template <class E, class T>
struct TTableauParEnum {
  static constexpr size_t Taille =
      boost::mp11::mp_size<boost::describe::describe_enumerators<E>>::value;
  using TypeIndex = E;
  using TypeElement = T;

  std::array<T, Taille> Elements{};

  T& operator[](E AIndice) { return Elements[static_cast<size_t>(AIndice)]; }
  const T& operator[](E AIndice) const { return Elements[static_cast<size_t>(AIndice)]; }
  auto begin() { return Elements.begin(); }
  auto end() { return Elements.end(); }
  auto begin() const { return Elements.begin(); }
  auto end() const { return Elements.end(); }
  friend bool operator==(const TTableauParEnum&, const TTableauParEnum&) = default;
};

}  // namespace calvane
