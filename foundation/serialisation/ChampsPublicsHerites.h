#pragma once

// The public fields of a described record and of its public described bases,
// the bases' first, as boost::describe::describe_members<T, mod_public |
// mod_inherited> lists them: a base's field that a class below it names again
// (field or function, of any access) is hidden. Boost.Describe decides that by
// instantiating a comparison for every pair of a base's member and a class's
// own, which made the long records split over several bases (report cards,
// their models) cost seconds to compile in every unit that walks them; here a
// base's names are compared with the class's own in one constant evaluation,
// and only when one of them is named again is the base's list filtered.
// The descriptors are those of the class that declares each field.

#include <boost/describe/bases.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <cstddef>
#include <string_view>
#include <type_traits>

namespace calvane {

namespace detail {

// The names of a described member list, to find a member by its name while
// compiling without making code for every pair of members. Each name's length
// is taken once, not at each comparison.
template <class Liste>
struct TNomsChamps;
template <template <class...> class Liste, class... Champs>
struct TNomsChamps<Liste<Champs...>> {
  static constexpr std::size_t Nombre = sizeof...(Champs);
  static constexpr std::string_view Noms[Nombre + 1] = {std::string_view(Champs::name)..., {}};
};

// The position of the member ANom in the list; the list's count when absent.
template <class Liste>
constexpr std::size_t PositionChamp(std::string_view ANom) {
  using Noms = TNomsChamps<Liste>;
  for (std::size_t i = 0; i < Noms::Nombre; ++i)
    if (ANom == Noms::Noms[i]) return i;
  return Noms::Nombre;
}

// The members a class declares itself, of any access and kind: each hides a
// base's field of its name.
template <class T>
using MembresPropres = boost::describe::describe_members<T, boost::describe::mod_any_access |
                                                                boost::describe::mod_any_member>;

// Whether one of the fields Champs of a base is named again by T.
template <class T, class Champs>
constexpr bool MasqueUnChamp() {
  using Propres = TNomsChamps<MembresPropres<T>>;
  using Noms = TNomsChamps<Champs>;
  for (std::size_t i = 0; i < Noms::Nombre; ++i)
    if (PositionChamp<MembresPropres<T>>(Noms::Noms[i]) < Propres::Nombre) return true;
  return false;
}

template <class T, class Champs>
struct TChampsNonMasques;
template <class T, template <class...> class Liste, class... Champs>
struct TChampsNonMasques<T, Liste<Champs...>> {
  using type = boost::mp11::mp_append<
      boost::mp11::mp_list<>,
      std::conditional_t<(PositionChamp<MembresPropres<T>>(Champs::name) <
                          boost::mp11::mp_size<MembresPropres<T>>::value),
                         boost::mp11::mp_list<>, boost::mp11::mp_list<Champs>>...>;
};

template <class T>
struct TChampsPublicsHerites;

// The visible fields of the base that the descriptor Base names, seen from T.
template <class T, class Base>
struct TChampsDeBase {
  static_assert((Base::modifiers & boost::describe::mod_virtual) == 0,
                "the fields of a virtual base would be listed once per path to it");
  using Champs = typename TChampsPublicsHerites<typename Base::type>::type;
  using type = typename std::conditional_t<MasqueUnChamp<T, Champs>(), TChampsNonMasques<T, Champs>,
                                           std::type_identity<Champs>>::type;
};

template <class T, class Bases>
struct TChampsDesBases;
template <class T, template <class...> class Liste, class... Bases>
struct TChampsDesBases<T, Liste<Bases...>> {
  using type =
      boost::mp11::mp_append<boost::mp11::mp_list<>, typename TChampsDeBase<T, Bases>::type...>;
};

template <class T>
struct TChampsPublicsHerites {
  using type =
      boost::mp11::mp_append<typename TChampsDesBases<T, boost::describe::describe_bases<
                                                             T, boost::describe::mod_public>>::type,
                             boost::describe::describe_members<T, boost::describe::mod_public>>;
};

}  // namespace detail

template <class T>
using ChampsPublicsHerites = typename detail::TChampsPublicsHerites<T>::type;

}  // namespace calvane
